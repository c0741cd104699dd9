import { ChevronRight, House, Star, X } from 'lucide-react';
import type { ReactNode } from 'react';
import { catalog, categoryGroups, type Tool } from '../catalog/catalog';
import { MAX_FAVORITES } from '../preferences';
import { BrandMark } from './BrandMark';
import { filterTools } from './sidebarFilter';
import { Tip } from './Tip';
import { ToolRow } from './ToolRow';

export interface SidebarProps {
  open: boolean;
  /** Narrow window: the sidebar floats over the content and can be closed from its brand strip. */
  floating: boolean;
  mac: boolean;
  filter: string;
  onFilterChange: (text: string) => void;
  expanded: ReadonlySet<string>;
  onToggleCategory: (category: string) => void;
  activeId: string | null;
  favorites: readonly Tool[];
  onOpenTool: (tool: Tool | null) => void;
  onToggleFavorite: (id: string) => void;
  onOpenPalette: () => void;
  paletteShortcut: string;
  onClose: () => void;
  footer: ReactNode;
}

export function Sidebar(props: SidebarProps) {
  const { open, floating, mac, filter, onFilterChange, paletteShortcut, onOpenPalette } = props;
  return (
    <aside
      className="sidebar"
      data-open={open || undefined}
      data-floating={floating || undefined}
      aria-label="Sidebar"
      aria-hidden={open ? undefined : true}
      inert={!open}
    >
      <div className="sidebar-inner">
        <div className="sidebar-brand drag-region" data-drag-region data-mac={mac || undefined}>
          <BrandMark />
          <span className="sidebar-brand-name">Brambix</span>
          {floating && (
            <button type="button" className="icon-button no-drag sidebar-close" aria-label="Close sidebar" onClick={props.onClose}>
              <X size={16} aria-hidden="true" />
            </button>
          )}
        </div>

        <div className="sidebar-filter">
          <input
            type="text"
            className="sidebar-filter-input"
            placeholder="Search..."
            aria-label="Filter tools"
            value={filter}
            spellCheck={false}
            autoComplete="off"
            onChange={(event) => onFilterChange(event.target.value)}
            onKeyDown={(event) => {
              if (event.key === 'Escape' && filter) {
                event.preventDefault();
                event.stopPropagation();
                onFilterChange('');
              }
            }}
          />
          <Tip text="Open command palette">
            <button
              type="button"
              className="sidebar-filter-hint"
              // The name holds the visible shortcut as it reads, so speech control can say it.
              aria-label={`Open command palette, ${paletteShortcut}`}
              onClick={onOpenPalette}
            >
              {paletteShortcut}
            </button>
          </Tip>
        </div>

        <nav className="sidebar-nav" aria-label="Tools">
          <button
            type="button"
            id="workspace-home"
            className="sidebar-home"
            aria-current={props.activeId === null ? 'page' : undefined}
            onClick={() => props.onOpenTool(null)}
          >
            <House size={16} aria-hidden="true" />
            <span>Home</span>
          </button>
          <FavoriteList {...props} />
          {filter.trim() ? <FilterResults {...props} /> : <CategoryGroups {...props} />}
        </nav>

        <footer className="sidebar-footer">{props.footer}</footer>
      </div>
    </aside>
  );
}

function rowsFor(tools: readonly Tool[], props: SidebarProps) {
  const favoriteIds = new Set(props.favorites.map((tool) => tool.id));
  return tools.map((tool) => (
    <ToolRow
      key={tool.id}
      tool={tool}
      active={tool.id === props.activeId}
      favorite={favoriteIds.has(tool.id)}
      onOpen={props.onOpenTool}
      onToggleFavorite={props.onToggleFavorite}
    />
  ));
}

function FavoriteList(props: SidebarProps) {
  const count = props.favorites.length;
  if (count === 0) return null;
  return (
    <section className="sidebar-section" aria-labelledby="sidebar-favorites-heading">
      <h2 id="sidebar-favorites-heading" className="sidebar-heading">
        <Star size={12} aria-hidden="true" className="sidebar-heading-star" />
        <span>Favorites</span>
        <span className="sidebar-counter">
          <span aria-hidden="true">{`${count}/${MAX_FAVORITES}`}</span>
          <span className="visually-hidden">{`${count} of ${MAX_FAVORITES} favorites`}</span>
        </span>
      </h2>
      <ul className="tool-list">{rowsFor(props.favorites, props)}</ul>
    </section>
  );
}

function FilterResults(props: SidebarProps) {
  const matches = filterTools(catalog, props.filter);
  if (matches.length === 0) {
    return (
      <div className="sidebar-empty">
        <p>{`No tools match “${props.filter.trim()}”.`}</p>
        <button type="button" className="link-button" onClick={props.onOpenPalette}>
          Search in the command palette
        </button>
      </div>
    );
  }
  return (
    <ul className="tool-list" aria-label="Matching tools">
      {rowsFor(matches, props)}
    </ul>
  );
}

function CategoryGroups(props: SidebarProps) {
  return (
    <div className="sidebar-groups">
      {categoryGroups.map((group) => {
        const expanded = props.expanded.has(group.category);
        return (
          <section key={group.category} className="sidebar-group">
            <button
              type="button"
              className="sidebar-group-header"
              aria-expanded={expanded}
              onClick={() => props.onToggleCategory(group.category)}
            >
              <ChevronRight size={14} aria-hidden="true" className="sidebar-chevron" data-expanded={expanded || undefined} />
              <span>{group.category}</span>
            </button>
            {expanded && <ul className="tool-list">{rowsFor(group.tools, props)}</ul>}
          </section>
        );
      })}
    </div>
  );
}
