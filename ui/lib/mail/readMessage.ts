// Reads a message file into what the Email Reader shows (and the Email Header
// Analyzer takes headers from): an Outlook .msg file by its signature
// (readOutlook.ts), anything else as an Internet message. The MIME walk and the
// transfer decodings are the core's; charsets, encoded words, names and inline
// images need the engine and are finished here. Never throws.
import { CoreFailure } from '../core/failure';
import type { Core } from '../core/loadCore';
import { decodeEncodedWords, parseAddressList, parseMailDate, withoutAngleBrackets } from './headers';
import { bytesOfLatin1, decodeText } from './text';
import { emailReaderCore } from './mailCore';
import { resolveInlineImages, type Attachment, type Message, type ReadResult } from './message';
import { readOutlookMessage } from './readOutlook';

export type { Attachment, Message, ReadResult } from './message';

export const MAX_BYTES = 104_857_600;
export const EMPTY = 'The file is empty.';
export const TOO_LARGE = 'The file is larger than 100 MB.';
export const UNREADABLE = 'The message could not be read.';
export const TIMED_OUT = 'Reading the message took more than 30 seconds and was stopped.';

const CFB_SIGNATURE = [0xd0, 0xcf, 0x11, 0xe0, 0xa1, 0xb1, 0x1a, 0xe1];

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
    messageId: withoutAngleBrackets(all('message-id')[0] ?? ''),
    text: texts.join('\n\n'),
    html,
    headers,
    attachments,
    warnings,
  };
  return { ok: true, message, html: resolveInlineImages(message) };
}

export function readMessage(core: Core, bytes: Uint8Array): ReadResult {
  try {
    if (bytes.length === 0) return { ok: false, error: EMPTY };
    if (bytes.length > MAX_BYTES) return { ok: false, error: TOO_LARGE };
    // Known by content, not by name: a renamed .msg file still reads as one.
    if (bytes.length >= 8 && CFB_SIGNATURE.every((byte, at) => bytes[at] === byte)) return readOutlookMessage(core, bytes);
    return readInternetMessage(core, bytes);
  } catch (error) {
    // The module itself failing is the runner's business: it replaces the instance.
    if (error instanceof CoreFailure) throw error;
    return { ok: false, error: error instanceof Error && error.message ? error.message : UNREADABLE };
  }
}
