export type FileResult<T> = { ok: true; value: T } | { ok: false; error: string };

/** Random access to a file's bytes without reading all of it. */
export interface ByteSource {
  readonly size: number;
  /** The bytes [offset, offset + length), cut at the end of the file. */
  read(offset: number, length: number): Promise<FileResult<Uint8Array>>;
}

export const READ_FAILED = 'Could not read the file.';

/** The reader's own message when it has one, else the plain sentence. */
export function readFailure(error: unknown): string {
  const message = error instanceof Error || error instanceof DOMException ? error.message : '';
  return message.trim() ? message : READ_FAILED;
}

export function byteSourceFromFile(file: Blob): ByteSource {
  return {
    size: file.size,
    async read(offset, length) {
      const start = Math.min(Math.max(0, offset), file.size);
      const end = Math.min(start + Math.max(0, length), file.size);
      try {
        return { ok: true, value: new Uint8Array(await file.slice(start, end).arrayBuffer()) };
      } catch (error) {
        return { ok: false, error: readFailure(error) };
      }
    },
  };
}
