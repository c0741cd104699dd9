import { KeySquare, RefreshCw } from 'lucide-react';
import { useMemo, useState } from 'react';
import {
  ChoiceTabs,
  ClearButton,
  CodeTextarea,
  CopyButton,
  EditorPane,
  EmptyState,
  NoticeBanner,
  ResultList,
  ToolbarTextButton,
  ToolFaq,
  ToolWorkspace,
  useDebouncedValue,
  type Choice,
  ToolbarSelect,
} from '../../widgets';
import { KEY_GENERATOR_FAQ } from './faq';
import { KEY_TYPES, type KeyType } from './generate';
import { KeyBlock, PublicOnlyNote } from './KeyBlock';
import type { AllOutputs } from './keyOutputs';
import { useKeyPair } from './useKeyPair';
import './keyGenerator.css';

type Format = 'pem' | 'ssh' | 'jwk';

const FORMATS: readonly Choice<Format>[] = [
  { value: 'pem', label: 'PEM' },
  { value: 'ssh', label: 'OpenSSH' },
  { value: 'jwk', label: 'JWK' },
];

const NOT_SET = 'not-set';
const STATUS_NOTE = 'Keys are generated on this device and never leave it. Keep the private key secret.';
const SSH_FILE_IDS: Record<string, string> = { RSA: 'id_rsa', EC: 'id_ecdsa', OKP: 'id_ed25519' };

function FormatBlocks({ format, outputs, kty }: { format: Format; outputs: AllOutputs; kty: string }) {
  const privateBlock = (title: string, fileName: string, text: string | null) =>
    outputs.isPrivate && text !== null ? (
      <KeyBlock title={title} fileName={fileName} text={text} />
    ) : (
      <PublicOnlyNote title={title} />
    );
  const id = SSH_FILE_IDS[kty] ?? 'id_key';
  if (format === 'pem')
    return (
      <>
        {privateBlock('Private key (PKCS#8)', 'private-key.pem', outputs.privatePem)}
        <KeyBlock title="Public key (SPKI)" fileName="public-key.pem" text={outputs.publicPem} />
      </>
    );
  if (format === 'ssh')
    return (
      <>
        <KeyBlock title="OpenSSH public key" fileName={`${id}.pub`} text={outputs.sshPublicLine} />
        {privateBlock('OpenSSH private key', id, outputs.openSshPrivateKey)}
      </>
    );
  return (
    <>
      {privateBlock('Private JWK', 'private-key.jwk.json', outputs.privateJwk)}
      <KeyBlock
        title="Public JWK"
        fileName="public-key.jwk.json"
        text={outputs.publicJwk}
        extra={<CopyButton value={outputs.jwks} label="Copy JWKS" />}
      />
    </>
  );
}

