// The effective appearance follows from the preference and, for "system", the system's colour
// scheme. The root element's `dark` class is where it takes effect; every colour follows it.
import type { ThemePreference } from '../preferences';

export type Appearance = 'light' | 'dark';

const DARK_QUERY = '(prefers-color-scheme: dark)';

export function effectiveAppearance(preference: ThemePreference, systemDark: boolean): Appearance {
  if (preference === 'system') return systemDark ? 'dark' : 'light';
  return preference;
}

/** What the window is told: the preference itself, or null to follow the system. */
export function windowThemeFor(preference: ThemePreference): Appearance | null {
  return preference === 'system' ? null : preference;
}

function darkQuery(): MediaQueryList | null {
  return typeof window !== 'undefined' && typeof window.matchMedia === 'function' ? window.matchMedia(DARK_QUERY) : null;
}

export function systemPrefersDark(): boolean {
  return darkQuery()?.matches ?? false;
}

export function subscribeSystemScheme(onChange: () => void): () => void {
  const query = darkQuery();
  if (!query) return () => {};
  query.addEventListener('change', onChange);
  return () => query.removeEventListener('change', onChange);
}

export function applyAppearance(appearance: Appearance, root: HTMLElement = document.documentElement): void {
  root.classList.toggle('dark', appearance === 'dark');
}
