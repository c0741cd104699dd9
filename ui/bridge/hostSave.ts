// Saving through the host's save dialog: the bytes travel as the raw request body
// and the suggested name percent-encoded in a header, so any Unicode name arrives intact.
import type { HostChannel } from './hostChannel';
import { invokeOn } from './hostChannel';

function exactBuffer(bytes: Uint8Array): ArrayBuffer {
  if (bytes.byteOffset === 0 && bytes.byteLength === bytes.buffer.byteLength && bytes.buffer instanceof ArrayBuffer) {
    return bytes.buffer;
  }
  return bytes.slice().buffer;
}

/** Resolves true with a saved file, false when the user cancelled; a host error rejects with its text. */
export async function saveThroughHost(host: HostChannel, bytes: Uint8Array, suggestedName: string): Promise<boolean> {
  const path = await invokeOn(host, 'save_file', exactBuffer(bytes), {
    headers: { 'x-file-name': encodeURIComponent(suggestedName) },
  }).catch((error: string) => Promise.reject(new Error(error)));
  return typeof path === 'string';
}
