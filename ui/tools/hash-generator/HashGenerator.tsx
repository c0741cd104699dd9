import { useCallback, useDeferredValue, useEffect, useMemo, useState } from 'react';
import {
  ChoiceTabs,
  EditorPane,
  NoticeBanner,
  OptionSwitch,
  TextOrFileInput,
  ToolFaq,
  ToolWorkspace,
  READ_FAILED_CHOOSE_AGAIN,
  notifications,
  type Choice,
} from '../../widgets';
import { DIGEST_TABLE, HMAC_TABLE } from './algorithms';
import { HASH_GENERATOR_FAQ } from './faq';
import { createHashEngine } from './hashEngine';
import { HashRow } from './HashRow';
import { digestPlaceholder, hmacPlaceholder, statusText } from './texts';
import { useHashRun } from './useHashRun';
import './hashGenerator.css';

type InputSource = 'text' | 'file';

const SOURCES: readonly Choice<InputSource>[] = [
  { value: 'text', label: 'Text' },
  { value: 'file', label: 'File' },
];

const TEXT_ID = 'hash-generator-text';
const KEY_ID = 'hash-generator-key';

export function HashGenerator() {
  const [source, setSource] = useState<InputSource>('text');
  const [text, setText] = useState('');
  const [file, setFile] = useState<File | null>(null);
  const [hmac, setHmac] = useState(false);
  const [key, setKey] = useState('');
  const [engine] = useState(createHashEngine);
  useEffect(() => () => engine.dispose(), [engine]);

  // Typing stays responsive: the hashes follow a deferred copy of the text and key.
  const deferredText = useDeferredValue(text);
  const deferredKey = useDeferredValue(key);
  // Text and file go the same way: a Blob (text as its UTF-8 bytes) read in slices.
  const textBlob = useMemo(() => (deferredText === '' ? null : new Blob([deferredText])), [deferredText]);
  const input = source === 'text' ? textBlob : file;

  const dropFile = useCallback(() => {
    notifications.error(READ_FAILED_CHOOSE_AGAIN);
    setFile(null);
  }, []);
  const run = useHashRun(engine, input, hmac, deferredKey, dropFile);

  const choose = (files: File[]) => {
    setFile(files[0]);
    setSource('file');
  };

  const toolbar = (
    <>
      <ChoiceTabs label="Input source" choices={SOURCES} value={source} onChange={setSource} />
      <OptionSwitch label="HMAC" checked={hmac} onCheckedChange={setHmac} />
    </>
  );

  const secondaryToolbar = hmac ? (
    <div className="hash-key">
      <label htmlFor={KEY_ID}>Secret key</label>
      <input
        id={KEY_ID}
        className="toolbar-field"
        type="text"
        value={key}
        onChange={(event) => setKey(event.target.value)}
        placeholder="Enter secret key..."
        autoComplete="off"
        spellCheck={false}
        autoCapitalize="off"
        autoCorrect="off"
      />
    </div>
  ) : undefined;

  const first = (
    <TextOrFileInput
      showing={source}
      textTitle="Input"
      text={text}
      onTextChange={setText}
      textId={TEXT_ID}
      placeholder="Enter text to generate hashes..."
      file={file}
      onFiles={choose}
      onRemoveFile={() => setFile(null)}
      choose="prompt"
    />
  );

  const second = (
    <EditorPane title="Hashes">
      <div className="hash-rows">
        {DIGEST_TABLE.map(({ type, label }) => (
          <HashRow
            key={type}
            id={`hash-generator-${type}`}
            label={label}
            value={run.value?.digests[type] ?? ''}
            placeholder={digestPlaceholder(label)}
          />
        ))}
        {hmac &&
          HMAC_TABLE.map(({ type, label }) => (
            <HashRow
              key={`hmac-${type}`}
              id={`hash-generator-hmac-${type}`}
              label={label}
              value={run.value?.hmacs[type] ?? ''}
              placeholder={hmacPlaceholder(label)}
            />
          ))}
      </div>
    </EditorPane>
  );

  const hashing = run.pending;
  const progress = hashing && input instanceof File ? (run.progress ?? 0) : run.progress;
  return (
    <ToolWorkspace
      id="hash-generator"
      toolbar={toolbar}
      secondaryToolbar={secondaryToolbar}
      notice={run.failure && input ? <NoticeBanner tone="error">{run.failure}</NoticeBanner> : undefined}
      first={first}
      second={second}
      status={statusText(input?.size ?? null, hashing, progress, run.failure !== null)}
      help={<ToolFaq items={HASH_GENERATOR_FAQ} />}
      onFileDrop={(files) => files.length > 0 && choose(files)}
    />
  );
}
