import { Wand2 } from 'lucide-react';
import { useId, useMemo, useRef, useState } from 'react';
import { countedWord } from '../../lib/countedWord';
import { useCoreAction } from '../../lib/core/useCoreAction';
import { useCoreTask } from '../../lib/core/useCoreTask';
import { locatedJson } from '../../lib/json/locatedJson';
import { typegenCore } from '../../lib/typegen/typegenCore';
import {
  ClearButton,
  CodeTextarea,
  EditorPane,
  NoticeBanner,
  ToolbarTextButton,
  ToolFaq,
  ToolWorkspace,
  useDebouncedValue,
  type CodeTextareaHandle,
} from '../../widgets';
import { DRAFT_LABELS } from './drafts';
import { JSON_SCHEMA_FAQ } from './faq';
import type { Issue } from './issues';
import { readWithLocations, selectLocation, type ReadDocument } from './readDocument';
import { READ_TASK } from './readTask';
import { CRASHED, TIMED_OUT, useValidation, type ValidationInput } from './useValidation';
import './jsonSchema.css';

const LOAD_FAILED = 'The validator could not load. Reopen the tool to try again.';
const SCHEMA_PLACEHOLDER = 'Paste a JSON Schema (e.g., {"type": "object", "required": ["name"]})';

function IssueList({ label, issues, onSelect }: { label: string; issues: Issue[]; onSelect: (issue: Issue) => void }) {
  return (
    <ul className="json-schema-issues" aria-label={label}>
      {issues.map((issue, index) => (
        <li key={index}>
          <button type="button" className="json-schema-issue" onClick={() => onSelect(issue)}>
            <span className="json-schema-issue-path">{issue.path}</span>
            <span className="json-schema-issue-message">{issue.message}</span>
            <span className="json-schema-issue-keyword">{issue.keyword}</span>
          </button>
        </li>
      ))}
    </ul>
  );
}

const readInput = (text: string) => (text.trim() === '' ? null : text);

