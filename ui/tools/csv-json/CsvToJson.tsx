import { Braces, Download } from 'lucide-react';
import { useId, useMemo, useState } from 'react';
import { saveBlob } from '../../bridge/saveBlob';
import { useCoreTask } from '../../lib/core/useCoreTask';
import { countedWord } from '../../lib/countedWord';
import {
  ChoiceTabs,
  ClearButton,
  CodeTextarea,
  CopyButton,
  EditorPane,
  EmptyState,
  isLongInput,
  LongInputPreview,
  NoticeBanner,
  notifications,
  OptionSwitch,
  OutputPreview,
  ToolbarTextButton,
  ToolFaq,
  ToolWorkspace,
  useDebouncedValue,
  ToolbarSelect,
} from '../../widgets';
import { CONVERT_TASK, type ConvertRequest, type CsvOptions, type DelimiterChoice, type Direction } from './csvJsonCore';
import { CSV_JSON_FAQ } from './faq';
import { csvFileBytes } from './savedCsv';
import { CSV_PLACEHOLDER, DELIMITER_LABELS, DIRECTIONS, JSON_PLACEHOLDER, SAVED_FILE } from './texts';
import './csvJson.css';

const START_OPTIONS: CsvOptions = { hasHeader: true, pretty: true, typed: false, nest: false, flatten: true };

export function CsvToJson() {
  const [direction, setDirection] = useState<Direction>('csv-to-json');
  const [text, setText] = useState('');
  const [delimiter, setDelimiter] = useState<DelimiterChoice>('auto');
  const [options, setOptions] = useState<CsvOptions>(START_OPTIONS);
  const [bom, setBom] = useState(false);
  const settled = useDebouncedValue(text);
  const inputId = useId();

  const request = useMemo<ConvertRequest | null>(
    () => (settled === '' ? null : { direction, text: settled, delimiter, options }),
    [direction, settled, delimiter, options],
  );
  const task = useCoreTask(request, CONVERT_TASK);
  // A result counts only while its direction is the current one.
  const result = request && task.value && !task.pending ? task.value : null;
  const error = (request && task.failure) || (result && !result.ok ? result.message : null);
  const output = result?.ok ? result.output : '';
  const toJson = direction === 'csv-to-json';
  const outputKind = toJson ? 'JSON' : 'CSV';
  const detected = result?.ok && result.detected ? result.detected : 'comma';

  const option = (key: keyof CsvOptions, label: string) => (
    <OptionSwitch label={label} checked={options[key]} onCheckedChange={(on) => setOptions({ ...options, [key]: on })} />
  );

  const changeDirection = (next: Direction) => {
    if (next === direction) return;
    if (output) setText(output);
    setDirection(next);
  };

  const save = async () => {
    const file = SAVED_FILE[direction];
    const body = toJson ? new TextEncoder().encode(output) : csvFileBytes(output, bom);
    try {
      if (await saveBlob(new Blob([body as BlobPart], { type: file.type }), file.name)) notifications.success(`Saved ${file.name}.`);
    } catch (failure) {
      console.error('Failed to save the file:', failure);
      notifications.error(failure instanceof Error && failure.message ? failure.message : 'Could not save the file.');
    }
  };

  const toolbar = (
    <>
      <ChoiceTabs label="Direction" choices={DIRECTIONS} value={direction} onChange={changeDirection} />
      <label className="csv-json-picker">
        <span>Delimiter</span>
        <ToolbarSelect
          label="Delimiter"
          value={delimiter}
          choices={[
            { value: 'auto', label: toJson ? `Auto (${DELIMITER_LABELS[detected]})` : 'Auto (comma)' },
            ...Object.entries(DELIMITER_LABELS).map(([value, label]) => ({ value: value as DelimiterChoice, label })),
          ]}
          onChange={setDelimiter}
        />
      </label>
    </>
  );

  const status = error ? (
    <span className="csv-json-status-error">Invalid input</span>
  ) : result?.ok ? (
    `${countedWord(result.rows, 'row')} · ${countedWord(result.columns, 'column')}`
  ) : (
    'Ready'
  );

  return (
    <ToolWorkspace
      id="csv-json"
      toolbar={toolbar}
      notice={error && <NoticeBanner tone="error">{error}</NoticeBanner>}
      first={
        <EditorPane
          title={toJson ? 'CSV input' : 'JSON input'}
          labelFor={inputId}
          scroll={false}
          actions={<ClearButton shown={text !== ''} onClear={() => setText('')} />}
        >
          <div className="csv-json-input">
            <div className="csv-json-options">
              {option('hasHeader', toJson ? 'First row is header' : 'Write header row')}
              {toJson ? (
                <>
                  {option('typed', 'Detect types')}
                  {option('nest', 'Nest dot keys')}
                  {option('pretty', 'Pretty print')}
                </>
              ) : (
                <>
                  {option('flatten', 'Flatten nested objects')}
                  <OptionSwitch label="Add BOM for Excel" checked={bom} onCheckedChange={setBom} />
                </>
              )}
            </div>
            {isLongInput(text) ? (
              <LongInputPreview id={inputId} text={text} />
            ) : (
              <CodeTextarea
                id={inputId}
                value={text}
                onChange={setText}
                placeholder={toJson ? CSV_PLACEHOLDER : JSON_PLACEHOLDER}
              />
            )}
          </div>
        </EditorPane>
      }
      second={
        <EditorPane
          title={`${outputKind} output`}
          scroll={false}
          actions={
            <>
              {output && (
                <ToolbarTextButton icon={Download} onClick={() => void save()}>
                  {`Save ${outputKind}`}
                </ToolbarTextButton>
              )}
              <CopyButton value={output} label={`Copy ${outputKind}`} />
            </>
          }
        >
          {output ? (
            <OutputPreview text={output} label={`${outputKind} output`} />
          ) : (
            <EmptyState
              icon={Braces}
              title={`${outputKind} appears here`}
              hint={toJson ? 'Type or paste CSV on the left.' : 'Type or paste JSON on the left.'}
            />
          )}
        </EditorPane>
      }
      status={status}
      help={<ToolFaq items={CSV_JSON_FAQ} />}
    />
  );
}

