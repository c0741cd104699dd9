import { useMemo, useState } from 'react';
import { useCoreTask } from '../../lib/core/useCoreTask';
import {
  CodeTextarea,
  CopyButton,
  Disclosure,
  EditorPane,
  EmptyState,
  NoticeBanner,
  ToolbarSelect,
  ToolbarTextButton,
  ToolWorkspace,
  useDebouncedValue,
  useFileChooser,
  useWholeFile,
} from '../../widgets';
import { CHECKSUM_TASK, PRESETS_INPUT, PRESETS_TASK, type ChecksumRequest } from './checksumCore';
import {
  DEFAULT_PRESET,
  FILE_LIMIT,
  FILE_TOO_LARGE,
  FORMATS,
  LIMITS,
  LUHN_STATUS,
  OPERATIONS,
  TEXT_LIMIT,
  TEXT_TOO_LONG,
  fileLine,
  type InputFormat,
  type Operation,
} from './texts';
import './checksum.css';

const TEXT_ID = 'checksum-text';
const encoder = new TextEncoder();

export function Checksum() {
  const [text, setText] = useState('');
  const [operation, setOperation] = useState<Operation>('crc');
  const [format, setFormat] = useState<InputFormat>('text');
  const [presetName, setPresetName] = useState(DEFAULT_PRESET);
  const loaded = useWholeFile(FILE_LIMIT, FILE_TOO_LARGE);
  const chooser = useFileChooser({ onFiles: (files) => files[0] && void loaded.open(files[0]) });
  const debounced = useDebouncedValue(text);

  const presets = useCoreTask(PRESETS_INPUT, PRESETS_TASK).value ?? [];
  const presetIndex = Math.max(0, presets.findIndex((preset) => preset.name === presetName));
  const preset = presets[presetIndex];
  const presetChoices = presets.map((choice) => ({ value: choice.name, label: choice.name }));

  const crc = operation === 'crc';
  const fileInUse = crc ? loaded.file : null;
  const tooLong = crc && !fileInUse && debounced.length > TEXT_LIMIT;
  const request = useMemo<ChecksumRequest | null>(() => {
    if (!crc) return debounced === '' ? null : { kind: operation === 'validate' ? 'luhn-validate' : 'luhn-append', text: debounced };
    if (fileInUse) return { kind: 'crc-bytes', bytes: fileInUse.bytes, preset: presetIndex };
    if (tooLong || !preset) return null;
    if (format === 'hex') return { kind: 'crc-hex', text: debounced, preset: presetIndex };
    return { kind: 'crc-bytes', bytes: encoder.encode(debounced), preset: presetIndex };
  }, [crc, operation, debounced, fileInUse, tooLong, preset, format, presetIndex]);
  const run = useCoreTask(request, CHECKSUM_TASK);

  const reading = crc && loaded.reading;
  const computationError = tooLong
    ? TEXT_TOO_LONG
    : request && run.value && !run.value.ok
      ? run.value.message
      : request && run.failure
        ? run.failure
        : null;
  const error = computationError ?? (crc ? loaded.error : null);
  const result = request && run.value?.ok ? run.value.text : '';
  const copyable = reading || error ? '' : result;

  const chooseOperation = (next: Operation) => {
    setOperation(next);
    loaded.clearError();
  };

  const toolbar = (
    <>
      <ToolbarSelect label="Checksum operation" value={operation} choices={OPERATIONS} onChange={chooseOperation} />
      {crc && (
        <>
          <ToolbarSelect label="CRC preset" value={presetName} choices={presetChoices} onChange={setPresetName} />
          <ToolbarSelect label="Input format" value={format} choices={FORMATS} onChange={setFormat} />
          <ToolbarTextButton onClick={chooser.open}>Open file</ToolbarTextButton>
        </>
      )}
      {chooser.input}
    </>
  );

  const first = fileInUse ? (
    <EditorPane title="Input" actions={<ToolbarTextButton onClick={loaded.clear}>Clear file</ToolbarTextButton>}>
      <p className="checksum-file">{fileLine(fileInUse.name, fileInUse.bytes.length)}</p>
    </EditorPane>
  ) : (
    <EditorPane title="Input" labelFor={TEXT_ID} scroll={false}>
      <CodeTextarea
        id={TEXT_ID}
        value={text}
        onChange={setText}
        placeholder={crc ? 'Enter text or hex bytes' : 'Enter digits, preserving leading zeroes'}
        spellCheck={false}
      />
    </EditorPane>
  );

  const second = (
    <EditorPane title="Result" actions={<CopyButton value={copyable} accessibleName="Copy result" />}>
      {reading ? (
        <EmptyState title="Reading file" />
      ) : error ? (
        <EmptyState title="Check your input" />
      ) : (
        <output className="checksum-result" aria-label="Result">
          {result}
        </output>
      )}
    </EditorPane>
  );

  const help = crc && preset && (
    <Disclosure className="tool-faq" titleClassName="tool-faq-title" title="CRC parameters and limits">
      <p className="checksum-parameters">{preset.parameters + LIMITS}</p>
    </Disclosure>
  );

  return (
    <ToolWorkspace
      id="checksum"
      toolbar={toolbar}
      notice={error ? <NoticeBanner tone="error">{error}</NoticeBanner> : undefined}
      first={first}
      second={second}
      status={crc ? (preset ? `${preset.name} · ${preset.width} bits` : '') : LUHN_STATUS}
      help={help}
    />
  );
}
