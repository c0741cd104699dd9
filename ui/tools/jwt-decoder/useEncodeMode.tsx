// Encode mode: header, payload and key in, the signed token and the matching
// public key out, as the slots of the workspace.
import { KeyRound, RefreshCw, ScanText } from 'lucide-react';
import { useMemo, useState } from 'react';
import { useCoreTask } from '../../lib/core/useCoreTask';
import {
  CodeBlock,
  CopyButton,
  EditorPane,
  EmptyState,
  NoticeBanner,
  ToolbarTextButton,
  notifications,
  useDebouncedValue,
  ToolbarSelect,
} from '../../widgets';
import { ALGORITHMS, headerAlg, isAsymmetric } from './algorithms';
import { headerWithAlgorithm, nowInSeconds, readObject, refreshTimes } from './editor';
import { JsonSection } from './JsonSection';
import { JsonEditor, KeyTextField, SecretField } from './KeyFields';
import { generateKeyPair, publicKeyFor, signToken } from './sign';
import { PRIVATE_KEY_PLACEHOLDER } from './texts';

export interface EncodeInputs {
  header: string;
  payload: string;
  secret: string;
  secretIsBase64: boolean;
  privateKey: string;
}

type Signed = { ok: true; token: string } | { ok: false; message: string };

interface SignInput {
  header: unknown;
  payload: unknown;
  key: string;
  secretIsBase64: boolean;
}

function messageOf(error: unknown): string {
  return error instanceof Error ? error.message : String(error);
}

const SIGNING = {
  onPage: (input: SignInput): Promise<Signed> =>
    signToken(input.header, input.payload, input.key, { secretIsBase64: input.secretIsBase64 }).then(
      (token): Signed => ({ ok: true, token }),
      (error: unknown): Signed => ({ ok: false, message: messageOf(error) }),
    ),
};

interface PublicInput {
  alg: string;
  privateKey: string;
  kid: string | null;
}

// Any failure shows nothing: the signing error already says what is wrong.
const PUBLIC_KEY = { onPage: (input: PublicInput) => publicKeyFor(input.alg, input.privateKey, { kid: input.kid }).catch(() => null) };

