// Decode mode: the token and its key in, the decoded token, its validity and the
// signature check out, as the slots of the workspace.
import { FileKey, PenLine } from 'lucide-react';
import { useMemo } from 'react';
import { useCoreTask } from '../../lib/core/useCoreTask';
import {
  ClearButton,
  CodeTextarea,
  EditorPane,
  EmptyState,
  isLongInput,
  LongInputPreview,
  NoticeBanner,
  ToolbarTextButton,
  useDebouncedValue,
} from '../../widgets';
import { familyOf, headerAlg, isAsymmetric } from './algorithms';
import { DECODE_TASK } from './decodeTask';
import { DecodedView } from './DecodedView';
import { KeyTextField, SecretField } from './KeyFields';
import { PUBLIC_KEY_PLACEHOLDER, SAMPLE_TOKEN, SIGNATURE_NOT_CHECKED } from './texts';
import { hasDatedClaim, timeClaims, type ValidityState } from './timeClaims';
import { useClock } from '../../lib/time/useClock';
import { verifyToken, type Verification } from './verify';

export interface DecodeInputs {
  token: string;
  secret: string;
  secretIsBase64: boolean;
  publicKey: string;
}

const STATE_TONE: Record<ValidityState, 'success' | 'danger' | 'warning'> = {
  active: 'success',
  expired: 'danger',
  'not-yet-valid': 'warning',
  'no-expiry': 'warning',
};

const VERIFICATION_TONE: Record<Verification['status'], 'success' | 'danger' | 'warning'> = {
  valid: 'success',
  invalid: 'danger',
  error: 'danger',
  unsupported: 'warning',
};

interface VerifyInput {
  token: string;
  key: string;
  secretIsBase64: boolean;
}

const VERIFICATION = { onPage: (input: VerifyInput) => verifyToken(input.token, input.key, { secretIsBase64: input.secretIsBase64 }) };

export function useDecodeMode(
  inputs: DecodeInputs,
  change: (update: Partial<DecodeInputs>) => void,
  onEditAndSign: () => void,
) {
  const token = useDebouncedValue(inputs.token);
  const secret = useDebouncedValue(inputs.secret);
  const publicKey = useDebouncedValue(inputs.publicKey);
  const { value: view } = useCoreTask(token.trim() === '' ? null : token, DECODE_TASK);
  const decoded = view?.decoded ?? null;
  const shown = decoded?.ok ? decoded : null;
  // Without a dated claim nothing on screen depends on the time, so the view need not re-render every second.
  const now = useClock(shown !== null && hasDatedClaim(shown.payload));
  const claims = shown ? timeClaims(shown.payload, now) : null;
  const alg = shown ? headerAlg(shown.header) : '';
  const asymmetric = isAsymmetric(alg);
  const key = asymmetric ? publicKey : secret;

  const verifyInput = useMemo<VerifyInput | null>(() => {
    if (!shown) return null;
    // With a known algorithm and no key there is nothing to check.
    if (key.trim() === '' && familyOf(alg) !== null) return null;
    return { token: view!.token, key, secretIsBase64: inputs.secretIsBase64 };
  }, [shown, key, alg, view, inputs.secretIsBase64]);
  const verification = useCoreTask(verifyInput, VERIFICATION);
  const checked = verifyInput && !verification.pending ? verification.value : null;

  const keyField =
    shown && alg !== 'none' ? (
      asymmetric ? (
        <KeyTextField
          id="jwt-public-key"
          label="Public key"
          placeholder={PUBLIC_KEY_PLACEHOLDER}
          value={inputs.publicKey}
          onChange={(publicKey) => change({ publicKey })}
        />
      ) : (
        <SecretField
          id="jwt-verify-secret"
          value={inputs.secret}
          onChange={(secret) => change({ secret })}
          base64={inputs.secretIsBase64}
          onBase64Change={(secretIsBase64) => change({ secretIsBase64 })}
        />
      )
    ) : null;

  const first = (
    <EditorPane
      title="Token"
      labelFor="jwt-token"
      actions={<ClearButton shown={inputs.token !== ''} onClear={() => change({ token: '' })} />}
    >
      <div className="jwt-inputs">
        {isLongInput(inputs.token) ? (
          <LongInputPreview id="jwt-token" className="jwt-token-input" text={inputs.token} />
        ) : (
          <CodeTextarea
            id="jwt-token"
            className="jwt-token-input"
            placeholder={SAMPLE_TOKEN}
            spellCheck={false}
            value={inputs.token}
            onChange={(token) => change({ token })}
          />
        )}
        {keyField}
      </div>
    </EditorPane>
  );

  const second = (
    <EditorPane
      title="Decoded"
      actions={
        shown && (
          <ToolbarTextButton icon={PenLine} onClick={onEditAndSign}>
            Edit and sign
          </ToolbarTextButton>
        )
      }
    >
      {shown && claims ? (
        <DecodedView
          summary={claims.summary}
          stateTone={STATE_TONE[claims.state]}
          claims={claims.claims}
          header={view!.headerText}
          payload={view!.payloadText}
          signature={shown.signature}
        />
      ) : (
        <EmptyState
          icon={FileKey}
          title="Paste a JWT to decode it"
          hint="The claims, the expiry, and the signature check appear here as you type."
        />
      )}
    </EditorPane>
  );

  const notice = decoded && !decoded.ok ? <NoticeBanner tone="error">{decoded.error}</NoticeBanner> : null;
  const status = !decoded ? (
    <span>Ready</span>
  ) : !decoded.ok ? (
    <span>Invalid token</span>
  ) : (
    <span className="jwt-status">
      <span>{alg || '(no alg)'}</span>
      <span className={`jwt-tone jwt-tone--${STATE_TONE[claims!.state]}`}>{claims!.summary}</span>
      {checked ? (
        <span className={`jwt-tone jwt-tone--${VERIFICATION_TONE[checked.status]}`}>{checked.message}</span>
      ) : (
        <span>{verifyInput && verification.pending ? 'Checking the signature…' : SIGNATURE_NOT_CHECKED}</span>
      )}
    </span>
  );

  return { first, second, notice, status, decoded: shown, alg };
}
