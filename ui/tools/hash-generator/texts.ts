import { formatByteSize } from '../../lib/byteSize';

export const HASHING_FAILED = 'The hashes could not be generated. Change the input or choose the file again to retry.';

export const digestPlaceholder = (label: string) => `${label} hash will appear here...`;
export const hmacPlaceholder = (label: string) => `${label} will appear here...`;

/** The status line: "Ready" with no input, progress while a large input is hashed, else its size. */
export function statusText(size: number | null, hashing: boolean, progress: number | null, failed: boolean): string {
  if (size === null) return 'Ready';
  if (failed) return 'Hashing failed';
  if (hashing && progress !== null) return `Hashing ${formatByteSize(size)}… ${Math.floor(progress * 100)}%`;
  return `${formatByteSize(size)} hashed`;
}
