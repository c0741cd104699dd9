// "Save as file": the current (not the debounced) input decoded again, saved under
// the typed name or "decoded." + the extension of its type.
import { OCTET_STREAM, extensionForMime, loadByteCodec, sniffMimeType, type ByteCodec } from '../../lib/base64';
import { notifications } from '../../widgets';
import { decodeInput, type Encoding } from './decodeResult';

export const SAVE_FAILED = 'Unable to save the file.';

export interface SaveRequest {
  input: string;
  encoding: Encoding;
  hexAlphabet: boolean;
  /** The "File name" field as typed. */
  fileName: string;
}

export type SavePlan = { ok: true; bytes: Uint8Array; mimeType: string; name: string } | { ok: false; error: string };

export function planSave(codec: ByteCodec, request: SaveRequest): SavePlan {
  const decoded = decodeInput(codec, request.input, request.encoding, request.hexAlphabet);
  if (!decoded.ok) return decoded;
  const mimeType = decoded.mimeType ?? sniffMimeType(decoded.bytes) ?? OCTET_STREAM;
  const name = request.fileName.trim() || `decoded.${extensionForMime(mimeType)}`;
  return { ok: true, bytes: decoded.bytes, mimeType, name };
}

type Save = (data: Blob, suggestedName: string) => Promise<boolean>;

/** Saves and says how it went: "Saved {name}." or the failure; nothing when the user cancelled. */
export async function saveDecoded(request: SaveRequest & { save: Save; codec?: ByteCodec }): Promise<void> {
  try {
    const plan = planSave(request.codec ?? (await loadByteCodec()), request);
    if (!plan.ok) {
      notifications.error(plan.error);
      return;
    }
    const saved = await request.save(new Blob([plan.bytes as BlobPart], { type: plan.mimeType }), plan.name);
    if (saved) notifications.success(`Saved ${plan.name}.`);
  } catch (error) {
    console.error('Failed to save the decoded file:', error);
    const message = error instanceof Error ? error.message.trim() : '';
    notifications.error(message || SAVE_FAILED);
  }
}
