import { Handle, Position, type Node, type NodeProps } from '@xyflow/react';
import { KeyRound } from 'lucide-react';
import { HEADER, ROW } from '../model/geometry';
import type { SchemaTable } from '../model/schemaModel';
import type { DiagramColors } from './themes';

export type TableNodeData = {
  table: SchemaTable;
  foreignKeys: ReadonlySet<string>;
  width: number;
  colors: DiagramColors;
  selectedColumn: string | null;
};
export type TableFlowNode = Node<TableNodeData, 'table'>;

export const handleId = (row: number, side: 'left' | 'right') => `${row}:${side}`;
export const rowOfHandle = (id: string | null | undefined) => Number((id ?? '0').split(':')[0]);

export function TableNode({ data, selected }: NodeProps<TableFlowNode>) {
  const { table, colors, width } = data;
  const header = table.color ?? colors.header;
  return (
    <div
      className={`db-table${selected ? ' db-table-selected' : ''}`}
      style={{ width, background: colors.table, borderColor: colors.border, color: colors.text }}
    >
      <div className="db-table-header" style={{ height: HEADER, background: header, color: colors.headerText }} title={table.note ?? undefined}>
        {table.schema && <span className="db-table-schema">{table.schema}.</span>}
        <span className="db-table-name">{table.name}</span>
      </div>
      {table.columns.map((column, index) => (
        <div
          key={column.name}
          data-column={column.name}
          className={`db-column${data.selectedColumn === column.name ? ' db-column-selected' : ''}`}
          style={{ height: ROW, borderTopColor: index > 0 ? colors.border : 'transparent' }}
          title={column.note ?? undefined}
        >
          <span className="db-column-key">{column.pk && <KeyRound size={12} aria-label="Primary key" />}</span>
          <span className={`db-column-name${column.pk ? ' db-column-pk' : ''}`}>
            {column.name}
            {column.notNull && !column.pk && <span aria-label="not null"> *</span>}
          </span>
          <span className="db-column-type" style={{ color: colors.muted }}>
            {column.type}
          </span>
          {data.foreignKeys.has(column.name) && (
            <span className="db-column-fk" style={{ color: colors.muted }}>
              FK
            </span>
          )}
          <Handle id={handleId(index, 'left')} type="source" position={Position.Left} className="db-handle" title="Drag to a column to add a reference" />
          <Handle id={handleId(index, 'right')} type="source" position={Position.Right} className="db-handle" title="Drag to a column to add a reference" />
        </div>
      ))}
    </div>
  );
}
