import { ArrowLeftRight, Archive, Download, X } from 'lucide-react';
import { useId, useMemo, useState } from 'react';
import { formatByteSize } from '../../lib/byteSize';
import { useCoreTask } from '../../lib/core/useCoreTask';
import {
  ChoiceTabs,
  CodeTextarea,
  CopyButton,
  EditorPane,
  EmptyState,
  NoticeBanner,
  TextOrFileInput,
  TextPreview,
  ToolbarTextButton,
  ToolFaq,
  ToolWorkspace,
  READ_FAILED_CHOOSE_AGAIN,
  notifications,
  useDebouncedValue,
  type Choice,
} from '../../widgets';
import {
  COMPRESS_STATUS_TASK,
  DESCRIBE_TASK,
  READ_TASK,
  type DecompressFormat,
  type StreamFormat,
} from './compressionCore';
import { COMPRESS_TASK, EXTENSIONS, type OutputEncoding } from './compressJob';
import { DECOMPRESS_TASK } from './decompressJob';
import { COMPRESSION_FAQ } from './faq';
import { saveResult } from './saveResult';
import './compression.css';

type Direction = 'decompress' | 'compress';

const DIRECTIONS: readonly Choice<Direction>[] = [
  { value: 'decompress', label: 'Decompress' },
  { value: 'compress', label: 'Compress' },
];
const STREAM_CHOICES: readonly Choice<StreamFormat>[] = [
  { value: 'gzip', label: 'GZIP' },
  { value: 'deflate', label: 'zlib' },
  { value: 'deflate-raw', label: 'Raw deflate' },
];
const DECOMPRESS_CHOICES: readonly Choice<DecompressFormat>[] = [{ value: 'auto', label: 'Auto' }, ...STREAM_CHOICES];
const ENCODINGS: readonly Choice<OutputEncoding>[] = [
  { value: 'base64', label: 'Base64' },
  { value: 'hex', label: 'Hex' },
];

const READY = 'Ready';
const INVALID_INPUT = 'Invalid input';
const HEX_PREVIEW = 4096;
// A text area holds the page's thread for about a quarter of a second per megabyte.
const SHOWN_CHARACTERS = 200_000;
const OCTET_STREAM = 'application/octet-stream';

interface LoadedFile {
  name: string;
  size: number;
  bytes: Uint8Array;
}

function LongOutput({ text, label }: { text: string; label: string }) {
  const note =
    text.length > SHOWN_CHARACTERS
      ? `Showing the first ${formatByteSize(SHOWN_CHARACTERS)} of ${formatByteSize(text.length)}. Copy and Save file take all of it.`
      : undefined;
  return <TextPreview text={text} shown={SHOWN_CHARACTERS} note={note} label={label} className="compression-editor" />;
}

