import { describe, expect, it } from 'vitest';
import { effectiveAppearance, windowThemeFor } from './appearance';

describe('appearance', () => {
  it.each([
    ['system', false, 'light'],
    ['system', true, 'dark'],
    ['light', true, 'light'],
    ['dark', false, 'dark'],
  ] as const)('preference %s with a dark system %s is %s', (preference, systemDark, expected) => {
    expect(effectiveAppearance(preference, systemDark)).toBe(expected);
  });

  it('tells the window nothing for "system" so that it follows the system', () => {
    expect(windowThemeFor('system')).toBeNull();
    expect(windowThemeFor('dark')).toBe('dark');
    expect(windowThemeFor('light')).toBe('light');
  });
});
