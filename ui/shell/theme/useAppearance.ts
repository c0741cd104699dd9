import { useEffect, useLayoutEffect, useSyncExternalStore } from 'react';
import { getHostBridge } from '../../bridge/hostBridge';
import type { ThemePreference } from '../preferences';
import {
  applyAppearance,
  effectiveAppearance,
  subscribeSystemScheme,
  systemPrefersDark,
  windowThemeFor,
  type Appearance,
} from './appearance';

/**
 * Keeps the root's `dark` class in step with the preference and, while it is "system", with
 * the system's colour scheme; tells the host's window whenever the preference changes.
 */
export function useAppearance(preference: ThemePreference): Appearance {
  const systemDark = useSyncExternalStore(subscribeSystemScheme, systemPrefersDark, () => false);
  const appearance = effectiveAppearance(preference, systemDark);

  useLayoutEffect(() => applyAppearance(appearance), [appearance]);

  useEffect(() => {
    void getHostBridge()?.setWindowTheme(windowThemeFor(preference));
  }, [preference]);

  return appearance;
}
