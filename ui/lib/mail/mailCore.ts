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

/** A .msg string or binary property: its bytes and the label to decode them with ("" for binary data). */
export type OutlookValue = { bytes: Uint8Array; charset: string } | null;

export interface OutlookRecipient {
  name: OutlookValue;
  smtpAddress: OutlookValue;
  address: OutlookValue;
  /** 1 To, 2 Cc, 3 Bcc (anything else reads as To). */
  type: number;
}

export interface OutlookAttachment {
  name: OutlookValue;
  mimeType: OutlookValue;
  contentId: OutlookValue;
  data: Uint8Array;
}

/** An Outlook message's properties as the core read them, bytes as stored. */
export interface OutlookRead {
  /** The encoding label of the message's 8-bit strings. */
  codePage: string;
  /** Milliseconds since 1970 from the submit or delivery time, or null. */
  date: number | null;
  subject: OutlookValue;
  headers: OutlookValue;
  messageId: OutlookValue;
  senderName: OutlookValue;
  senderSmtp: OutlookValue;
  senderAddress: OutlookValue;
  displayTo: OutlookValue;
  displayCc: OutlookValue;
  displayBcc: OutlookValue;
  text: OutlookValue;
  html: OutlookValue;
  /** The compressed RTF body as stored (0x1009), or null. */
  rtf: OutlookValue;
  recipients: OutlookRecipient[];
  attachments: OutlookAttachment[];
  warnings: string[];
}

export type ReadOutlook = { ok: true; value: OutlookRead } | { ok: false; message: string };

type Placed = [number, number, string] | null;

/** The reply block: a u32 length, that much JSON, then the bytes the JSON places. */
function splitBlock(block: Uint8Array): { reply: unknown; body: Uint8Array } {
  const length = new DataView(block.buffer, block.byteOffset, 4).getUint32(0, true);
  return {
    reply: JSON.parse(new TextDecoder().decode(block.subarray(4, 4 + length))),
    body: block.subarray(4 + length),
  };
}

const BINDINGS = ['mailWalk', 'mailReadOutlook', 'mailRtfBody', 'mailSafeFileName'];

export const emailReaderCore = defineFacade('Email Reader', BINDINGS, (core) => ({
  walk(bytes: Uint8Array): Walk {
    const result = core.call('mailWalk', bytes);
    if (!result.ok) return { ok: false, message: inputError(result.error).message };
    const { reply, body } = splitBlock(result.value as Uint8Array);
    return { ok: true, value: { ...(reply as Omit<Walked, 'body'>), body } };
  },
  readOutlook(bytes: Uint8Array): ReadOutlook {
    const result = core.call('mailReadOutlook', bytes);
    if (!result.ok) return { ok: false, message: inputError(result.error).message };
    const { reply, body } = splitBlock(result.value as Uint8Array);
    const place = (at: Placed): OutlookValue => (at ? { bytes: body.subarray(at[0], at[0] + at[1]), charset: at[2] } : null);
    const raw = reply as Record<string, unknown> & {
      codePage: string;
      date: string | null;
      recipients: Record<string, Placed | number>[];
      attachments: Record<string, Placed>[];
      warnings: string[];
    };
    const value = (key: string) => place(raw[key] as Placed);
    return {
      ok: true,
      value: {
        codePage: raw.codePage,
        date: raw.date === null ? null : Number(raw.date),
        subject: value('subject'),
        headers: value('headers'),
        messageId: value('messageId'),
        senderName: value('senderName'),
        senderSmtp: value('senderSmtp'),
        senderAddress: value('senderAddress'),
        displayTo: value('displayTo'),
        displayCc: value('displayCc'),
        displayBcc: value('displayBcc'),
        text: value('text'),
        html: value('html'),
        rtf: value('rtf'),
        recipients: raw.recipients.map((recipient) => ({
          name: place(recipient.name as Placed),
          smtpAddress: place(recipient.smtpAddress as Placed),
          address: place(recipient.address as Placed),
          type: recipient.type as number,
        })),
        attachments: raw.attachments.map((attachment) => ({
          name: place(attachment.name),
          mimeType: place(attachment.mimeType),
          contentId: place(attachment.contentId),
          data: place(attachment.data)?.bytes ?? new Uint8Array(),
        })),
        warnings: raw.warnings,
      },
    };
  },
  /** A compressed RTF body, decompressed and unwrapped into code-page runs. */
  unwrapRtf(compressed: Uint8Array): RtfUnwrap {
    const result = core.call('mailRtfBody', compressed);
    if (!result.ok) return { ok: false, message: inputError(result.error).message };
    const { reply, body } = splitBlock(result.value as Uint8Array);
    return { ok: true, value: { ...(reply as Omit<RtfUnwrapped, 'body'>), body } };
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