export function useEncodeMode(inputs: EncodeInputs, change: (update: Partial<EncodeInputs>) => void) {
  const [generating, setGenerating] = useState(false);
  const headerText = useDebouncedValue(inputs.header);
  const payloadText = useDebouncedValue(inputs.payload);
  const secret = useDebouncedValue(inputs.secret);
  const privateKey = useDebouncedValue(inputs.privateKey);

  const header = useMemo(() => readObject(headerText, 'Header'), [headerText]);
  const payload = useMemo(() => readObject(payloadText, 'Payload'), [payloadText]);
  // The select and key field follow the text as typed, so they never lag the editor.
  const typedAlg = useMemo(() => {
    const typed = readObject(inputs.header, 'Header');
    return typed.ok ? headerAlg(typed.value) : headerAlg(header.ok ? header.value : null);
  }, [inputs.header, header]);
  const alg = header.ok ? headerAlg(header.value) : typedAlg;
  const asymmetric = isAsymmetric(typedAlg);
  const key = isAsymmetric(alg) ? privateKey : secret;

  const signInput = useMemo<SignInput | null>(
    () =>
      header.ok && payload.ok
        ? { header: header.value, payload: payload.value, key, secretIsBase64: inputs.secretIsBase64 }
        : null,
    [header, payload, key, inputs.secretIsBase64],
  );
  const signing = useCoreTask(signInput, SIGNING);
  const signed = signInput && !signing.pending ? signing.value : null;
  const token = signed?.ok ? signed.token : null;

  const kid = header.ok && typeof header.value.kid === 'string' ? header.value.kid : null;
  const publicInput = useMemo<PublicInput | null>(
    () => (isAsymmetric(alg) && privateKey.trim() !== '' ? { alg, privateKey, kid } : null),
    [alg, privateKey, kid],
  );
  const derived = useCoreTask(publicInput, PUBLIC_KEY);
  const publicKey = publicInput && !derived.pending ? derived.value : null;

  const generate = async () => {
    setGenerating(true);
    try {
      const pair = await generateKeyPair(typedAlg);
      change({ privateKey: pair.privateKeyPem });
    } catch (error) {
      console.error('Failed to generate a key pair:', error);
      notifications.error(messageOf(error));
    } finally {
      setGenerating(false);
    }
  };

  const known = (ALGORITHMS as readonly string[]).includes(typedAlg);
  const toolbar = (
    <>
      <label className="jwt-algorithm">
        {'Algorithm '}
        <ToolbarSelect
          label="Algorithm"
          value={typedAlg}
          choices={[...(known ? [] : [{ value: typedAlg, label: typedAlg || 'Choose' }]), ...ALGORITHMS.map((name) => ({ value: name, label: name }))]}
          onChange={(alg) => change({ header: headerWithAlgorithm(inputs.header, alg) })}
        />
      </label>
      <ToolbarTextButton icon={RefreshCw} onClick={() => change({ payload: refreshTimes(inputs.payload, nowInSeconds()) })}>
        Refresh iat and exp
      </ToolbarTextButton>
    </>
  );

  const first = (
    <EditorPane title="Claims">
      <div className="jwt-inputs">
        <JsonEditor id="jwt-header" label="Header" value={inputs.header} onChange={(header) => change({ header })} short />
        <JsonEditor id="jwt-payload" label="Payload" value={inputs.payload} onChange={(payload) => change({ payload })} />
        {asymmetric ? (
          <KeyTextField
            id="jwt-private-key"
            label="Private key"
            placeholder={PRIVATE_KEY_PLACEHOLDER}
            value={inputs.privateKey}
            onChange={(value) => change({ privateKey: value })}
            action={
              <ToolbarTextButton icon={KeyRound} onClick={generate} disabled={generating}>
                {generating ? 'Generating…' : 'Generate key pair'}
              </ToolbarTextButton>
            }
          />
        ) : (
          <SecretField
            id="jwt-sign-secret"
            value={inputs.secret}
            onChange={(value) => change({ secret: value })}
            base64={inputs.secretIsBase64}
            onBase64Change={(secretIsBase64) => change({ secretIsBase64 })}
          />
        )}
      </div>
    </EditorPane>
  );

  const editorError = !header.ok ? header.message : !payload.ok ? payload.message : null;
  const emptyTitle = editorError
    ? 'Fix the error to sign the token'
    : asymmetric
      ? 'Enter or generate a private key'
      : 'Enter a secret to sign the token';

  const second = (onDecode: (token: string, publicKeyPem: string | null) => void) => (
    <EditorPane
      title="Token"
      actions={
        token && (
          <>
            <ToolbarTextButton icon={ScanText} onClick={() => onDecode(token, publicKey?.publicKeyPem ?? null)}>
              Decode
            </ToolbarTextButton>
            <CopyButton value={token} label="Copy token" />
          </>
        )
      }
    >
      {token ? (
        <div className="jwt-decoded">
          <CodeBlock text={token} label="Signed token" />
          {isAsymmetric(alg) && publicKey && (
            <>
              <JsonSection title="Public key (PEM)" text={publicKey.publicKeyPem} copyLabel="Copy public key" />
              <JsonSection title="Public JWK" text={publicKey.publicJwk} copyLabel="Copy public JWK" />
            </>
          )}
        </div>
      ) : (
        <EmptyState icon={KeyRound} title={emptyTitle} hint="The signed token updates as you edit the header, payload, and key." />
      )}
    </EditorPane>
  );

  const problem = editorError ?? (signed && !signed.ok ? signed.message : null);
  const notice = problem ? <NoticeBanner tone="error">{problem}</NoticeBanner> : null;
  const status = (
    <span className="jwt-status">
      <span>{typedAlg || '(no alg)'}</span>
      <span>{token ? `${token.length.toLocaleString()} characters` : 'Not signed'}</span>
    </span>
  );

  return { toolbar, first, second, notice, status, alg: typedAlg };
}
