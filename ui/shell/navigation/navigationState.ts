// The shell's navigation state and its rules, kept pure so they can be tested without a
// window. Everything here lives in memory only: each start shows home with no tabs.
import type { SettingsSection } from '../settings/SettingsDialog';

export interface NavTool {
  readonly id: string;
}

/** At most one of the palette, settings and what's new is open at a time. */
export type Overlay =
  | null
  | { readonly kind: 'palette'; readonly query: string }
  | { readonly kind: 'settings'; readonly section: SettingsSection }
  | { readonly kind: 'whats-new' };

export interface TabMenu {
  readonly toolId: string;
  readonly x: number;
  readonly y: number;
}

export interface NavigationState<T extends NavTool> {
  readonly tabs: readonly T[];
  readonly active: T | null;
  readonly sidebarOpen: boolean;
  readonly filter: string;
  readonly expanded: ReadonlySet<string>;
  readonly overlay: Overlay;
  readonly tabMenu: TabMenu | null;
  /** Counts requests to open the palette: each one starts it afresh, also when it is already open. */
  readonly paletteRequest: number;
  /** Bumped after tabs close: the frame then focuses this tab, or the Home entry for null. */
  readonly focusRequest: { readonly toolId: string | null; readonly seq: number } | null;
}

export function initialNavigationState<T extends NavTool>(sidebarOpen: boolean): NavigationState<T> {
  return {
    tabs: [],
    active: null,
    sidebarOpen,
    filter: '',
    expanded: new Set(),
    overlay: null,
    tabMenu: null,
    paletteRequest: 0,
    focusRequest: null,
  };
}

/**
 * Shows a tool (appending its tab when it is not open yet) or, for null, the home page.
 * Closes the palette and clears the sidebar filter; a narrow window also loses its floating sidebar.
 */
export function openToolIn<T extends NavTool>(
  state: NavigationState<T>,
  tool: T | null,
  narrow: boolean,
): NavigationState<T> {
  const next: NavigationState<T> = {
    ...state,
    active: tool,
    filter: '',
    overlay: state.overlay?.kind === 'palette' ? null : state.overlay,
  };
  if (!tool) return next;
  const isOpen = state.tabs.some((tab) => tab.id === tool.id);
  return {
    ...next,
    tabs: isOpen ? state.tabs : [...state.tabs, tool],
    sidebarOpen: narrow ? false : state.sidebarOpen,
  };
}

/**
 * The tool that becomes active when `closing` tabs are removed while `activeId` was active:
 * the preferred tool when it stays open, else the first remaining tab to the right of the old
 * active one, else the nearest remaining to its left, else none.
 */
export function nextActiveAfterClose<T extends NavTool>(
  tabs: readonly T[],
  activeId: string,
  closing: ReadonlySet<string>,
  preferredId: string | null,
): T | null {
  if (preferredId !== null && !closing.has(preferredId)) {
    const preferred = tabs.find((tab) => tab.id === preferredId);
    if (preferred) return preferred;
  }
  const index = tabs.findIndex((tab) => tab.id === activeId);
  for (let i = index + 1; i < tabs.length; i++) if (!closing.has(tabs[i].id)) return tabs[i];
  for (let i = index - 1; i >= 0; i--) if (!closing.has(tabs[i].id)) return tabs[i];
  return null;
}

export function closeTabsIn<T extends NavTool>(
  state: NavigationState<T>,
  closing: ReadonlySet<string>,
  preferredId: string | null,
): NavigationState<T> {
  const tabs = state.tabs.filter((tab) => !closing.has(tab.id));
  if (tabs.length === state.tabs.length) return state;
  const tabMenu = state.tabMenu && closing.has(state.tabMenu.toolId) ? null : state.tabMenu;
  // Focus always lands on the active tab (or Home) afterwards, also when only inactive tabs
  // closed: the close button that had focus is gone.
  const active =
    state.active && closing.has(state.active.id)
      ? nextActiveAfterClose(state.tabs, state.active.id, closing, preferredId)
      : state.active;
  return {
    ...state,
    tabs,
    tabMenu,
    active,
    focusRequest: { toolId: active?.id ?? null, seq: (state.focusRequest?.seq ?? 0) + 1 },
  };
}

/**
 * The tab `step` places away from the active one, wrapping around. The home page counts as
 * the position before the first tab, so stepping forward from home gives the first tab and
 * stepping back gives the last.
 */
export function cycleTab<T extends NavTool>(tabs: readonly T[], activeId: string | null, step: 1 | -1): T | null {
  if (tabs.length === 0) return null;
  const index = activeId === null ? -1 : tabs.findIndex((tab) => tab.id === activeId);
  if (index < 0) return step === 1 ? tabs[0] : tabs[tabs.length - 1];
  return tabs[(index + step + tabs.length) % tabs.length];
}

/** The ids that the tab menu's "Close other tabs" and "Close tabs to the right" close. */
export function otherTabIds(tabs: readonly NavTool[], id: string): Set<string> {
  return new Set(tabs.filter((tab) => tab.id !== id).map((tab) => tab.id));
}

export function tabIdsRightOf(tabs: readonly NavTool[], id: string): Set<string> {
  const index = tabs.findIndex((tab) => tab.id === id);
  return new Set(index < 0 ? [] : tabs.slice(index + 1).map((tab) => tab.id));
}
