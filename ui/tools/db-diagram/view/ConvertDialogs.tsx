import { useEffect, useState } from 'react';
import { saveBlob } from '../../../bridge/saveBlob';
import { CopyButton } from '../../../widgets';
import { useCoreAction } from '../../../lib/core/useCoreAction';
import { CORE_UNAVAILABLE } from '../../../lib/core/failure';
import { dbDiagramCore } from '../convert/dbDiagramCore';
import { useSqlConverter } from '../convert/sqlConverter';
import { errorText, type Conversion, type ConversionError, type ExportDialect, type ImportDialect } from '../convert/sqlText';
import { toJson, toMermaid } from '../convert/writers';
import type { Positions } from '../model/layoutComment';
import type { SchemaModel } from '../model/schemaModel';
import { ToolDialog } from './ToolDialog';

type ImportFormat = ImportDialect | 'mermaid';
type ExportFormat = ExportDialect | 'mermaid' | 'json';

const IMPORT_GROUPS: { label: string; formats: { id: ImportFormat; label: string }[] }[] = [
  {
    label: 'SQL',
    formats: [
      { id: 'postgres', label: 'PostgreSQL' },
      { id: 'mysql', label: 'MySQL' },
      { id: 'mssql', label: 'SQL Server' },
      { id: 'snowflake', label: 'Snowflake' },
      { id: 'sqlite', label: 'SQLite' },
    ],
  },
  { label: 'Diagram', formats: [{ id: 'mermaid', label: 'Mermaid erDiagram' }] },
];

export const EXPORT_FORMATS: { id: ExportFormat; label: string; extension: string; type: string }[] = [
  { id: 'postgres', label: 'PostgreSQL SQL', extension: 'sql', type: 'application/sql' },
  { id: 'mysql', label: 'MySQL SQL', extension: 'sql', type: 'application/sql' },
  { id: 'mssql', label: 'SQL Server SQL', extension: 'sql', type: 'application/sql' },
  { id: 'oracle', label: 'Oracle SQL', extension: 'sql', type: 'application/sql' },
  { id: 'mermaid', label: 'Mermaid erDiagram', extension: 'mmd', type: 'text/plain' },
  { id: 'json', label: 'JSON', extension: 'json', type: 'application/json' },
];

const SQL_PLACEHOLDER = 'CREATE TABLE users (\n  id integer PRIMARY KEY\n);';
const MERMAID_PLACEHOLDER = 'erDiagram\n  USERS ||--o{ POSTS : writes';

function ErrorLines({ errors }: { errors: readonly ConversionError[] }) {
  if (errors.length === 0) return null;
  return (
    <div className="db-dialog-errors" role="alert">
      {errors.slice(0, 3).map((error, index) => (
        <pre key={index}>{errorText(error)}</pre>
      ))}
    </div>
  );
}

export function ImportDialog({ onImported, onClose }: { onImported: (text: string) => void; onClose: () => void }) {
  const [format, setFormat] = useState<ImportFormat>('postgres');
  const [text, setText] = useState('');
  const [errors, setErrors] = useState<ConversionError[]>([]);
  const [working, setWorking] = useState(false);
  const mermaid = format === 'mermaid';
  const converter = useSqlConverter();
  const mermaidImport = useCoreAction((core, source: string) => dbDiagramCore(core).importMermaid(source), {
    failureLog: 'Failed to import the erDiagram',
  });

  const importFromMermaid = async (source: string): Promise<Conversion> => {
    const outcome = await mermaidImport.run(source);
    return outcome.ok ? outcome.value : { errors: [{ message: CORE_UNAVAILABLE, line: 0, column: 0 }] };
  };

  const run = async () => {
    setWorking(true);
    const result: Conversion = mermaid ? await importFromMermaid(text) : await converter.importSql(text, format);
    setWorking(false);
    if (result.errors) {
      setErrors(result.errors);
      return;
    }
    onImported(result.text);
  };

  return (
    <ToolDialog title="Import" onClose={onClose} wide>
      <div className="db-dialog-body">
        <select
          className="toolbar-field"
          aria-label="Import format"
          value={format}
          onChange={(event) => {
            setFormat(event.target.value as ImportFormat);
            setErrors([]);
          }}
        >
          {IMPORT_GROUPS.map((group) => (
            <optgroup key={group.label} label={group.label}>
              {group.formats.map((choice) => (
                <option key={choice.id} value={choice.id}>
                  {choice.label}
                </option>
              ))}
            </optgroup>
          ))}
        </select>
        <textarea
          className="db-dialog-text"
          aria-label={mermaid ? 'Mermaid' : 'SQL'}
          wrap="off"
          spellCheck={false}
          placeholder={mermaid ? MERMAID_PLACEHOLDER : SQL_PLACEHOLDER}
          value={text}
          onChange={(event) => setText(event.target.value)}
        />
        <ErrorLines errors={errors} />
        <p className="db-dialog-note">The import replaces the current DBML.</p>
        <div className="db-dialog-actions">
          <button type="button" className="db-primary" disabled={text.trim() === '' || working} onClick={() => void run()}>
            {working ? 'Importing…' : 'Import'}
          </button>
        </div>
      </div>
    </ToolDialog>
  );
}

export function ExportDialog({ schemaText, model, positions, onClose }: {
  schemaText: string;
  model: SchemaModel;
  positions: Positions;
  onClose: () => void;
}) {
  const [format, setFormat] = useState<ExportFormat>('postgres');
  const [result, setResult] = useState<{ key: string; conversion: Conversion } | null>(null);
  const [saveError, setSaveError] = useState<string | null>(null);
  const key = `${format}\n${schemaText}`;
  const converter = useSqlConverter();

  useEffect(() => {
    let current = true;
    if (format === 'mermaid' || format === 'json') {
      setResult({ key, conversion: { text: format === 'mermaid' ? toMermaid(model) : toJson(model, positions) } });
      return;
    }
    void converter.exportSchema(schemaText, format).then((conversion) => {
      if (current) setResult({ key, conversion });
    });
    return () => {
      current = false;
    };
  }, [key, format, schemaText, model, positions, converter]);

  const shown = result?.key === key ? result.conversion : null;
  const text = shown?.text ?? '';
  const choice = EXPORT_FORMATS.find((entry) => entry.id === format)!;

  const save = async () => {
    setSaveError(null);
    try {
      await saveBlob(new Blob([text], { type: choice.type }), `schema.${choice.extension}`);
    } catch (error) {
      console.error('Failed to save the export', error);
      setSaveError('Could not save the file. Copy the text instead.');
    }
  };

  const error = shown?.errors ? errorText(shown.errors[0]) : saveError;
  return (
    <ToolDialog title="Export" onClose={onClose} wide>
      <div className="db-dialog-body">
        <select className="toolbar-field" aria-label="Export format" value={format} onChange={(event) => setFormat(event.target.value as ExportFormat)}>
          {EXPORT_FORMATS.map((entry) => (
            <option key={entry.id} value={entry.id}>
              {entry.label}
            </option>
          ))}
        </select>
        <textarea className="db-dialog-text" aria-label="Exported text" readOnly wrap="off" value={text} />
        {error && (
          <p className="db-dialog-error" role="alert">
            {error}
          </p>
        )}
        <div className="db-dialog-actions">
          {text === '' ? (
            <button type="button" disabled>
              Copy
            </button>
          ) : (
            <CopyButton value={text} />
          )}
          <button type="button" className="db-primary" disabled={text === ''} onClick={() => void save()}>
            Save .{choice.extension}
          </button>
        </div>
      </div>
    </ToolDialog>
  );
}
