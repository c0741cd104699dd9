import { Files } from 'lucide-react';
import { useRef, useState } from 'react';
import { EditorPane, EmptyState, FormMessage, ToolbarTextButton } from '../../widgets';
import type { PageEntry, Source } from './pageModel';
import { PageTile } from './PageTile';

export interface PagesPaneProps {
  pages: readonly PageEntry[];
  sources: readonly Source[];
  selected: ReadonlySet<string>;
  thumbnail: (page: PageEntry) => string | undefined;
  disabled: boolean;
  range: string;
  rangeError: string | null;
  onRangeChange: (text: string) => void;
  onRangeApply: () => void;
  onToggle: (id: string) => void;
  onMove: (from: number, to: number) => void;
  onRotate: (ids: ReadonlySet<string>, degrees: number) => void;
  onDelete: (ids: ReadonlySet<string>) => void;
  onSelectAll: () => void;
  onClearSelection: () => void;
}

function tileName(position: number, page: PageEntry, source: Source | undefined): string {
  const name = `Page ${position}: ${source?.name ?? ''}`;
  return source?.kind === 'pdf' ? `${name}, page ${page.pageIndex + 1}` : name;
}

/** Every page of the new document, in order, with the Select form and the selection's actions. */
export function PagesPane(props: PagesPaneProps) {
  const { pages, sources, selected, disabled } = props;
  // The state marks the dragged tile; the ref is what a drop reads, whatever render its tile kept.
  const [dragged, setDragged] = useState<number | null>(null);
  const draggedRef = useRef<number | null>(null);
  // Tiles keep the handlers of their last render; they read whether dragging is allowed here.
  const disabledRef = useRef(disabled);
  disabledRef.current = disabled;
  const drag = (index: number | null) => {
    draggedRef.current = index;
    setDragged(index);
  };
  const actions =
    pages.length === 0 ? undefined : selected.size > 0 ? (
      <>
        <ToolbarTextButton disabled={disabled} onClick={() => props.onRotate(selected, 90)}>
          Rotate
        </ToolbarTextButton>
        <ToolbarTextButton disabled={disabled} onClick={() => props.onDelete(selected)}>
          Delete
        </ToolbarTextButton>
        <ToolbarTextButton disabled={disabled} onClick={props.onClearSelection}>
          Clear selection
        </ToolbarTextButton>
      </>
    ) : (
      <ToolbarTextButton disabled={disabled} onClick={props.onSelectAll}>
        Select all
      </ToolbarTextButton>
    );
  return (
    <EditorPane title="Pages" actions={actions}>
      {pages.length === 0 ? (
        <EmptyState icon={Files} title="Pages appear here" hint="Every page of the new document, in order. Reorder, rotate, delete, or select pages here." />
      ) : (
        <div className="pdf-pages">
          <form
            className="pdf-select"
            onSubmit={(event) => {
              event.preventDefault();
              props.onRangeApply();
            }}
          >
            <label htmlFor="pdf-tools-select">Select</label>
            <input
              id="pdf-tools-select"
              className="toolbar-field"
              placeholder="1-3, 5, 8-"
              value={props.range}
              disabled={disabled}
              aria-invalid={props.rangeError ? true : undefined}
              onChange={(event) => props.onRangeChange(event.target.value)}
            />
          </form>
          {props.rangeError && <FormMessage tone="error">{props.rangeError}</FormMessage>}
          {/* One disabled fieldset turns off every tile's buttons while a save runs: a long
              document's tiles are not drawn again when it starts and ends. */}
          <fieldset className="pdf-grid-fields" disabled={disabled}>
          <ol className="pdf-grid" aria-label="Pages">
            {pages.map((page, index) => (
              <PageTile
                key={page.id}
                position={index + 1}
                count={pages.length}
                name={tileName(index + 1, page, sources.find((source) => source.id === page.sourceId))}
                thumbnail={props.thumbnail(page)}
                rotation={page.rotation}
                selected={selected.has(page.id)}
                dragging={dragged === index}
                onToggle={() => props.onToggle(page.id)}
                onMove={(to) => props.onMove(index, to)}
                onRotate={(degrees) => props.onRotate(new Set([page.id]), degrees)}
                onDelete={() => props.onDelete(new Set([page.id]))}
                onDragStart={() => {
                  if (disabledRef.current) return false;
                  drag(index);
                  return true;
                }}
                onDragEnd={() => drag(null)}
                onDropHere={() => {
                  if (draggedRef.current !== null) props.onMove(draggedRef.current, index);
                  drag(null);
                }}
              />
            ))}
          </ol>
          </fieldset>
        </div>
      )}
    </EditorPane>
  );
}
