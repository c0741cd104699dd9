import { ArrowLeftRight, Binary, Download, X } from 'lucide-react';
import { useId, useMemo, useState } from 'react';
import { saveBlob } from '../../bridge/saveBlob';
import {
  ChoiceTabs,
  CodeTextarea,
  CopyButton,
  EditorPane,
  EmptyState,
  NoticeBanner,
  OptionSwitch,
  TextOrFileInput,
  ToolbarTextButton,
  ToolFaq,
  ToolWorkspace,
  READ_FAILED_CHOOSE_AGAIN,
  notifications,
  useDebouncedValue,
  type Choice,
} from '../../widgets';
import { useCoreTask } from '../../lib/core/useCoreTask';
import { DECODE_TASK, ENCODE_TASK, PREVIEW_TASK, WORKER_BYTES } from './codecTasks';
import type { Encoding } from './decodeResult';
import { BASE64_FAQ } from './faq';
import { readLoadedFile, type LoadedFile } from './loadedFile';
import { LongText, isLongText } from './LongText';
import { saveDecoded } from './saveDecoded';
import { INVALID_INPUT, READY, decodeStatus, encodeStatus } from './statusTexts';
import './base64.css';

type Direction = 'encode' | 'decode';

const DIRECTIONS: readonly Choice<Direction>[] = [
  { value: 'encode', label: 'Encode' },
  { value: 'decode', label: 'Decode' },
];
const ENCODINGS: readonly Choice<Encoding>[] = [
  { value: 'base64', label: 'Base64' },
  { value: 'base32', label: 'Base32' },
];
const NAMES: Record<Encoding, string> = { base64: 'Base64', base32: 'Base32' };

const COPY_TAKES_ALL = 'Copy takes all of it.';
const TOO_LONG_TO_EDIT = 'The text is too long to edit here. Clear removes it.';

