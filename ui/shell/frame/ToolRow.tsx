import { Star } from 'lucide-react';
import type { Tool } from '../catalog/catalog';
import { Tip } from './Tip';

interface ToolRowProps {
  tool: Tool;
  active: boolean;
  favorite: boolean;
  onOpen: (tool: Tool) => void;
  onToggleFavorite: (id: string) => void;
}

/** One tool in the sidebar: opens on click; the star toggles the favorite. */
export function ToolRow({ tool, active, favorite, onOpen, onToggleFavorite }: ToolRowProps) {
  const Icon = tool.icon;
  return (
    <li className="tool-row" data-active={active || undefined} data-favorite={favorite || undefined}>
      <button
        type="button"
        className="tool-row-open"
        aria-current={active ? 'page' : undefined}
        onClick={() => onOpen(tool)}
      >
        <Icon size={16} aria-hidden="true" className="tool-row-icon" />
        <span className="tool-row-name">{tool.name}</span>
      </button>
      <Tip text={favorite ? 'Remove from favorites' : 'Add to favorites'} side="right">
        <button
          type="button"
          className="tool-row-star"
          aria-label={`Favorite ${tool.name}`}
          aria-pressed={favorite}
          onClick={() => onToggleFavorite(tool.id)}
        >
          <Star size={14} aria-hidden="true" fill={favorite ? 'currentColor' : 'none'} />
        </button>
      </Tip>
    </li>
  );
}
