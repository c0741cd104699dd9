// Encode and decode over the engine's own URI functions, with "Spaces as +". The
// command line's copy (core/tools/url-encoder) runs the same twin table and messages.
import { messages } from '../../../core/tools/url-encoder/url_codec.twin.json';

export type Scope = 'component' | 'full';

export type CodecResult = { ok: true; text: string } | { ok: false; message: string };

export const UNPAIRED_SURROGATE = messages.unpairedSurrogate;
export const INVALID_PERCENT = messages.invalidPercent;

export function encodeUrlText(text: string, scope: Scope, plus: boolean): CodecResult {
  try {
    if (scope === 'full') return { ok: true, text: encodeURI(text) };
    const encoded = encodeURIComponent(text);
    return { ok: true, text: plus ? encoded.replaceAll('%20', '+') : encoded };
  } catch {
    return { ok: false, message: UNPAIRED_SURROGATE };
  }
}

export function decodeUrlText(text: string, scope: Scope, plus: boolean): CodecResult {
  try {
    if (scope === 'full') return { ok: true, text: decodeURI(text) };
    return { ok: true, text: decodeURIComponent(plus ? text.replaceAll('+', ' ') : text) };
  } catch {
    return { ok: false, message: INVALID_PERCENT };
  }
}