export function KeyPairGenerator() {
  const [keyType, setKeyType] = useState<KeyType>('ed25519');
  const [kid, setKid] = useState('');
  const [use, setUse] = useState<'sig' | 'enc' | ''>('sig');
  const [alg, setAlg] = useState('');
  const [comment, setComment] = useState('');
  const [format, setFormat] = useState<Format>('pem');
  const settledKid = useDebouncedValue(kid);
  const settledComment = useDebouncedValue(comment);
  const choices = useMemo(
    () => ({ kid: settledKid, use, alg: alg === NOT_SET ? '' : alg, algNotSet: alg === NOT_SET, comment: settledComment }),
    [settledKid, use, alg, settledComment],
  );
  const work = useKeyPair(choices);
  const outputs = work.outputs;
  const isEd25519 = work.keyKty === 'OKP';
  const shownUse = isEd25519 && use === 'enc' ? 'sig' : use;
  const shownAlg = alg === NOT_SET ? NOT_SET : outputs?.algs.includes(alg) ? alg : (outputs?.algs[0] ?? '');

  const chooseType = (type: KeyType) => {
    setKeyType(type);
    void work.generate(type);
  };

  const toolbar = (
    <>
      <ToolbarSelect label="Key type" value={keyType} choices={KEY_TYPES} onChange={chooseType} />
      <ToolbarTextButton icon={RefreshCw} onClick={() => void work.generate(keyType)} disabled={work.generating}>
        Generate
      </ToolbarTextButton>
    </>
  );

  const secondaryToolbar = (
    <div className="keygen-options">
      <label>
        {'kid '}
        <input
          className="toolbar-field keygen-kid"
          aria-label="kid"
          placeholder={outputs?.kidPlaceholder ?? 'JWK thumbprint'}
          spellCheck={false}
          value={kid}
          onChange={(event) => setKid(event.target.value)}
        />
      </label>
      <label>
        {'use '}
        <ToolbarSelect
          label="use"
          value={shownUse || NOT_SET}
          choices={[
            { value: 'sig', label: 'sig (signing)' },
            ...(isEd25519 ? [] : [{ value: 'enc' as const, label: 'enc (encryption)' }]),
            { value: NOT_SET, label: 'Not set' },
          ]}
          onChange={(use) => setUse(use === NOT_SET ? '' : use)}
        />
      </label>
      <label>
        {'alg '}
        <ToolbarSelect
          label="alg"
          value={shownAlg}
          choices={[...(outputs?.algs ?? []).map((name) => ({ value: name, label: name })), { value: NOT_SET, label: 'Not set' }]}
          onChange={setAlg}
        />
      </label>
      <label>
        {'SSH comment '}
        <input
          className="toolbar-field keygen-comment"
          aria-label="SSH comment"
          placeholder={outputs?.commentPlaceholder ?? 'e.g. you@laptop'}
          spellCheck={false}
          value={comment}
          onChange={(event) => setComment(event.target.value)}
        />
      </label>
    </div>
  );

  const status = work.generating ? (
    <span>Generating…</span>
  ) : work.error ? (
    <span>{work.generationError ? 'Not generated' : 'Invalid key'}</span>
  ) : outputs ? (
    <span className="keygen-status">
      <span>{outputs.label}</span>
      <span>{outputs.isPrivate ? 'Private key' : 'Public key only'}</span>
    </span>
  ) : (
    <span>Ready</span>
  );

  return (
    <ToolWorkspace
      id="key-generator"
      toolbar={toolbar}
      secondaryToolbar={secondaryToolbar}
      notice={
        work.error ? <NoticeBanner tone="error">{work.error}</NoticeBanner> : <NoticeBanner>{STATUS_NOTE}</NoticeBanner>
      }
      first={
        <EditorPane
          title="Key"
          labelFor="keygen-input"
          scroll={false}
          actions={<ClearButton shown={work.input !== ''} onClear={() => work.setInput('')} />}
        >
          <CodeTextarea
            id="keygen-input"
            className="keygen-input"
            placeholder="Select Generate, or paste a PEM, JWK, or OpenSSH key to convert it."
            spellCheck={false}
            value={work.input}
            onChange={work.setInput}
          />
        </EditorPane>
      }
      second={
        <EditorPane title="Formats">
          {outputs && work.keyKty ? (
            <div className="keygen-formats">
              <ResultList
                labelWidth={130}
                rows={[
                  { label: 'Type', value: outputs.typeRow },
                  {
                    label: 'SSH fingerprint',
                    value: outputs.fingerprint,
                    extra: <CopyButton value={outputs.fingerprint} iconOnly label="Copy SSH fingerprint" />,
                  },
                  {
                    label: 'JWK thumbprint',
                    value: outputs.thumbprint,
                    extra: <CopyButton value={outputs.thumbprint} iconOnly label="Copy JWK thumbprint" />,
                  },
                ]}
              />
              <ChoiceTabs label="Format" choices={FORMATS} value={format} onChange={setFormat} />
              <FormatBlocks format={format} outputs={outputs} kty={work.keyKty} />
            </div>
          ) : (
            <EmptyState
              icon={KeySquare}
              title={work.generating ? 'Generating the key…' : 'Generate or paste a key'}
              hint="The key appears here as PEM, OpenSSH, and JWK, with its fingerprints."
            />
          )}
        </EditorPane>
      }
      status={status}
      help={<ToolFaq items={KEY_GENERATOR_FAQ} />}
    />
  );
}
