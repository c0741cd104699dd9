import { X } from 'lucide-react';
import { CommitField } from '../../../widgets';
import type { FlowEdge, FlowNode, Head, LineStyle, ShapeId } from '../mermaidRendererCore';
import { HEADS, LINES, OFFERED_SHAPES, SHAPE_LABELS } from './shapeChoices';

function Choice<T extends string>({ label, value, choices, onChange }: {
  label: string;
  value: T;
  choices: readonly { value: T; label: string }[];
  onChange: (value: T) => void;
}) {
  return (
    <label className="flow-field">
      <span>{label}</span>
      <select className="toolbar-field" value={value} onChange={(event) => onChange(event.target.value as T)}>
        {choices.map((choice) => (
          <option key={choice.value} value={choice.value}>
            {choice.label}
          </option>
        ))}
      </select>
    </label>
  );
}

function Frame({ title, onClose, children }: { title: string; onClose: () => void; children: React.ReactNode }) {
  return (
    <section className="flow-inspector" aria-label={title}>
      <header>
        <h3>{title}</h3>
        <button type="button" className="flow-icon-button" aria-label="Close the inspector" onClick={onClose}>
          <X size={14} aria-hidden="true" />
        </button>
      </header>
      {children}
    </section>
  );
}

const SHAPE_CHOICES = (current: ShapeId) =>
  (OFFERED_SHAPES.includes(current) ? OFFERED_SHAPES : [current, ...OFFERED_SHAPES]).map((shape) => ({
    value: shape,
    label: SHAPE_LABELS[shape],
  }));

export function NodeInspector({ node, onChange, onAddLinked, onDelete, onClose }: {
  node: FlowNode;
  onChange: (change: { label?: string; shape?: ShapeId }) => void;
  onAddLinked: () => void;
  onDelete: () => void;
  onClose: () => void;
}) {
  return (
    <Frame title={`Node ${node.id}`} onClose={onClose}>
      <CommitField className="flow-field" label="Label" value={node.label} onCommit={(label) => onChange({ label })} />
      <Choice label="Shape" value={node.shape} choices={SHAPE_CHOICES(node.shape)} onChange={(shape) => onChange({ shape })} />
      <div className="flow-inspector-actions">
        <button type="button" onClick={onAddLinked}>
          Add linked node
        </button>
        <button type="button" className="flow-danger" onClick={onDelete}>
          Delete node
        </button>
      </div>
    </Frame>
  );
}

export function EdgeInspector({ edge, onChange, onDelete, onClose }: {
  edge: FlowEdge;
  onChange: (change: { label?: string; line?: LineStyle; head?: Head; both?: boolean }) => void;
  onDelete: () => void;
  onClose: () => void;
}) {
  return (
    <Frame title={`${edge.from} to ${edge.to}`} onClose={onClose}>
      <CommitField className="flow-field" label="Label" value={edge.label} onCommit={(label) => onChange({ label })} />
      <Choice label="Line" value={edge.line} choices={LINES} onChange={(line) => onChange({ line })} />
      <Choice label="Head" value={edge.head} choices={HEADS} onChange={(head) => onChange({ head })} />
      <label className="flow-check">
        <input type="checkbox" checked={edge.both} disabled={edge.head === 'none'} onChange={(event) => onChange({ both: event.target.checked })} />
        Both ends
      </label>
      <div className="flow-inspector-actions">
        <button type="button" className="flow-danger" onClick={onDelete}>
          Delete link
        </button>
      </div>
    </Frame>
  );
}
