import { PanelLeft, Search, Star } from 'lucide-react';
import type { Tool } from '../catalog/catalog';
import { AppearanceButton } from '../theme/AppearanceButton';
import type { Appearance } from '../theme/appearance';
import { TabStrip, type TabStripProps } from './TabStrip';
import { Tip } from './Tip';

export interface TitleBarProps extends TabStripProps {
  mac: boolean;
  sidebarOpen: boolean;
  onToggleSidebar: () => void;
  onOpenPalette: () => void;
  activeTool: Tool | null;
  activeIsFavorite: boolean;
  onToggleFavorite: (id: string) => void;
  appearance: Appearance;
  onSwitchAppearance: (next: Appearance) => void;
}

export function TitleBar(props: TitleBarProps) {
  const { activeTool } = props;
  const favoriteLabel = props.activeIsFavorite ? 'Remove from favorites' : 'Add to favorites';
  return (
    <header
      className="titlebar drag-region"
      data-drag-region
      data-window-buttons={props.mac && !props.sidebarOpen ? true : undefined}
    >
      <Tip text="Toggle sidebar">
        <button
          type="button"
          className="icon-button no-drag"
          aria-label="Toggle sidebar"
          aria-expanded={props.sidebarOpen}
          onClick={props.onToggleSidebar}
        >
          <PanelLeft size={16} aria-hidden="true" />
        </button>
      </Tip>
      <TabStrip
        tabs={props.tabs}
        activeId={props.activeId}
        onOpenTool={props.onOpenTool}
        onCloseTab={props.onCloseTab}
        onOpenMenu={props.onOpenMenu}
      />
      <Tip text="Open a tool">
        <button type="button" className="icon-button no-drag" aria-label="Open a tool" onClick={props.onOpenPalette}>
          <Search size={16} aria-hidden="true" />
        </button>
      </Tip>
      <div className="titlebar-end no-drag">
        {activeTool && (
          <Tip text={favoriteLabel}>
            <button
              type="button"
              className="icon-button titlebar-star"
              aria-label={favoriteLabel}
              data-favorite={props.activeIsFavorite || undefined}
              onClick={() => props.onToggleFavorite(activeTool.id)}
            >
              <Star size={16} aria-hidden="true" fill={props.activeIsFavorite ? 'currentColor' : 'none'} />
            </button>
          </Tip>
        )}
        <AppearanceButton appearance={props.appearance} onSwitch={props.onSwitchAppearance} />
      </div>
    </header>
  );
}
