import { readStored, writeStored } from '../../lib/storage';

export type ResultLayout = 'side' | 'below';

export function layoutKey(toolId: string): string {
  return `brambix-${toolId}-layout`;
}

/** Anything but a stored "below" reads as "side". */
export function readResultLayout(toolId: string, key = layoutKey(toolId)): ResultLayout {
  return readStored(key) === 'below' ? 'below' : 'side';
}

export function writeResultLayout(toolId: string, layout: ResultLayout, key = layoutKey(toolId)): void {
  writeStored(key, layout, 'Failed to store the result layout:');
}
