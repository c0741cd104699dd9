import { ReactFlowProvider } from '@xyflow/react';
import { memo } from 'react';
import '@xyflow/react/dist/style.css';
import { EditorPane, EmptyState, ToolbarTextButton } from '../../../widgets';
import type { Edit, EditResult } from '../model/edits';
import type { Point, Positions } from '../model/layoutComment';
import type { SchemaModel, SchemaRef } from '../model/schemaModel';
import { DiagramCanvas, type Selection } from './DiagramCanvas';
import { ColumnInspector, RefInspector, TableInspector } from './Inspector';
import type { DiagramColors } from './themes';

export interface DiagramPaneProps {
  model: SchemaModel;
  positions: Positions;
  colors: DiagramColors;
  dimmed: boolean;
  selection: Selection;
  focus: string | null;
  onSelect: (selection: Selection) => void;
  onMove: (id: string, point: Point) => void;
  onEdit: (edit: Edit) => EditResult | null;
  actions: PaneActions;
}

export interface PaneActions {
  onAddTable: () => void;
  onAutoLayout: () => void;
  onDeleteTable: (id: string) => void;
  onDeleteRef: (ref: SchemaRef) => void;
  onSaveSvg: () => void;
  onSavePng: () => void;
}

// Memoised: typing in the text changes none of its props until the text is read again.
export const DiagramPane = memo(function DiagramPane(props: DiagramPaneProps) {
  const { model, selection, onSelect, onEdit } = props;
  const actions = props.actions;
  const empty = model.tables.length === 0;

  const table = selection && selection.kind !== 'ref' ? model.tables.find((candidate) => candidate.id === selection.table) : undefined;
  const column = selection?.kind === 'column' ? table?.columns.find((candidate) => candidate.name === selection.column) : undefined;
  const reference = selection?.kind === 'ref' ? model.refs[selection.index] : undefined;
  const close = () => onSelect(null);

  const renameTable = (name: string) => {
    if (!table) return;
    const result = onEdit({ kind: 'rename-table', table: table.id, name });
    if (!result || result.error !== undefined) return;
    const renamed = result.model.tables.find((candidate) => candidate.name === name.trim() && candidate.schema === table.schema);
    if (renamed) onSelect({ kind: 'table', table: renamed.id });
  };
  const renameColumn = (name: string) => {
    if (!table || !column) return;
    if (onEdit({ kind: 'rename-column', table: table.id, column: column.name, name })) onSelect({ kind: 'column', table: table.id, column: name.trim() });
  };

  return (
    <EditorPane title="Diagram" scroll={false}
      actions={
        <>
          <ToolbarTextButton onClick={actions.onAddTable}>Add table</ToolbarTextButton>
          <ToolbarTextButton disabled={empty} onClick={actions.onAutoLayout}>
            Auto-layout
          </ToolbarTextButton>
          <ToolbarTextButton disabled={empty} onClick={actions.onSaveSvg}>
            Save SVG
          </ToolbarTextButton>
          <ToolbarTextButton disabled={empty} onClick={actions.onSavePng}>
            Save PNG
          </ToolbarTextButton>
        </>
      }
    >
      {empty ? (
        <EmptyState title="The diagram appears here" hint="Type DBML on the left, pick a template, or import SQL or Mermaid." />
      ) : (
        <div className="db-stage">
          <ReactFlowProvider>
            <DiagramCanvas
              model={model}
              positions={props.positions}
              colors={props.colors}
              dimmed={props.dimmed}
              selection={selection}
              onSelect={onSelect}
              onMove={props.onMove}
              onConnect={(from, to) => onEdit({ kind: 'add-ref', from, to })}
              focus={props.focus}
            />
          </ReactFlowProvider>
          {table && !column && selection?.kind === 'table' && (
            <TableInspector
              key={table.id}
              table={table}
              onRename={renameTable}
              onColor={(color) => onEdit({ kind: 'set-color', table: table.id, color })}
              onAddColumn={(name, type) => onEdit({ kind: 'add-column', table: table.id, name, type })}
              onDelete={() => actions.onDeleteTable(table.id)}
              onClose={close}
            />
          )}
          {table && column && (
            <ColumnInspector
              key={`${table.id}.${column.name}`}
              table={table}
              column={column}
              onBack={() => onSelect({ kind: 'table', table: table.id })}
              onRename={renameColumn}
              onType={(type) => onEdit({ kind: 'set-type', table: table.id, column: column.name, type })}
              onFlag={(flag, on) => onEdit({ kind: 'set-flag', table: table.id, column: column.name, flag, on })}
              onDelete={() => {
                if (onEdit({ kind: 'delete-column', table: table.id, column: column.name })) onSelect({ kind: 'table', table: table.id });
              }}
              onClose={close}
            />
          )}
          {reference && <RefInspector reference={reference} onDelete={() => actions.onDeleteRef(reference)} onClose={close} />}
        </div>
      )}
    </EditorPane>
  );
});