export function Compression() {
  const [direction, setDirection] = useState<Direction>('decompress');
  const [compressedText, setCompressedText] = useState('');
  const [file, setFile] = useState<LoadedFile | null>(null);
  const [decompressFormat, setDecompressFormat] = useState<DecompressFormat>('auto');
  const [plainText, setPlainText] = useState('');
  const [compressFormat, setCompressFormat] = useState<StreamFormat>('gzip');
  const [encoding, setEncoding] = useState<OutputEncoding>('base64');
  const compressedId = useId();
  const plainId = useId();

  const settledCompressed = useDebouncedValue(compressedText);
  const settledPlain = useDebouncedValue(plainText);

  const readRequest = useMemo(
    () =>
      direction === 'decompress' && (file || settledCompressed.trim() !== '')
        ? { text: settledCompressed, file, format: decompressFormat }
        : null,
    [direction, file, settledCompressed, decompressFormat],
  );
  const read = useCoreTask(readRequest, READ_TASK);
  const job = useMemo(
    () => (readRequest && read.value ? { read: read.value, fileName: readRequest.file?.name ?? '' } : null),
    // The job follows the read's answer, not the request it was made for.
    // eslint-disable-next-line react-hooks/exhaustive-deps
    [read.value],
  );
  const streamed = useCoreTask(job, DECOMPRESS_TASK).value;
  const describeRequest = streamed?.ok ? streamed.describe : null;
  const described = useCoreTask(describeRequest, DESCRIBE_TASK).value;
  const live = readRequest !== null;
  const error = !live
    ? null
    : streamed && !streamed.ok
      ? streamed.message
      : described && !described.ok
        ? described.message
        : null;
  const result =
    live && describeRequest?.outcome.ok && described?.ok
      ? { ...described, output: describeRequest.outcome.output, text: describeRequest.outcome.text, input: describeRequest.input }
      : null;

  const compressJob = useMemo(
    () => (direction === 'compress' && settledPlain !== '' ? { text: settledPlain, format: compressFormat, encoding } : null),
    [direction, settledPlain, compressFormat, encoding],
  );
  const compressed = useCoreTask(compressJob, COMPRESS_TASK).value;
  const sizes = useMemo(
    () => (compressed ? { original: compressed.originalSize, compressed: compressed.bytes.length } : null),
    [compressed],
  );
  const compressStatus = useCoreTask(sizes, COMPRESS_STATUS_TASK).value;

  const chooseFile = async ([chosen]: File[]) => {
    try {
      const bytes = new Uint8Array(await chosen.arrayBuffer());
      setFile({ name: chosen.name, size: bytes.length, bytes });
    } catch (failure) {
      console.error('Failed to read the chosen file:', failure);
      notifications.error(READ_FAILED_CHOOSE_AGAIN);
    }
  };

  const swap = () => {
    if (direction === 'compress') {
      setCompressedText(compressed?.encoded ?? '');
      setFile(null);
      setDirection('decompress');
    } else if (result?.text != null) {
      setPlainText(result.text);
      setCompressFormat(result.input.format);
      setDirection('compress');
    }
  };
  const canSwap = direction === 'compress' ? Boolean(compressed) && compressJob !== null : result?.text != null;

  const toolbar = (
    <>
      <ChoiceTabs label="Direction" choices={DIRECTIONS} value={direction} onChange={setDirection} />
      {direction === 'decompress' ? (
        <ChoiceTabs label="Format" choices={DECOMPRESS_CHOICES} value={decompressFormat} onChange={setDecompressFormat} />
      ) : (
        <>
          <ChoiceTabs label="Format" choices={STREAM_CHOICES} value={compressFormat} onChange={setCompressFormat} />
          <ChoiceTabs label="Output encoding" choices={ENCODINGS} value={encoding} onChange={setEncoding} />
        </>
      )}
      <ToolbarTextButton icon={ArrowLeftRight} onClick={swap} disabled={!canSwap}>
        Swap
      </ToolbarTextButton>
    </>
  );

  const notice =
    direction === 'decompress' &&
    (error ? (
      <NoticeBanner tone="error">{error}</NoticeBanner>
    ) : result ? (
      <div role="status">
        <NoticeBanner>{result.description.notice}</NoticeBanner>
      </div>
    ) : null);

  const decompressInput = (
    <TextOrFileInput
      textTitle="Compressed"
      text={compressedText}
      onTextChange={setCompressedText}
      textId={compressedId}
      textClassName="compression-editor"
      placeholder="Paste Base64 or hex (e.g., H4sIAAAA...), or drop a .gz file"
      file={file}
      onFiles={(files) => void chooseFile(files)}
      onRemoveFile={() => setFile(null)}
      droppable
    />
  );

  const binary = result !== null && result.text === null;
  const copyValue = result ? (result.text ?? (result.output.length > HEX_PREVIEW ? '' : result.hex)) : '';
  const saveDecompressed = () => {
    if (result) void saveResult(result.output, result.description.saveName, OCTET_STREAM);
  };
  const decompressOutput = (
    <EditorPane
      title={binary ? 'Hex' : 'Text'}
      scroll={false}
      actions={
        <>
          <CopyButton value={copyValue} label="Copy" accessibleName="Copy decompressed data" />
          <ToolbarTextButton icon={Download} onClick={saveDecompressed} disabled={!result}>
            Save file
          </ToolbarTextButton>
        </>
      }
    >
      {result ? (
        <LongOutput text={result.text ?? result.hex} label={binary ? 'Hex' : 'Text'} />
      ) : (
        <EmptyState
          icon={Archive}
          title="Decompressed text appears here"
          hint="Paste GZIP, zlib, or deflate data, or open a .gz file."
        />
      )}
    </EditorPane>
  );

  const compressInput = (
    <EditorPane
      title="Text"
      labelFor={plainId}
      scroll={false}
      actions={
        plainText !== '' && (
          <ToolbarTextButton icon={X} onClick={() => setPlainText('')}>
            Clear
          </ToolbarTextButton>
        )
      }
    >
      <CodeTextarea
        id={plainId}
        className="compression-editor"
        value={plainText}
        onChange={setPlainText}
        placeholder="Enter text to compress..."
      />
    </EditorPane>
  );

  const shownCompressed = compressJob && compressed ? compressed : null;
  const saveCompressed = () => {
    if (!shownCompressed || !compressJob) return;
    const type = compressJob.format === 'gzip' ? 'application/gzip' : OCTET_STREAM;
    void saveResult(shownCompressed.bytes, `compressed.${EXTENSIONS[compressJob.format]}`, type);
  };
  const outputTitle = encoding === 'hex' ? 'Hex' : 'Base64';
  const compressOutput = (
    <EditorPane
      title={outputTitle}
      scroll={false}
      actions={
        <>
          <CopyButton value={shownCompressed?.encoded ?? ''} label="Copy" accessibleName="Copy compressed data" />
          <ToolbarTextButton icon={Download} onClick={saveCompressed} disabled={!shownCompressed}>
            Save file
          </ToolbarTextButton>
        </>
      }
    >
      {shownCompressed ? (
        <LongOutput text={shownCompressed.encoded} label={outputTitle} />
      ) : (
        <EmptyState icon={Archive} title="Compressed data appears here" hint="Type text to compress it." />
      )}
    </EditorPane>
  );

  const status =
    direction === 'decompress' ? (
      error ? (
        <span className="compression-status-error">{INVALID_INPUT}</span>
      ) : result ? (
        result.description.status
      ) : (
        READY
      )
    ) : shownCompressed && compressStatus ? (
      compressStatus
    ) : (
      READY
    );

  return (
    <ToolWorkspace
      id="compression"
      toolbar={toolbar}
      notice={notice || undefined}
      first={direction === 'decompress' ? decompressInput : compressInput}
      second={direction === 'decompress' ? decompressOutput : compressOutput}
      status={status}
      help={<ToolFaq items={COMPRESSION_FAQ} />}
    />
  );
}
