// Reads a message file into what the Email Reader shows (and the Email Header
// Analyzer takes headers from). The MIME walk and the
// transfer decodings are the core's; charsets, encoded words, names and inline
// images need the engine and are finished here. Never throws.
import { dataUrlPrefix } from '../base64';
import { CoreFailure } from '../core/failure';
import type { Core } from '../core/loadCore';
import {
  decodeEncodedWords,
  parseAddressList,
  parseMailDate,
  type HeaderLine,
  type MailAddress,
} from './headers';
import { bytesOfLatin1, decodeText } from './text';
import { emailReaderCore } from './mailCore';

export const MAX_BYTES = 104_857_600;
export const EMPTY = 'The file is empty.';
export const TOO_LARGE = 'The file is larger than 100 MB.';
export const UNREADABLE = 'The message could not be read.';
export const TIMED_OUT = 'Reading the message took more than 30 seconds and was stopped.';
export const MSG_UNSUPPORTED = 'Outlook .msg files cannot be read yet. Save the message as .eml and open that.';

const CFB_SIGNATURE = [0xd0, 0xcf, 0x11, 0xe0, 0xa1, 0xb1, 0x1a, 0xe1];

export interface Attachment {
  name: string;
  mimeType: string;
  size: number;
  bytes: Uint8Array;
  contentId: string;
  inline: boolean;
}

export interface Message {
  format: 'eml' | 'msg';
  subject: string;
  from: MailAddress[];
  to: MailAddress[];
  cc: MailAddress[];
  bcc: MailAddress[];
  replyTo: MailAddress[];
  date: Date | null;
  messageId: string;
  text: string;
  html: string;
  headers: HeaderLine[];
  attachments: Attachment[];
  warnings: string[];
}

export type ReadResult = { ok: true; message: Message; html: string } | { ok: false; error: string };

const EXTENSIONS: Record<string, string> = {
  'image/png': 'png',
  'image/jpeg': 'jpg',
  'image/gif': 'gif',
  'image/webp': 'webp',
  'application/pdf': 'pdf',
  'text/calendar': 'ics',
  'text/plain': 'txt',
  'text/html': 'html',
  'message/rfc822': 'eml',
};

/** A header's bytes as text: UTF-8 when they are, else windows-1252; then encoded words. */
function headerText(perByte: string): string {
  return decodeEncodedWords(decodeText(bytesOfLatin1(perByte)));
}

function base64Of(bytes: Uint8Array): string {
  let binary = '';
  for (let at = 0; at < bytes.length; at += 0x8000) binary += String.fromCharCode(...bytes.subarray(at, at + 0x8000));
  return btoa(binary);
}

function cidReferences(html: string): Set<string> {
  const found = new Set<string>();
  for (const match of html.matchAll(/cid:([^"'\s)>]+)/gi)) {
    let id = match[1];
    try {
      id = decodeURIComponent(id);
    } catch {
      // a malformed escape: compare as written
    }
    found.add(id.toLowerCase());
  }
  return found;
}

function readInternetMessage(core: Core, bytes: Uint8Array): ReadResult {
  const mail = emailReaderCore(core);
  const walked = mail.walk(bytes);
  if (!walked.ok) return { ok: false, error: walked.message };
  const { headers: rawHeaders, parts, warnings, body } = walked.value;

  const texts: string[] = [];
  const htmls: string[] = [];
  const attachments: Attachment[] = [];
  let numbered = 0;
  for (const part of parts) {
    const partBytes = body.slice(part.offset, part.offset + part.size);
    if (part.role === 'text' || part.role === 'html') {
      (part.role === 'html' ? htmls : texts).push(decodeText(partBytes, part.charset));
      continue;
    }
    numbered += 1;
    const given = part.name
      ? part.nameExtended
        ? decodeText(bytesOfLatin1(part.name), part.nameCharset || 'utf-8')
        : headerText(part.name)
      : '';
    let name: string;
    let mimeType: string;
    if (part.role === 'message') {
      mimeType = 'message/rfc822';
      const subject = headerText(part.subject).trim();
      name = given || (subject ? `${subject}.eml` : `message-${numbered}.eml`);
      name = mail.safeFileName(name, `message-${numbered}.eml`);
    } else {
      mimeType = part.type || 'application/octet-stream';
      const fallback = `attachment-${numbered}.${EXTENSIONS[mimeType] ?? 'bin'}`;
      name = mail.safeFileName(given || fallback, fallback);
    }
    attachments.push({ name, mimeType, size: partBytes.length, bytes: partBytes, contentId: part.contentId, inline: false });
  }

  const headers = rawHeaders.map(([name, value]) => ({ name, value: headerText(value) }));
  const all = (name: string) =>
    rawHeaders.filter(([header]) => header.toLowerCase() === name).map(([, value]) => decodeText(bytesOfLatin1(value)));
  const addresses = (name: string) => {
    const joined = all(name).join(', ');
    return joined ? parseAddressList(joined) : [];
  };
  const html = htmls.join('\n');
  const message: Message = {
    format: 'eml',
    subject: headerText(all('subject')[0] ?? ''),
    from: addresses('from'),
    to: addresses('to'),
    cc: addresses('cc'),
    bcc: addresses('bcc'),
    replyTo: addresses('reply-to'),
    date: parseMailDate(all('date')[0]),
    messageId: (all('message-id')[0] ?? '').trim().replace(/^<(.*)>$/, '$1'),
    text: texts.join('\n\n'),
    html,
    headers,
    attachments,
    warnings,
  };
  return { ok: true, message, html: resolveInlineImages(message) };
}

/** Marks the images the HTML shows by content id as inline and puts them in as data URLs. */
function resolveInlineImages(message: Message): string {
  if (!message.html) return '';
  const referenced = cidReferences(message.html);
  const inline = new Map<string, Attachment>();
  for (const attachment of message.attachments) {
    const id = attachment.contentId.toLowerCase();
    if (id && attachment.mimeType.startsWith('image/') && attachment.mimeType !== 'image/svg+xml' && referenced.has(id)) {
      attachment.inline = true;
      inline.set(id, attachment);
    }
  }
  if (inline.size === 0) return message.html;
  const urls = new Map<string, string>();
  return message.html.replace(/cid:([^"'\s)>]+)/gi, (whole, raw: string) => {
    let id = raw;
    try {
      id = decodeURIComponent(raw);
    } catch {
      // compared as written
    }
    const attachment = inline.get(id.toLowerCase());
    if (!attachment) return whole;
    let url = urls.get(attachment.contentId);
    if (!url) {
      url = dataUrlPrefix(attachment.mimeType) + base64Of(attachment.bytes);
      urls.set(attachment.contentId, url);
    }
    return url;
  });
}

export function readMessage(core: Core, bytes: Uint8Array): ReadResult {
  try {
    if (bytes.length === 0) return { ok: false, error: EMPTY };
    if (bytes.length > MAX_BYTES) return { ok: false, error: TOO_LARGE };
    if (bytes.length >= 8 && CFB_SIGNATURE.every((byte, at) => bytes[at] === byte)) return { ok: false, error: MSG_UNSUPPORTED };
    return readInternetMessage(core, bytes);
  } catch (error) {
    // The module itself failing is the runner's business: it replaces the instance.
    if (error instanceof CoreFailure) throw error;
    return { ok: false, error: error instanceof Error && error.message ? error.message : UNREADABLE };
  }
}
