// The rebindable in-app actions. The order is the matching order of the shell's key handler
// and the order of the rows in Settings.

export type ShortcutActionId =
  | 'open-command-palette'
  | 'go-home'
  | 'toggle-sidebar'
  | 'open-settings'
  | 'open-favorite-1'
  | 'open-favorite-2'
  | 'open-favorite-3'
  | 'open-favorite-4'
  | 'open-favorite-5';

export interface ShortcutAction {
  id: ShortcutActionId;
  label: string;
  description: string;
  group: 'general' | 'favorites';
}

const favorite = (n: 1 | 2 | 3 | 4 | 5, ordinal: string): ShortcutAction => ({
  id: `open-favorite-${n}`,
  label: `Open Favorite ${n}`,
  description: `Open the ${ordinal} tool in your favorites list.`,
  group: 'favorites',
});

export const shortcutActions: readonly ShortcutAction[] = [
  {
    id: 'open-command-palette',
    label: 'Open Command Palette',
    description: 'Search tools and open one without using the mouse.',
    group: 'general',
  },
  {
    id: 'go-home',
    label: 'Go Home',
    description: 'Return to the home screen from any tool.',
    group: 'general',
  },
  {
    id: 'toggle-sidebar',
    label: 'Toggle Sidebar',
    description: 'Show or hide the tool sidebar.',
    group: 'general',
  },
  {
    id: 'open-settings',
    label: 'Open Settings',
    description: 'Change the theme, updates, shortcuts, and other preferences.',
    group: 'general',
  },
  favorite(1, 'first'),
  favorite(2, 'second'),
  favorite(3, 'third'),
  favorite(4, 'fourth'),
  favorite(5, 'fifth'),
];

export function findShortcutAction(id: string): ShortcutAction | undefined {
  return shortcutActions.find((action) => action.id === id);
}

/** For open-favorite-N, the 0-based position in the favorites list; otherwise null. */
export function favoriteIndexOf(id: ShortcutActionId): number | null {
  const match = /^open-favorite-([1-5])$/.exec(id);
  return match ? Number(match[1]) - 1 : null;
}
