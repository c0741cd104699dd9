// An Outlook .msg file as a Message. The core reads the compound file and hands
// over each property's bytes with the label to decode them by (UTF-16LE for
// Unicode strings, the message's code page for 8-bit ones, the HTML's own charset
// where it names UTF-8); the envelope's fallbacks are settled here.
import type { Core } from '../core/loadCore';
import {
  decodeEncodedWords,
  parseAddressList,
  parseHeaderLines,
  parseMailDate,
  withoutAngleBrackets,
  type MailAddress,
} from './headers';
import { emailReaderCore, type OutlookRead, type OutlookValue } from './mailCore';
import { resolveInlineImages, type Attachment, type Message, type ReadResult } from './message';
import { readRtfBody } from './rtfBody';
import { decodeText } from './text';

export const RTF_DAMAGED = 'The Rich Text (RTF) body is damaged.';
export const RTF_NOT_SHOWN_WITH_TEXT =
  'This message has a Rich Text (RTF) body that this tool cannot show. The Text tab shows the message without formatting.';
export const RTF_NOT_SHOWN = 'This message only has a Rich Text (RTF) body, which this tool cannot show.';

function text(value: OutlookValue): string {
  return value ? decodeText(value.bytes, value.charset) : '';
}

function address(name: string, email: string): MailAddress {
  // Outlook often stores the address again as the display name.
  return { name: name === email ? '' : name, address: email };
}

/** A display list ("Jane Doe; bob@example.com"): entries with "@" are addresses. */
function displayList(value: OutlookValue): MailAddress[] {
  return text(value)
    .split(';')
    .map((entry) => entry.trim())
    .filter(Boolean)
    .map((entry) => (entry.includes('@') ? address(entry, entry) : { name: entry, address: '' }));
}

/**
 * The bodies, with the compressed RTF body read only when there is no HTML: it may
 * wrap HTML (shown as the HTML body) or text (the text body when there is none).
 */
function bodies(core: Core, read: OutlookRead): { html: string; text: string; warnings: string[] } {
  const found = { html: text(read.html), text: text(read.text), warnings: [] as string[] };
  if (found.html || !read.rtf) return found;
  const rtf = readRtfBody(core, read.rtf.bytes);
  if ('error' in rtf) {
    found.warnings.push(RTF_DAMAGED);
  } else if (rtf.kind === 'html') {
    found.html = rtf.text;
  } else if (rtf.kind === 'text') {
    found.text ||= rtf.text;
  } else {
    found.warnings.push(found.text ? RTF_NOT_SHOWN_WITH_TEXT : RTF_NOT_SHOWN);
  }
  return found;
}

function recipients(read: OutlookRead): { to: MailAddress[]; cc: MailAddress[]; bcc: MailAddress[] } {
  const lists = { to: [] as MailAddress[], cc: [] as MailAddress[], bcc: [] as MailAddress[] };
  for (const recipient of read.recipients) {
    const name = text(recipient.name).trim();
    const email = (text(recipient.smtpAddress) || text(recipient.address)).trim();
    if (!name && !email) continue;
    const list = recipient.type === 2 ? lists.cc : recipient.type === 3 ? lists.bcc : lists.to;
    list.push(address(name, email));
  }
  if (lists.to.length === 0) lists.to = displayList(read.displayTo);
  if (lists.cc.length === 0) lists.cc = displayList(read.displayCc);
  if (lists.bcc.length === 0) lists.bcc = displayList(read.displayBcc);
  return lists;
}

export function readOutlookMessage(core: Core, bytes: Uint8Array): ReadResult {
  const mail = emailReaderCore(core);
  const read = mail.readOutlook(bytes);
  if (!read.ok) return { ok: false, error: read.message };
  const props = read.value;

  const transport = props.headers ? parseHeaderLines(text(props.headers)) : [];
  const header = (name: string) => transport.find((line) => line.name.toLowerCase() === name)?.value ?? '';

  const senderName = text(props.senderName).trim();
  const senderEmail = text(props.senderAddress).trim();
  const senderAddress = text(props.senderSmtp).trim() || (senderEmail.includes('@') ? senderEmail : '');
  const from =
    senderName || senderAddress
      ? [{ name: senderName, address: senderAddress }]
      : header('from')
        ? parseAddressList(header('from'))
        : [];

  const attachments: Attachment[] = props.attachments.map((attachment, at) => {
    const fallback = `attachment-${at + 1}`;
    return {
      name: mail.safeFileName(text(attachment.name), fallback),
      mimeType: text(attachment.mimeType).trim().toLowerCase() || 'application/octet-stream',
      size: attachment.data.length,
      bytes: attachment.data.slice(),
      contentId: withoutAngleBrackets(text(attachment.contentId)),
      inline: false,
    };
  });

  const body = bodies(core, props);
  const replyTo = header('reply-to');
  const messageId = header('message-id') || text(props.messageId);
  const message: Message = {
    format: 'msg',
    subject: text(props.subject),
    from,
    ...recipients(props),
    replyTo: replyTo ? parseAddressList(replyTo) : [],
    date: props.date !== null ? new Date(props.date) : parseMailDate(header('date') || null),
    messageId: withoutAngleBrackets(messageId),
    text: body.text,
    html: body.html,
    headers: transport.map(({ name, value }) => ({ name, value: decodeEncodedWords(value) })),
    attachments,
    warnings: [...props.warnings, ...body.warnings],
  };
  return { ok: true, message, html: resolveInlineImages(message) };
}
