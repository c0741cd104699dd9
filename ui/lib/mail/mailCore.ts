// The Email Reader's typed calls into the core (core/tools/email-reader/bindings.cpp).
import { defineFacade, inputError } from '../core/facade';

export interface WalkedPart {
  role: 'text' | 'html' | 'message' | 'attachment';
  type: string;
  disposition: string;
  charset: string;
  contentId: string;
  name: string;
  nameCharset: string;
  nameExtended: number;
  subject: string;
  offset: number;
  size: number;
}

export interface Walked {
  /** Names and values as the file's bytes, one character per byte. */
  headers: [string, string][];
  parts: WalkedPart[];
  warnings: string[];
  /** Every part's decoded bytes, placed by its offset and size. */
  body: Uint8Array;
}

export type Walk = { ok: true; value: Walked } | { ok: false; message: string };

export const emailReaderCore = defineFacade('Email Reader', ['mailWalk', 'mailSafeFileName'], (core) => ({
  walk(bytes: Uint8Array): Walk {
    const result = core.call('mailWalk', bytes);
    if (!result.ok) return { ok: false, message: inputError(result.error).message };
    const block = result.value as Uint8Array;
    const length = new DataView(block.buffer, block.byteOffset, 4).getUint32(0, true);
    const reply = JSON.parse(new TextDecoder().decode(block.subarray(4, 4 + length))) as Omit<Walked, 'body'>;
    return { ok: true, value: { ...reply, body: block.subarray(4 + length) } };
  },
  safeFileName(name: string, fallback: string): string {
    const result = core.callText('mailSafeFileName', name, fallback);
    return result.ok ? result.value : fallback;
  },
}));

export interface RtfRun {
  /** The WHATWG label of the code page the bytes were written in ("utf-16le" for units). */
  label: string;
  /** 1: the bytes are UTF-16 code units, little-endian, and may hold lone surrogates. */
  utf16: number;
  offset: number;
  size: number;
}

export interface RtfUnwrapped {
  kind: 'html' | 'text' | 'none';
  runs: RtfRun[];
  /** Every run's bytes, placed by its offset and size. */
  body: Uint8Array;
}

export type RtfUnwrap = { ok: true; value: RtfUnwrapped } | { ok: false; message: string };

export const rtfBodyCore = defineFacade('Email Reader', ['mailRtfBody'], (core) => ({
  /** A compressed RTF body, decompressed and unwrapped into code-page runs. */
  unwrap(compressed: Uint8Array): RtfUnwrap {
    const result = core.call('mailRtfBody', compressed);
    if (!result.ok) return { ok: false, message: inputError(result.error).message };
    const block = result.value as Uint8Array;
    const length = new DataView(block.buffer, block.byteOffset, 4).getUint32(0, true);
    const reply = JSON.parse(new TextDecoder().decode(block.subarray(4, 4 + length))) as Omit<RtfUnwrapped, 'body'>;
    return { ok: true, value: { ...reply, body: block.subarray(4 + length) } };
  },
}));
