import type { FileResult } from './byteSource';

/** Bytes written over the same number of bytes from `offset`. */
export interface ByteChange {
  offset: number;
  bytes: Uint8Array;
}

/** Checks the changes against each other and the file's size; the first fault's message, or null. */
export function checkChanges(changes: readonly ByteChange[], size: number): string | null {
  const sorted = [...changes].sort((a, b) => a.offset - b.offset);
  let previousEnd = 0;
  for (const change of sorted) {
    if (change.offset < 0) return `A change at byte ${change.offset} starts before the file.`;
    if (change.offset < previousEnd) return `Two changes overlap at byte ${change.offset}.`;
    const end = change.offset + change.bytes.length;
    if (end > size) return `A change at byte ${change.offset} goes past the end of the file.`;
    previousEnd = end;
  }
  return null;
}

/**
 * A new file of the same size with each change written in place. It is put
 * together from slices of the original and the changes, so the file is never read
 * here whole: its bytes are read only when the new file is.
 */
export async function patchFile(
  file: Blob,
  changes: readonly ByteChange[],
  type: string = file.type,
): Promise<FileResult<File>> {
  const fault = checkChanges(changes, file.size);
  if (fault) return { ok: false, error: fault };
  const parts: BlobPart[] = [];
  let at = 0;
  for (const change of [...changes].sort((a, b) => a.offset - b.offset)) {
    if (change.offset > at) parts.push(file.slice(at, change.offset));
    parts.push(change.bytes as Uint8Array<ArrayBuffer>);
    at = change.offset + change.bytes.length;
  }
  if (at < file.size) parts.push(file.slice(at));
  const name = file instanceof File ? file.name : 'file';
  return { ok: true, value: new File(parts, name, { type }) };
}
