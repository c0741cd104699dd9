// The pasted text cut into the blocks to decode: every PEM block, or one Base64
// DER object when there is no armour.
import type { ByteCodec } from '../../lib/base64';
import { NOT_PEM_OR_DER, NO_MATCHING_END, invalidBase64, skippedNote } from './texts';

export type BlockKind = 'certificate' | 'request' | 'unknown';

export interface InputBlock {
  /** Position in the input, from 1. */
  index: number;
  kind: BlockKind;
  der: Uint8Array;
}

export type SplitInput = { ok: true; blocks: InputBlock[]; notes: string[] } | { ok: false; message: string };

const PEM_BLOCK = /-----BEGIN ([A-Z0-9 ]+)-----([\s\S]*?)-----END \1-----/g;
const CERTIFICATE_LABELS = new Set(['CERTIFICATE', 'TRUSTED CERTIFICATE', 'X509 CERTIFICATE']);
const REQUEST_LABELS = new Set(['CERTIFICATE REQUEST', 'NEW CERTIFICATE REQUEST']);

/** Header lines (those with ":") dropped; the rest read as lenient Base64. */
function pemBody(body: string, codec: ByteCodec): Uint8Array | null {
  const data = body
    .split(/\r?\n|\r/)
    .filter((line) => !line.includes(':'))
    .join('');
  const decoded = codec.decodeBase64(data);
  return decoded.ok ? decoded.value : null;
}

export function splitInput(text: string, codec: ByteCodec): SplitInput {
  const input = text.trim();
  if (!input.includes('-----BEGIN')) {
    const decoded = codec.decodeBase64(input);
    if (!decoded.ok || decoded.value[0] !== 0x30) return { ok: false, message: NOT_PEM_OR_DER };
    return { ok: true, blocks: [{ index: 1, kind: 'unknown', der: decoded.value }], notes: [] };
  }
  const blocks: InputBlock[] = [];
  const notes: string[] = [];
  for (const match of input.matchAll(PEM_BLOCK)) {
    const label = match[1];
    const kind = CERTIFICATE_LABELS.has(label) ? 'certificate' : REQUEST_LABELS.has(label) ? 'request' : null;
    if (!kind) {
      notes.push(skippedNote(label));
      continue;
    }
    const der = pemBody(match[2], codec);
    if (!der) return { ok: false, message: invalidBase64(label) };
    blocks.push({ index: blocks.length + 1, kind, der });
  }
  if (blocks.length === 0 && notes.length === 0) return { ok: false, message: NO_MATCHING_END };
  return { ok: true, blocks, notes };
}
