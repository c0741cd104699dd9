// The sentences of the notices and the status line.
import { countedWord } from '../../lib/countedWord';

export interface JsonStats {
  type: string;
  keys: number;
  depth: number;
}

export function largeNumbersSentence(count: number): string | null {
  if (count <= 0) return null;
  const subject = count === 1 ? '1 number is' : `${count.toLocaleString()} numbers are`;
  return `${subject} larger than 2^53. The output keeps them exact, but JavaScript and many JSON tools round them.`;
}

/** The first words of the status line: what became of the input. */
export function readStatus(state: 'blank' | 'working' | 'failed' | 'read', notice: string | null = null): string {
  if (state === 'blank') return 'Ready';
  if (state === 'working') return 'Working…';
  if (state === 'failed') return 'Check input';
  return notice ? 'Converted to JSON' : 'Valid JSON';
}

export function statsText({ type, keys, depth }: JsonStats): string {
  return `${type} · ${countedWord(keys, 'key')} · depth ${depth.toLocaleString()}`;
}

export function outputSizeText(lines: number, bytes: number): string {
  return `${countedWord(lines, 'line')} · ${countedWord(bytes, 'byte')}`;
}
