import { useMemo } from 'react';
import { useDebouncedValue } from '../../widgets';
import type { CompressionSettings } from './settings';

/** Resize and palette changes count 300 ms after they stop; format and quality at once. */
export const SLOW_SETTINGS_MS = 300;

export function useEffectiveSettings(settings: CompressionSettings): CompressionSettings {
  const resize = useDebouncedValue(settings.resize, SLOW_SETTINGS_MS);
  const palette = useDebouncedValue(settings.palette, SLOW_SETTINGS_MS);
  return useMemo(() => ({ format: settings.format, quality: settings.quality, resize, palette }), [settings.format, settings.quality, resize, palette]);
}
