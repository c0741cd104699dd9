import { ArrowLeft, ArrowRight, LoaderCircle, RotateCcw, RotateCw, Trash2 } from 'lucide-react';
import { memo, type DragEvent } from 'react';

export interface PageTileProps {
  position: number;
  count: number;
  name: string;
  thumbnail: string | undefined;
  rotation: number;
  selected: boolean;
  dragging: boolean;
  onToggle: () => void;
  onMove: (to: number) => void;
  onRotate: (degrees: number) => void;
  onDelete: () => void;
  /** False when pages cannot be moved now. */
  onDragStart: () => boolean;
  onDragEnd: () => void;
  onDropHere: () => void;
}

// A long document re-renders on every thumbnail that arrives; only the tiles whose
// shown data changed are drawn again (the handlers act on the same page either way).
const sameData = (a: PageTileProps, b: PageTileProps) =>
  a.position === b.position &&
  a.count === b.count &&
  a.name === b.name &&
  a.thumbnail === b.thumbnail &&
  a.rotation === b.rotation &&
  a.selected === b.selected &&
  a.dragging === b.dragging;

/** One page of the new document: its thumbnail, position and buttons (disabled by the grid's fieldset). */
export const PageTile = memo(function PageTile(props: PageTileProps) {
  const { position, count, name, thumbnail, rotation, selected, dragging } = props;
  const page = `Page ${position}`;
  const acceptDrop = (event: DragEvent<HTMLElement>) => {
    if (!event.dataTransfer.types.includes('application/x-brambix-page')) return;
    event.preventDefault();
    event.dataTransfer.dropEffect = 'move';
  };
  return (
    <li
      className="pdf-tile"
      aria-label={name}
      data-selected={selected || undefined}
      data-dragging={dragging || undefined}
      draggable
      onDragStart={(event) => {
        if (!props.onDragStart()) {
          event.preventDefault();
          return;
        }
        event.dataTransfer.setData('application/x-brambix-page', String(position));
        event.dataTransfer.effectAllowed = 'move';
      }}
      onDragEnd={props.onDragEnd}
      onDragOver={acceptDrop}
      onDrop={(event) => {
        acceptDrop(event);
        props.onDropHere();
      }}
    >
      <button type="button" className="pdf-tile-thumb" aria-label={name} aria-pressed={selected} onClick={props.onToggle}>
        {thumbnail ? (
          <img
            src={thumbnail}
            alt=""
            draggable={false}
            data-sideways={rotation % 180 === 90 || undefined}
            style={{ transform: rotation ? `rotate(${rotation}deg)` : undefined }}
          />
        ) : (
          <LoaderCircle className="pdf-spinner" size={20} aria-hidden="true" />
        )}
      </button>
      <div className="pdf-tile-bar">
        <span className="pdf-tile-number">{position}</span>
        <TileButton label={`Move ${page} earlier`} icon={ArrowLeft} disabled={position === 1} onClick={() => props.onMove(position - 2)} />
        <TileButton label={`Move ${page} later`} icon={ArrowRight} disabled={position === count} onClick={() => props.onMove(position)} />
        <TileButton label={`Rotate ${page} left`} icon={RotateCcw} onClick={() => props.onRotate(-90)} />
        <TileButton label={`Rotate ${page} right`} icon={RotateCw} onClick={() => props.onRotate(90)} />
        <TileButton label={`Delete ${page}`} icon={Trash2} onClick={props.onDelete} />
      </div>
    </li>
  );
}, sameData);

function TileButton({ label, icon: Icon, disabled = false, onClick }: { label: string; icon: typeof Trash2; disabled?: boolean; onClick: () => void }) {
  return (
    <button type="button" className="pdf-icon-button" aria-label={label} title={label} disabled={disabled} onClick={onClick}>
      <Icon size={14} aria-hidden="true" />
    </button>
  );
}
