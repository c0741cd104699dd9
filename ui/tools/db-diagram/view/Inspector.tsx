import { X } from 'lucide-react';
import { useState, type ReactNode } from 'react';
import { CommitField } from '../../../widgets';
import { endpointText, type Flag } from '../model/edits';
import type { SchemaColumn, SchemaRef, SchemaTable } from '../model/schemaModel';
import { SWATCHES } from './themes';

function Frame({ title, onClose, children }: { title: string; onClose: () => void; children: ReactNode }) {
  return (
    <section className="db-inspector" aria-label={title}>
      <header>
        <h3>{title}</h3>
        <button type="button" className="db-icon-button" aria-label="Close the inspector" onClick={onClose}>
          <X size={14} aria-hidden="true" />
        </button>
      </header>
      {children}
    </section>
  );
}

export function TableInspector(props: {
  table: SchemaTable;
  onRename: (name: string) => void;
  onColor: (color: string | null) => void;
  onAddColumn: (name: string, type: string) => void;
  onDelete: () => void;
  onClose: () => void;
}) {
  const { table } = props;
  const [name, setName] = useState('');
  const [type, setType] = useState('varchar');
  return (
    <Frame title="Table" onClose={props.onClose}>
      <CommitField className="db-field" label="Name" value={table.name} onCommit={props.onRename} />
      <div className="db-field">
        <span>Header color</span>
        <div className="db-swatches">
          {SWATCHES.map((color) => (
            <button
              key={color}
              type="button"
              className={`db-swatch${table.color === color ? ' db-swatch-current' : ''}`}
              style={{ background: color }}
              aria-label={color}
              aria-pressed={table.color === color}
              onClick={() => props.onColor(color)}
            />
          ))}
          <button type="button" className="db-small-button" onClick={() => props.onColor(null)}>
            Clear
          </button>
        </div>
      </div>
      <form
        className="db-add-column"
        aria-label="Add a column"
        onSubmit={(event) => {
          event.preventDefault();
          props.onAddColumn(name, type);
          setName('');
        }}
      >
        <span className="db-form-title">Add a column</span>
        <input className="toolbar-field" aria-label="New column name" placeholder="column_name" value={name} onChange={(event) => setName(event.target.value)} />
        <input className="toolbar-field" aria-label="New column type" value={type} onChange={(event) => setType(event.target.value)} />
        <button type="submit">Add column</button>
      </form>
      <div className="db-inspector-actions">
        <button type="button" className="db-danger" onClick={props.onDelete}>
          Delete table
        </button>
      </div>
    </Frame>
  );
}

export function ColumnInspector(props: {
  table: SchemaTable;
  column: SchemaColumn;
  onBack: () => void;
  onRename: (name: string) => void;
  onType: (type: string) => void;
  onFlag: (flag: Flag, on: boolean) => void;
  onDelete: () => void;
  onClose: () => void;
}) {
  const { table, column } = props;
  const flags: [Flag, string, boolean][] = [
    ['pk', 'Primary key', column.pk],
    ['not null', 'Not null', column.notNull],
    ['unique', 'Unique', column.unique],
  ];
  return (
    <Frame title="Column" onClose={props.onClose}>
      <button type="button" className="db-link-button" onClick={props.onBack}>
        Back to table {table.id}
      </button>
      {column.partial ? (
        <p className="db-partial-note">
          {column.name} comes from TablePartial {column.partial}. Change it in the DBML.
        </p>
      ) : (
        <>
          <CommitField className="db-field" label="Name" value={column.name} onCommit={props.onRename} />
          <CommitField className="db-field" label="Type" value={column.type} onCommit={props.onType} />
          {flags.map(([flag, label, on]) => (
            <label key={flag} className="db-check">
              <input type="checkbox" checked={on} onChange={(event) => props.onFlag(flag, event.target.checked)} />
              {label}
            </label>
          ))}
          <div className="db-inspector-actions">
            <button type="button" className="db-danger" onClick={props.onDelete}>
              Delete column
            </button>
          </div>
        </>
      )}
    </Frame>
  );
}

export function RefInspector({ reference, onDelete, onClose }: { reference: SchemaRef; onDelete: () => void; onClose: () => void }) {
  return (
    <Frame title="Reference" onClose={onClose}>
      <p className="db-endpoints">
        {reference.from.table}.{endpointText(reference.from.columns)} → {reference.to.table}.{endpointText(reference.to.columns)}
      </p>
      {reference.onDelete && <p>On delete: {reference.onDelete}</p>}
      {reference.onUpdate && <p>On update: {reference.onUpdate}</p>}
      <div className="db-inspector-actions">
        <button type="button" className="db-danger" onClick={onDelete}>
          Delete reference
        </button>
      </div>
    </Frame>
  );
}