export function JsonSchemaValidator() {
  const [schemaText, setSchemaText] = useState('');
  const [dataText, setDataText] = useState('');
  const schemaSource = readInput(useDebouncedValue(schemaText));
  const dataSource = readInput(useDebouncedValue(dataText));
  const schemaRead = useCoreTask(schemaSource, READ_TASK);
  const dataRead = useCoreTask(dataSource, READ_TASK);
  const schemaDoc: ReadDocument | null = schemaSource ? schemaRead.value : null;
  const dataDoc: ReadDocument | null = dataSource ? dataRead.value : null;
  const schemaArea = useRef<CodeTextareaHandle>(null);
  const dataArea = useRef<CodeTextareaHandle>(null);
  const schemaId = useId();
  const dataId = useId();

  const validationInput = useMemo<ValidationInput | null>(
    () =>
      schemaSource && schemaDoc?.ok
        ? { schemaKey: schemaSource, schema: schemaDoc.value, data: dataDoc?.ok ? { value: dataDoc.value } : undefined }
        : null,
    [schemaSource, schemaDoc, dataDoc],
  );
  const { library, result } = useValidation(validationInput);
  const validated = result?.kind === 'validated' ? result : null;

  const readFailure = (side: 'Schema' | 'Data', read: { failure: string | null }, doc: ReadDocument | null) =>
    read.failure ? `${side}: ${read.failure}` : doc && !doc.ok ? `${side}: ${doc.error}` : null;
  const errors = [
    library === 'failed' ? LOAD_FAILED : null,
    schemaSource ? readFailure('Schema', schemaRead, schemaDoc) : null,
    validated?.error ?? null,
    result?.kind === 'timed-out' ? TIMED_OUT : result?.kind === 'crashed' ? CRASHED : null,
    dataSource ? readFailure('Data', dataRead, dataDoc) : null,
  ].filter((text): text is string => text !== null);
  const schemaIssues = validated?.schemaIssues ?? [];
  const dataIssues = validated && !validated.error && dataDoc?.ok ? validated.dataIssues : undefined;
  const compiled = validated && !validated.error ? validated : null;

  const select = (area: CodeTextareaHandle | null, doc: ReadDocument | null, issue: Issue) => {
    if (area?.element && doc) selectLocation(area.element, doc, issue);
  };

  // From the data as it stands now: the shown reading can still be of the text before the last keys.
  const { run: generateFrom } = useCoreAction(
    (core, text: string) => {
      const current = readWithLocations(text, locatedJson(core));
      if (!current.ok) return null;
      const value = current.value;
      current.release();
      const generated = typegenCore(core).generateCode(JSON.stringify(value), 'json-schema');
      return generated.ok ? generated.output : null;
    },
    { failureLog: 'Failed to generate a schema from the data' },
  );
  const generate = async () => {
    const text = readInput(dataText);
    if (!text) return;
    const generated = await generateFrom(text);
    if (generated.ok && generated.value !== null) setSchemaText(generated.value);
  };

  const statusParts = [
    compiled?.draft ? DRAFT_LABELS[compiled.draft] : null,
    dataDoc?.ok ? (dataDoc.format === 'json' ? 'JSON data' : 'YAML data') : null,
    errors.length > 0
      ? 'Invalid input'
      : dataIssues && dataIssues.length > 0
        ? countedWord(dataIssues.length, 'error')
        : dataIssues
          ? 'Valid'
          : library === 'loading' && schemaDoc?.ok
            ? 'Loading validator'
            : 'Ready',
  ].filter(Boolean);

  const notices = [
    (errors.length > 0 || schemaIssues.length > 0) && (
      <NoticeBanner key="errors" tone="error">
        {errors.map((text) => (
          <div key={text}>{text}</div>
        ))}
        {schemaIssues.length > 0 && (
          <IssueList label="Schema errors" issues={schemaIssues} onSelect={(issue) => select(schemaArea.current, schemaDoc, issue)} />
        )}
      </NoticeBanner>
    ),
    compiled?.notice && (
      <NoticeBanner key="draft" tone="neutral">
        {compiled.notice}
      </NoticeBanner>
    ),
    dataIssues && dataIssues.length === 0 && (
      <NoticeBanner key="valid" tone="success">
        Valid. The data matches the schema.
      </NoticeBanner>
    ),
    dataIssues && dataIssues.length > 0 && (
      <NoticeBanner key="invalid" tone="error">
        <div>{countedWord(dataIssues.length, 'error')}. Click an error to select it in the data.</div>
        <IssueList label="Data errors" issues={dataIssues} onSelect={(issue) => select(dataArea.current, dataDoc, issue)} />
      </NoticeBanner>
    ),
  ].filter(Boolean);

  return (
    <ToolWorkspace
      id="json-schema"
      notice={notices.length > 0 ? <div className="json-schema-notices">{notices}</div> : undefined}
      first={
        <EditorPane
          title="Schema"
          labelFor={schemaId}
          scroll={false}
          actions={
            <>
              {schemaText.trim() === '' && dataDoc?.ok && (
                <ToolbarTextButton icon={Wand2} onClick={generate}>
                  Generate from data
                </ToolbarTextButton>
              )}
              <ClearButton shown={schemaText !== ''} onClear={() => setSchemaText('')} />
            </>
          }
        >
          <CodeTextarea ref={schemaArea} id={schemaId} value={schemaText} onChange={setSchemaText} placeholder={SCHEMA_PLACEHOLDER} wrap="off" />
        </EditorPane>
      }
      second={
        <EditorPane
          title="Data"
          labelFor={dataId}
          scroll={false}
          actions={<ClearButton shown={dataText !== ''} onClear={() => setDataText('')} />}
        >
          <CodeTextarea ref={dataArea} id={dataId} value={dataText} onChange={setDataText} placeholder="Paste the JSON or YAML to check" wrap="off" />
        </EditorPane>
      }
      status={statusParts.join(' · ')}
      help={<ToolFaq items={JSON_SCHEMA_FAQ} />}
    />
  );
}
