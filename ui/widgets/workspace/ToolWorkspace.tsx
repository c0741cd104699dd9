import { Columns2, Rows2, ShieldCheck } from 'lucide-react';
import { useId, useState, type ReactNode } from 'react';
import { Group, Panel, Separator } from 'react-resizable-panels';
import { useFileDrop } from '../files/useFileDrop';
import { Segmented, type SegmentedChoice } from '../segmented/Segmented';
import { readResultLayout, writeResultLayout, type ResultLayout } from './resultLayout';
import './workspace.css';
import './toolbarField.css';

export interface ToolWorkspaceProps {
  /** The tool's catalog id; keys the stored result layout. */
  id: string;
  /** The storage key of the result layout, for a tool that keeps an older key than its id gives. */
  layoutStorageKey?: string;
  toolbar?: ReactNode;
  secondaryToolbar?: ReactNode;
  /** Between the bars and the panes: a notice banner or an options strip. */
  notice?: ReactNode;
  /** The input pane. */
  first?: ReactNode;
  /** The result pane. */
  second?: ReactNode;
  /** The left part of the status bar. */
  status?: ReactNode;
  /** Under the panes, normally a `ToolFaq`. */
  help?: ReactNode;
  /** Files dropped anywhere on the workspace; while files are dragged over it, it marks itself as dragging. */
  onFileDrop?: (files: File[]) => void;
}

const LAYOUTS: readonly SegmentedChoice<ResultLayout>[] = [
  { value: 'side', label: 'Side', icon: <Columns2 size={14} aria-hidden="true" /> },
  { value: 'below', label: 'Below', icon: <Rows2 size={14} aria-hidden="true" /> },
];

/** The frame of an editor-panel tool: bars, the resizable input/result split, help and status. */
export function ToolWorkspace({
  id,
  layoutStorageKey,
  toolbar,
  secondaryToolbar,
  notice,
  first,
  second,
  status,
  help,
  onFileDrop,
}: ToolWorkspaceProps) {
  const [layout, setLayout] = useState<ResultLayout>(() => readResultLayout(id, layoutStorageKey));
  const { dragging, dropHandlers } = useFileDrop(onFileDrop);
  // Panel ids become element ids; several workspaces can be on the page at once.
  const splitId = useId();

  const choose = (next: ResultLayout) => {
    writeResultLayout(id, next, layoutStorageKey);
    setLayout(next);
  };

  return (
    <div className="workspace" data-layout={layout} data-dragging={dragging || undefined} {...dropHandlers}>
      <div className="workspace-topbar">
        <div className="workspace-toolbar">
          {toolbar}
        </div>
        <Segmented label="Result layout" choices={LAYOUTS} value={layout} onChange={choose} />
      </div>
      {secondaryToolbar && <div className="workspace-secondary">{secondaryToolbar}</div>}
      {notice}
      <div className="workspace-split-area">
        {second === undefined ? (
          <div className="workspace-single">{first}</div>
        ) : (
          // Keyed by the layout so that a switch rebuilds the split at 50/50.
          <Group key={layout} className="workspace-split" orientation={layout === 'side' ? 'horizontal' : 'vertical'}>
            <Panel id={`${splitId}input`} className="workspace-pane" defaultSize="50%" minSize="20%">
              {first}
            </Panel>
            <Separator className="workspace-separator" aria-label="Resize input and result" />
            <Panel id={`${splitId}result`} className="workspace-pane" defaultSize="50%" minSize="20%">
              {second}
            </Panel>
          </Group>
        )}
      </div>
      {help && <div className="workspace-help">{help}</div>}
      <div className="workspace-status" role="status" aria-live="polite">
        <div className="workspace-status-tool">{status}</div>
        <div className="workspace-status-fixed">
          <span>UTF-8</span>
          <span className="workspace-local">
            <ShieldCheck size={12} aria-hidden="true" />
            Local processing
          </span>
        </div>
      </div>
    </div>
  );
}
