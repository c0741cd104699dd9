// What reading a message file gives, whichever kind of file it was, and the step
// both readers finish with: images the HTML shows by content id put in inline.
import { dataUrlPrefix } from '../base64';
import type { HeaderLine, MailAddress } from './headers';
import { latin1 } from './text';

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

function base64Of(bytes: Uint8Array): string {
  return btoa(latin1(bytes));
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

/** Marks the images the HTML shows by content id as inline and puts them in as data URLs. */
export function resolveInlineImages(message: Message): string {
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
