// The partial mask: enough of a value left to recognise it, not to use it.
import type { DetectorId } from './detectors';

const STARS = '********';

function maskKeyBlock(block: string): string {
  const lines = block.split(/\r?\n/);
  const last = lines[lines.length - 1];
  const keepLast = lines.length > 1 && last.startsWith('-----END');
  return keepLast ? `${lines[0]}\n****\n${last}` : `${lines[0]}\n****`;
}

export function maskPartial(value: string, detector: DetectorId): string {
  if (detector === 'private-key') return maskKeyBlock(value);
  if (value.length < 12) return STARS;
  return `${value.slice(0, 4)}****${value.slice(-2)}`;
}
