// Every change of the navigation state goes through this reducer, so the overlay rules
// (one of palette, settings and what's new at a time) hold in one place.
import type { SettingsSection } from '../settings/SettingsDialog';
import {
  closeTabsIn,
  openToolIn,
  type NavigationState,
  type NavTool,
  type TabMenu,
} from './navigationState';

export type NavigationAction<T extends NavTool> =
  | { type: 'open-tool'; tool: T | null; narrow: boolean }
  | { type: 'close-tabs'; ids: ReadonlySet<string>; preferredId: string | null }
  | { type: 'set-sidebar'; open: boolean }
  | { type: 'toggle-sidebar' }
  | { type: 'set-filter'; text: string }
  | { type: 'toggle-category'; category: string }
  | { type: 'open-palette'; query: string }
  | { type: 'close-palette' }
  | { type: 'open-settings'; section: SettingsSection }
  | { type: 'close-settings' }
  | { type: 'open-whats-new' }
  | { type: 'close-whats-new' }
  | { type: 'close-dialogs' }
  | { type: 'open-tab-menu'; menu: TabMenu }
  | { type: 'close-tab-menu' };

export function navigationReducer<T extends NavTool>(
  state: NavigationState<T>,
  action: NavigationAction<T>,
): NavigationState<T> {
  switch (action.type) {
    case 'open-tool':
      return openToolIn(state, action.tool, action.narrow);
    case 'close-tabs':
      return closeTabsIn(state, action.ids, action.preferredId);
    case 'set-sidebar':
      return state.sidebarOpen === action.open ? state : { ...state, sidebarOpen: action.open };
    case 'toggle-sidebar':
      return { ...state, sidebarOpen: !state.sidebarOpen };
    case 'set-filter':
      return { ...state, filter: action.text };
    case 'toggle-category': {
      const expanded = new Set(state.expanded);
      if (!expanded.delete(action.category)) expanded.add(action.category);
      return { ...state, expanded };
    }
    case 'open-palette':
      return {
        ...state,
        overlay: { kind: 'palette', query: action.query },
        tabMenu: null,
        paletteRequest: state.paletteRequest + 1,
      };
    case 'close-palette':
      return state.overlay?.kind === 'palette' ? { ...state, overlay: null } : state;
    case 'open-settings':
      return { ...state, overlay: { kind: 'settings', section: action.section }, tabMenu: null };
    case 'close-settings':
      return state.overlay?.kind === 'settings' ? { ...state, overlay: null } : state;
    case 'open-whats-new':
      return { ...state, overlay: { kind: 'whats-new' }, tabMenu: null };
    case 'close-whats-new':
      return state.overlay?.kind === 'whats-new' ? { ...state, overlay: null } : state;
    case 'close-dialogs':
      return state.overlay && state.overlay.kind !== 'palette' ? { ...state, overlay: null } : state;
    case 'open-tab-menu':
      return { ...state, tabMenu: action.menu };
    case 'close-tab-menu':
      return state.tabMenu ? { ...state, tabMenu: null } : state;
  }
}
