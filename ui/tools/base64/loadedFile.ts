import { OCTET_STREAM, sniffMimeType } from '../../lib/base64';

export interface LoadedFile {
  name: string;
  size: number;
  mimeType: string;
  bytes: Uint8Array;
}

/** The whole file; its type is the chooser's, else the one its first bytes show, else octet-stream. */
export async function readLoadedFile(file: File): Promise<LoadedFile> {
  const bytes = new Uint8Array(await file.arrayBuffer());
  return { name: file.name, size: bytes.length, mimeType: file.type || sniffMimeType(bytes) || OCTET_STREAM, bytes };
}