export function Base64Converter() {
  const [direction, setDirection] = useState<Direction>('encode');
  const [encoding, setEncoding] = useState<Encoding>('base64');
  const [encodeText, setEncodeText] = useState('');
  const [urlSafe, setUrlSafe] = useState(false);
  const [hexAlphabet, setHexAlphabet] = useState(false);
  const [padding, setPadding] = useState(true);
  const [dataUri, setDataUri] = useState(false);
  const [file, setFile] = useState<LoadedFile | null>(null);
  const [decodeText, setDecodeText] = useState('');
  const [fileName, setFileName] = useState('');
  const fileNameId = useId();
  const encodeInputId = useId();
  const decodeInputId = useId();
  const name = NAMES[encoding];

  const settledEncodeText = useDebouncedValue(encodeText);
  const settledDecodeText = useDebouncedValue(decodeText);

  const encodeSettings = useMemo(
    () =>
      direction === 'encode'
        ? { file, text: settledEncodeText, encoding, urlSafe, hexAlphabet, padding, dataUri }
        : null,
    [direction, file, settledEncodeText, encoding, urlSafe, hexAlphabet, padding, dataUri],
  );
  const encoded = useCoreTask(encodeSettings, ENCODE_TASK);
  const decodeBlank = settledDecodeText.trim() === '';
  const decodeRequest = useMemo(
    () => (direction === 'decode' && !decodeBlank ? { text: settledDecodeText, encoding, hexAlphabet } : null),
    [direction, decodeBlank, settledDecodeText, encoding, hexAlphabet],
  );
  const decoded = useCoreTask(decodeRequest, DECODE_TASK);
  const preview = useCoreTask(file && file.mimeType.startsWith('image/') ? file : null, PREVIEW_TASK);

  const chooseFile = async ([chosen]: File[]) => {
    try {
      setFile(await readLoadedFile(chosen));
    } catch (error) {
      console.error('Failed to read the chosen file:', error);
      notifications.error(READ_FAILED_CHOOSE_AGAIN);
    }
  };

  const output = encoded.value?.output ?? '';
  const result = decoded.value;
  const workFailure = direction === 'encode' ? encoded.failure : decoded.failure;

  const swap = () => {
    if (direction === 'encode') {
      setDecodeText(output);
      setDirection('decode');
    } else {
      setFile(null);
      setEncodeText(result?.text ?? '');
      setDirection('encode');
    }
  };
  const canSwap = direction === 'encode' ? output !== '' : (result?.text ?? '') !== '';

  const toolbar = (
    <>
      <ChoiceTabs label="Direction" choices={DIRECTIONS} value={direction} onChange={setDirection} />
      <ChoiceTabs label="Encoding" choices={ENCODINGS} value={encoding} onChange={setEncoding} />
      {direction === 'encode' && encoding === 'base64' && (
        <OptionSwitch label="URL-safe" checked={urlSafe} onCheckedChange={setUrlSafe} disabled={file !== null && dataUri} />
      )}
      {encoding === 'base32' && <OptionSwitch label="Hex alphabet" checked={hexAlphabet} onCheckedChange={setHexAlphabet} />}
      {direction === 'encode' && encoding === 'base32' && (
        <OptionSwitch label="Padding" checked={padding} onCheckedChange={setPadding} />
      )}
      {direction === 'encode' && encoding === 'base64' && file && (
        <OptionSwitch label="Data URI" checked={dataUri} onCheckedChange={setDataUri} />
      )}
      <ToolbarTextButton icon={ArrowLeftRight} onClick={swap} disabled={!canSwap}>
        Swap
      </ToolbarTextButton>
    </>
  );

  const secondaryToolbar = direction === 'decode' && (
    <>
      <label className="base64-file-name-label" htmlFor={fileNameId}>
        File name
      </label>
      <input
        id={fileNameId}
        className="toolbar-field base64-file-name"
        type="text"
        spellCheck={false}
        autoComplete="off"
        placeholder="decoded.bin (optional)"
        value={fileName}
        onChange={(event) => setFileName(event.target.value)}
      />
      <ToolbarTextButton
        icon={Download}
        className="base64-save"
        disabled={decodeText.trim() === ''}
        onClick={() => saveDecoded({ input: decodeText, encoding, hexAlphabet, fileName, save: saveBlob })}
      >
        Save as file
      </ToolbarTextButton>
    </>
  );

  const notice = (
    <>
      {workFailure && <NoticeBanner tone="error">{workFailure}</NoticeBanner>}
      {direction === 'decode' && !decodeBlank && result?.error && <NoticeBanner tone="error">{result.error}</NoticeBanner>}
    </>
  );

  const encodeInputPane = (
    <TextOrFileInput
      textTitle="Text"
      text={encodeText}
      onTextChange={setEncodeText}
      textId={encodeInputId}
      textClassName="base64-editor"
      placeholder={`Enter text to encode to ${name}...`}
      textReplacement={
        isLongText(encodeText) ? <LongText text={encodeText} label="Text" afterCut={TOO_LONG_TO_EDIT} /> : undefined
      }
      file={file}
      onFiles={chooseFile}
      onRemoveFile={() => setFile(null)}
      fileDetails={
        file?.mimeType.startsWith('image/') &&
        preview.value && <img className="base64-file-preview" src={preview.value} alt="Preview of the selected file" />
      }
    />
  );

  const decodeInputPane = (
    <EditorPane
      title={name}
      labelFor={isLongText(decodeText) ? undefined : decodeInputId}
      scroll={false}
      actions={
        decodeText && (
          <ToolbarTextButton icon={X} onClick={() => setDecodeText('')}>
            Clear
          </ToolbarTextButton>
        )
      }
    >
      {isLongText(decodeText) ? (
        <LongText text={decodeText} label={name} afterCut={TOO_LONG_TO_EDIT} />
      ) : (
        <CodeTextarea
          id={decodeInputId}
          className="base64-editor"
          value={decodeText}
          onChange={setDecodeText}
          placeholder={
            encoding === 'base64' ? 'Enter Base64 string or data URI to decode...' : 'Enter Base32 string to decode...'
          }
        />
      )}
    </EditorPane>
  );

  const encodeOutputPane = (
    <EditorPane title={name} scroll={false} actions={<CopyButton value={output} label={`Copy ${name}`} />}>
      {output ? (
        <LongText text={output} label={`${name} output`} afterCut={COPY_TAKES_ALL} />
      ) : (
        <EmptyState icon={Binary} title={`${name} appears here`} hint="Type text or open a file." />
      )}
    </EditorPane>
  );

  const shownHex = result && !result.text && result.hex !== '';
  const decodeOutputPane = (
    <EditorPane
      title={shownHex ? 'Hex' : 'Text'}
      scroll={false}
      actions={<CopyButton value={result?.text || result?.hex || ''} label={shownHex ? 'Copy hex' : 'Copy text'} />}
    >
      {!decodeBlank && result && (result.text || result.hex) ? (
        <LongText text={result.text || result.hex} label={shownHex ? 'Decoded hex' : 'Decoded text'} afterCut={COPY_TAKES_ALL} />
      ) : !decodeBlank && result?.binary ? (
        <EmptyState icon={Binary} title="Binary data" hint="The data is not UTF-8 text. Use Save as file." />
      ) : (
        <EmptyState
          icon={Binary}
          title="Decoded text appears here"
          hint={encoding === 'base64' ? 'Paste Base64 or a data URI.' : 'Paste Base32, such as a TOTP secret.'}
        />
      )}
    </EditorPane>
  );

  const status =
    direction === 'encode' ? (
      encoded.pending && (file?.size ?? settledEncodeText.length) > WORKER_BYTES ? (
        'Encoding…'
      ) : (
        encodeStatus(encoded.value?.inputBytes ?? 0, output.length)
      )
    ) : decodeBlank ? (
      READY
    ) : decoded.pending && settledDecodeText.length > WORKER_BYTES ? (
      'Decoding…'
    ) : result?.error ? (
      <span className="base64-status-error">{INVALID_INPUT}</span>
    ) : result ? (
      decodeStatus(settledDecodeText.trim().length, result.bytes, result.binary)
    ) : (
      READY
    );

  return (
    <ToolWorkspace
      id="base64"
      toolbar={toolbar}
      secondaryToolbar={secondaryToolbar || undefined}
      notice={notice}
      first={direction === 'encode' ? encodeInputPane : decodeInputPane}
      second={direction === 'encode' ? encodeOutputPane : decodeOutputPane}
      status={status}
      help={<ToolFaq items={BASE64_FAQ} />}
    />
  );
}
