import { Braces } from 'lucide-react';
import { useId, useMemo, useState } from 'react';
import { countedWord } from '../../lib/countedWord';
import { useCoreTask } from '../../lib/core/useCoreTask';
import { TARGETS, type CodeOptions, type TargetId } from '../../lib/typegen/typegenCore';
import {
  ChoiceTabs,
  ClearButton,
  CodeTextarea,
  CopyButton,
  EditorPane,
  EmptyState,
  NoticeBanner,
  Segmented,
  TextPreview,
  ToolFaq,
  ToolWorkspace,
  useDebouncedValue,
  type Choice,
} from '../../widgets';
import { JSON_TO_CODE_FAQ } from './faq';
import { GENERATE_TASK, type GenerateInput } from './generateTask';
import './jsonToTypeScript.css';

const PLACEHOLDER = '{"id": 1, "name": "Ada", "tags": ["admin"]}';
const TARGET_CHOICES: readonly Choice<TargetId>[] = TARGETS.map((t) => ({ value: t.id, label: t.label }));
const TS_STYLES: readonly Choice<CodeOptions['tsStyle']>[] = [
  { value: 'interface', label: 'Interfaces' },
  { value: 'type', label: 'Type aliases' },
];
const PYTHON_STYLES: readonly Choice<CodeOptions['pythonStyle']>[] = [
  { value: 'dataclass', label: 'Dataclasses' },
  { value: 'pydantic', label: 'Pydantic models' },
];

export function JsonToTypeScript() {
  const [json, setJson] = useState('');
  const [target, setTarget] = useState<TargetId>('typescript');
  const [rootName, setRootName] = useState('');
  const [tsStyle, setTsStyle] = useState<CodeOptions['tsStyle']>('interface');
  const [tsReadonly, setTsReadonly] = useState(false);
  const [pythonStyle, setPythonStyle] = useState<CodeOptions['pythonStyle']>('dataclass');
  const settledJson = useDebouncedValue(json);
  const settledRoot = useDebouncedValue(rootName);
  const input = useMemo<GenerateInput | null>(
    () =>
      settledJson.trim() === ''
        ? null
        : { json: settledJson, target, options: { rootName: settledRoot, tsStyle, tsReadonly, pythonStyle } },
    [settledJson, settledRoot, target, tsStyle, tsReadonly, pythonStyle],
  );
  const { value, failure } = useCoreTask(input, GENERATE_TASK);
  const inputId = useId();
  const readonlyId = useId();

  const label = TARGETS.find((t) => t.id === target)?.label ?? '';
  const shown = input ? value : null;
  const error = failure ?? (shown && !shown.ok ? shown.message : null);
  const output = shown?.ok ? shown.output : '';
  const status = !input
    ? 'Ready'
    : error
      ? 'Invalid JSON'
      : shown?.ok && output
        ? `${countedWord(shown.typeCount, 'type')} · ${label}`
        : 'Ready';

  const options = (
    <>
      <label className="json-typescript-root">
        Root name
        <input
          className="toolbar-field json-typescript-root-field"
          aria-label="Root name"
          placeholder="Root"
          value={rootName}
          spellCheck={false}
          onChange={(event) => setRootName(event.target.value)}
        />
      </label>
      {target === 'typescript' && (
        <>
          <span className="json-typescript-style">
            Style
            <Segmented label="TypeScript style" choices={TS_STYLES} value={tsStyle} onChange={setTsStyle} size="small" />
          </span>
          <span className="json-typescript-readonly">
            <input id={readonlyId} type="checkbox" checked={tsReadonly} onChange={(event) => setTsReadonly(event.target.checked)} />
            <label htmlFor={readonlyId}>Readonly</label>
          </span>
        </>
      )}
      {target === 'python' && (
        <span className="json-typescript-style">
          Style
          <Segmented label="Python style" choices={PYTHON_STYLES} value={pythonStyle} onChange={setPythonStyle} size="small" />
        </span>
      )}
    </>
  );

  return (
    <ToolWorkspace
      id="json-typescript"
      toolbar={<ChoiceTabs label="Language" choices={TARGET_CHOICES} value={target} onChange={setTarget} />}
      secondaryToolbar={options}
      notice={error && <NoticeBanner tone="error">{error}</NoticeBanner>}
      first={
        <EditorPane title="JSON input" labelFor={inputId} scroll={false} actions={<ClearButton shown={json !== ''} onClear={() => setJson('')} />}>
          <CodeTextarea id={inputId} value={json} onChange={setJson} placeholder={PLACEHOLDER} wrap="off" />
        </EditorPane>
      }
      second={
        <EditorPane title={`${label} output`} scroll={false} actions={<CopyButton value={output} label={`Copy ${label}`} />}>
          {output ? (
            <TextPreview text={output} shown={output.length} label={`${label} output`} wrap="off" />
          ) : (
            <EmptyState icon={Braces} title={`${label} types appear here`} hint="Type or paste JSON on the left." />
          )}
        </EditorPane>
      }
      status={status}
      help={<ToolFaq items={JSON_TO_CODE_FAQ} />}
    />
  );
}
