import { ArrowRight, Search } from 'lucide-react';
import { catalog, type Tool } from '../catalog/catalog';

export const QUICK_ACCESS_COUNT = 6;

/** The first catalog tools that are neither recent nor favorite. */
export function quickAccessTools(recents: readonly Tool[], favorites: readonly Tool[]): Tool[] {
  const taken = new Set([...recents, ...favorites].map((tool) => tool.id));
  return catalog.filter((tool) => !taken.has(tool.id)).slice(0, QUICK_ACCESS_COUNT);
}

export interface HomePageProps {
  recents: readonly Tool[];
  favorites: readonly Tool[];
  mac: boolean;
  paletteShortcut: string;
  onOpenPalette: () => void;
  onOpenTool: (tool: Tool) => void;
}

export function HomePage({ recents, favorites, mac, paletteShortcut, onOpenPalette, onOpenTool }: HomePageProps) {
  const sections: [string, readonly Tool[]][] = [
    ['Recently Used', recents],
    ['Favorites', favorites],
    ['Quick Access', quickAccessTools(recents, favorites)],
  ];
  return (
    <div className="home">
      <div className="home-column">
        <h1 className="home-title">Your workspace</h1>
        <p className="home-lead">Open a tool, or search with the command palette.</p>
        <button type="button" className="home-search" onClick={onOpenPalette}>
          <Search size={16} aria-hidden="true" />
          <span className="home-search-text">Find a tool…</span>
          <kbd className="home-search-key">{paletteShortcut}</kbd>
        </button>
        <p className="home-hint">
          {`Or paste a JWT, JSON, a URL, a timestamp, or other text here with ${mac ? '⌘V' : 'Ctrl+V'} to find the right tool.`}
        </p>
        {sections.map(([title, tools]) =>
          tools.length === 0 ? null : (
            <section key={title} className="home-section" aria-labelledby={`home-${title.replace(/\s+/g, '-').toLowerCase()}`}>
              <h2 id={`home-${title.replace(/\s+/g, '-').toLowerCase()}`} className="home-heading">
                {title}
              </h2>
              <ul className="home-grid">
                {tools.map((tool) => (
                  <li key={tool.id}>
                    <button type="button" className="home-row" onClick={() => onOpenTool(tool)}>
                      <tool.icon size={16} aria-hidden="true" className="home-row-icon" />
                      <span className="home-row-name">{tool.name}</span>
                      <ArrowRight size={14} aria-hidden="true" className="home-row-arrow" />
                    </button>
                  </li>
                ))}
              </ul>
            </section>
          ),
        )}
      </div>
    </div>
  );
}
