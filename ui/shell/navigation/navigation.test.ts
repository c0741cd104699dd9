import { describe, expect, it } from 'vitest';
import { navigationReducer, type NavigationAction } from './navigationReducer';
import {
  cycleTab,
  initialNavigationState,
  nextActiveAfterClose,
  otherTabIds,
  tabIdsRightOf,
  type NavigationState,
  type NavTool,
} from './navigationState';

const tool = (id: string): NavTool => ({ id });
const [a, b, c, d] = ['a', 'b', 'c', 'd'].map(tool);

function run(actions: NavigationAction<NavTool>[], start = initialNavigationState<NavTool>(true)) {
  return actions.reduce<NavigationState<NavTool>>(navigationReducer, start);
}
const open = (t: NavTool | null, narrow = false): NavigationAction<NavTool> => ({ type: 'open-tool', tool: t, narrow });
const close = (ids: string[], preferredId: string | null = null): NavigationAction<NavTool> => ({
  type: 'close-tabs',
  ids: new Set(ids),
  preferredId,
});
const ids = (state: NavigationState<NavTool>) => state.tabs.map((t) => t.id);

describe('openTool', () => {
  it('appends a new tab once and selects an open one without duplicating it', () => {
    const state = run([open(a), open(b), open(a)]);
    expect(ids(state)).toEqual(['a', 'b']);
    expect(state.active?.id).toBe('a');
  });

  it('shows home for none, keeping the tabs', () => {
    const state = run([open(a), open(null)]);
    expect(state.active).toBeNull();
    expect(ids(state)).toEqual(['a']);
  });

  it('closes the palette and clears the filter, but leaves settings alone', () => {
    let state = run([{ type: 'set-filter', text: 'json' }, { type: 'open-palette', query: 'x' }, open(a)]);
    expect(state.overlay).toBeNull();
    expect(state.filter).toBe('');
    state = run([{ type: 'open-settings', section: 'about' }, open(b)], state);
    expect(state.overlay).toEqual({ kind: 'settings', section: 'about' });
  });

  it('closes the sidebar only in a narrow window, and never for home', () => {
    expect(run([open(a, false)]).sidebarOpen).toBe(true);
    expect(run([open(null, true)]).sidebarOpen).toBe(true);
    expect(run([open(a, true)]).sidebarOpen).toBe(false);
  });
});

describe('closeTabs', () => {
  const three = run([open(a), open(b), open(c)]);
  const cases: { name: string; active: NavTool; closing: string[]; preferred: string | null; next: string | null }[] = [
    { name: 'active middle tab goes right', active: b, closing: ['b'], preferred: null, next: 'c' },
    { name: 'active last tab goes left', active: c, closing: ['c'], preferred: null, next: 'b' },
    { name: 'right neighbour also closing skips further right', active: a, closing: ['a', 'b'], preferred: null, next: 'c' },
    { name: 'nothing to the right falls back to nearest left', active: b, closing: ['b', 'c'], preferred: null, next: 'a' },
    { name: 'preferred tool wins when it stays', active: a, closing: ['a'], preferred: 'c', next: 'c' },
    { name: 'preferred tool that closes too is ignored', active: a, closing: ['a', 'c'], preferred: 'c', next: 'b' },
    { name: 'all closed shows home', active: b, closing: ['a', 'b', 'c'], preferred: null, next: null },
  ];
  it.each(cases)('$name', ({ active, closing, preferred, next }) => {
    const state = run([open(active), close(closing, preferred)], three);
    expect(ids(state)).toEqual(['a', 'b', 'c'].filter((id) => !closing.includes(id)));
    expect(state.active?.id ?? null).toBe(next);
    expect(state.focusRequest?.toolId).toBe(next);
  });

  it('keeps the active tab when an inactive tab closes, and gives it focus again', () => {
    const before = run([open(a)], three);
    const after = run([close(['c'])], before);
    expect(after.active?.id).toBe('a');
    expect(after.focusRequest).toEqual({ toolId: 'a', seq: (before.focusRequest?.seq ?? 0) + 1 });
  });

  it('asks for focus again on every closing of the active tab', () => {
    const first = run([close(['c'])], three);
    const second = run([close(['b'])], first);
    expect(second.focusRequest!.seq).toBeGreaterThan(first.focusRequest!.seq);
  });

  it('"Close other tabs" on an inactive tab makes it active', () => {
    const state = run([open(a), close([...otherTabIds(three.tabs, 'b')], 'b')], three);
    expect(ids(state)).toEqual(['b']);
    expect(state.active?.id).toBe('b');
  });

  it('"Close tabs to the right" keeps the tab and those before it', () => {
    const four = run([open(d)], three);
    expect([...tabIdsRightOf(four.tabs, 'b')]).toEqual(['c', 'd']);
    expect([...tabIdsRightOf(four.tabs, 'd')]).toEqual([]);
    const state = run([close([...tabIdsRightOf(four.tabs, 'b')], 'b')], four);
    expect(ids(state)).toEqual(['a', 'b']);
    expect(state.active?.id).toBe('b');
  });

  it('drops a tab menu that belongs to a closed tab', () => {
    const state = run([{ type: 'open-tab-menu', menu: { toolId: 'c', x: 0, y: 0 } }, close(['c'])], three);
    expect(state.tabMenu).toBeNull();
  });
});

describe('nextActiveAfterClose and cycleTab', () => {
  it('ignores a preferred id that is not open', () => {
    expect(nextActiveAfterClose([a, b], 'a', new Set(['a']), 'zzz')?.id).toBe('b');
  });

  it('cycles with wrap-around, home counting as the place before the first tab', () => {
    const tabs = [a, b, c];
    expect(cycleTab(tabs, 'c', 1)?.id).toBe('a');
    expect(cycleTab(tabs, 'a', -1)?.id).toBe('c');
    expect(cycleTab(tabs, 'b', 1)?.id).toBe('c');
    expect(cycleTab(tabs, null, 1)?.id).toBe('a');
    expect(cycleTab(tabs, null, -1)?.id).toBe('c');
    expect(cycleTab([], null, 1)).toBeNull();
  });
});

describe('overlays', () => {
  it('keeps at most one of palette, settings and what is new open', () => {
    let state = run([{ type: 'open-whats-new' }, { type: 'open-palette', query: 'q' }]);
    expect(state.overlay).toEqual({ kind: 'palette', query: 'q' });
    state = run([{ type: 'open-settings', section: 'general' }], state);
    expect(state.overlay).toEqual({ kind: 'settings', section: 'general' });
    state = run([{ type: 'open-whats-new' }], state);
    expect(state.overlay).toEqual({ kind: 'whats-new' });
  });

  it('closes only the overlay that is named', () => {
    const palette = run([{ type: 'open-palette', query: '' }]);
    expect(run([{ type: 'close-settings' }, { type: 'close-whats-new' }, { type: 'close-dialogs' }], palette).overlay).toEqual({
      kind: 'palette',
      query: '',
    });
    expect(run([{ type: 'close-palette' }], palette).overlay).toBeNull();
    const settings = run([{ type: 'open-settings', section: 'updates' }]);
    expect(run([{ type: 'close-dialogs' }], settings).overlay).toBeNull();
  });

  it('expands and collapses category groups independently', () => {
    const state = run([
      { type: 'toggle-category', category: 'Media' },
      { type: 'toggle-category', category: 'Network' },
      { type: 'toggle-category', category: 'Media' },
    ]);
    expect([...state.expanded]).toEqual(['Network']);
  });
});
