// An Outlook message's compressed RTF body as the HTML or text it wraps: the
// core unwraps it into runs, and each byte run is decoded here with the code
// page it was written in, so the engine's decoders settle every charset.
import type { Core } from '../core/loadCore';
import { emailReaderCore } from './mailCore';
import { decodeText } from './text';

export type RtfBody = { kind: 'html' | 'text' | 'none'; text: string } | { error: string };

// By code unit, not through a UTF-16 decoder, which would turn a lone surrogate into U+FFFD.
function unitsOf(bytes: Uint8Array): string {
  const view = new DataView(bytes.buffer, bytes.byteOffset, bytes.byteLength);
  const units: number[] = [];
  let out = '';
  for (let at = 0; at + 1 < bytes.length; at += 2) {
    units.push(view.getUint16(at, true));
    if (units.length === 0x8000) {
      out += String.fromCharCode(...units);
      units.length = 0;
    }
  }
  return out + String.fromCharCode(...units);
}

export function readRtfBody(core: Core, compressed: Uint8Array): RtfBody {
  const unwrapped = emailReaderCore(core).unwrapRtf(compressed);
  if (!unwrapped.ok) return { error: unwrapped.message };
  const { kind, runs, body } = unwrapped.value;
  let text = '';
  for (const run of runs) {
    const bytes = body.subarray(run.offset, run.offset + run.size);
    text += run.utf16 ? unitsOf(bytes) : decodeText(bytes, run.label);
  }
  return { kind, text };
}
