import { beforeAll, describe, expect, it } from 'vitest';
import type { Core } from '../core/loadCore';
import { loadNodeCore } from '../core/nodeTestCore';
import { MULTIPART_EML, PDF_TEXT } from './mailFixture';
import { EMPTY, readMessage, TOO_LARGE } from './readMessage';

let core: Core;
beforeAll(async () => {
  core = await loadNodeCore();
});

const utf8 = (text: string) => new TextEncoder().encode(text);

describe('readMessage', () => {
  it('reads the envelope, bodies, attachments and inline images of a multipart message', () => {
    const result = readMessage(core, utf8(MULTIPART_EML));
    if (!result.ok) throw new Error(result.error);
    const { message } = result;
    expect(message.subject).toBe('Quarterly € report');
    expect(message.from).toEqual([{ name: 'René Example', address: 'rene@example.com' }]);
    expect(message.to).toEqual([
      { name: 'Doe, Jane', address: 'jane@example.com' },
      { name: '', address: 'bob@example.com' },
    ]);
    expect(message.cc).toEqual([{ name: '', address: 'a@example.com' }]);
    expect(message.date?.toISOString()).toBe('2024-10-01T10:00:00.000Z');
    expect(message.messageId).toBe('report-1@example.com');
    expect(message.text).toBe('Café figures attached.');
    expect(message.headers.find((header) => header.name === 'Subject')?.value).toBe('Quarterly € report');

    expect(message.attachments.map(({ name, mimeType, inline }) => [name, mimeType, inline])).toEqual([
      ['attachment-1.png', 'image/png', true],
      ['résumé.pdf', 'application/pdf', false],
      ['attachment-3.png', 'image/png', false],
      // Named after the embedded Subject, made safe.
      ['_.._evil_.eml', 'message/rfc822', false],
    ]);
    expect(new TextDecoder().decode(message.attachments[1].bytes)).toBe(PDF_TEXT);
    // The image the HTML refers to by content id is put in as a data URL; the remote one stays.
    expect(result.html).toContain('src="data:image/png;base64,iVBORw0KGgo');
    expect(result.html).not.toContain('cid:');
    expect(result.html).toContain('https://tracker.example/p.gif');
  });

  it.each([
    [new Uint8Array(), EMPTY],
    [new Uint8Array(104_857_601), TOO_LARGE],
    // The signature alone makes it an Outlook file, which is then too short to be one.
    [Uint8Array.from([0xd0, 0xcf, 0x11, 0xe0, 0xa1, 0xb1, 0x1a, 0xe1, 0, 0]), 'This is not an Outlook .msg file.'],
    [
      utf8('just words\nno headers'),
      'This does not look like an email. A .eml file starts with headers such as From, To, and Subject.',
    ],
  ])('answers %# with its error', (bytes, error) => {
    expect(readMessage(core, bytes)).toEqual({ ok: false, error });
  });

  it('names unnamed parts and embedded messages, and decodes 8-bit headers', () => {
    const source = new Uint8Array([
      ...utf8('Subject: caf'),
      0xe9,
      ...utf8('\r\nContent-Type: multipart/mixed; boundary=b\r\n\r\n--b\r\nContent-Type: message/rfc822\r\n\r\nFrom: x@y\r\n\r\nhi\r\n--b--\r\n'),
    ]);
    const result = readMessage(core, source);
    if (!result.ok) throw new Error(result.error);
    expect(result.message.subject).toBe('café');
    expect(result.message.attachments.map((attachment) => attachment.name)).toEqual(['message-1.eml']);
  });

  it('splits multiparts down to depth 23 and keeps the one at depth 24 whole', () => {
    // `levels` multiparts inside each other, the message itself the first, around a text part.
    const nested = (levels: number) =>
      'Subject: deep\n' +
      Array.from({ length: levels }, (_, i) => `Content-Type: multipart/mixed; boundary=b${i}\n\n--b${i}\n`).join('') +
      '\nleaf\n';
    const split = readMessage(core, utf8(nested(24)));
    if (!split.ok) throw new Error(split.error);
    expect([split.message.text.trim(), split.message.attachments.length]).toEqual(['leaf', 0]);
    const whole = readMessage(core, utf8(nested(25)));
    if (!whole.ok) throw new Error(whole.error);
    expect([whole.message.text, whole.message.attachments.map((attachment) => attachment.mimeType)]).toEqual(['', ['multipart/mixed']]);
  });
});
