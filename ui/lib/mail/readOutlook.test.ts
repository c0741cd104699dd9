import { beforeAll, describe, expect, it } from 'vitest';
import type { Core } from '../core/loadCore';
import { loadNodeCore } from '../core/nodeTestCore';
import { CompoundFileWriter, fileTime, MSG_PDF_TEXT, MsgStorage, quarterlyMsg } from './msgFixture';
import { readMessage } from './readMessage';
import { RTF_DAMAGED, RTF_NOT_SHOWN, RTF_NOT_SHOWN_WITH_TEXT } from './readOutlook';

let core: Core;
beforeAll(async () => {
  core = await loadNodeCore();
});

function read(bytes: Uint8Array) {
  const result = readMessage(core, bytes);
  if (!result.ok) throw new Error(result.error);
  return result;
}

const cp1251 = (text: string) =>
  Array.from(text, (c) => (c >= 'а' && c <= 'я' ? c.charCodeAt(0) - 0x430 + 0xe0 : c.charCodeAt(0)));

describe('readMessage on an Outlook .msg file', () => {
  it('reads properties, recipients, bodies, inline images and attachments', () => {
    const { message, html } = read(quarterlyMsg());
    expect(message.format).toBe('msg');
    expect(message.subject).toBe('Quarterly € report');
    // The SMTP address wins over the Exchange address.
    expect(message.from).toEqual([{ name: 'René Example', address: 'rene@example.com' }]);
    // Recipients from their storages; the display list is only a fallback.
    expect(message.to).toEqual([{ name: 'Jane Doe', address: 'jane@example.com' }]);
    expect(message.cc).toEqual([{ name: '', address: 'bob@example.com' }]);
    expect(message.bcc).toEqual([]);
    expect(message.replyTo).toEqual([]);
    expect(message.date?.toISOString()).toBe('2024-10-01T10:00:00.000Z');
    expect(message.messageId).toBe('report-1@example.com');
    expect(message.text).toBe('Café figures attached.');
    expect(message.html).toContain('<p>Café figures <img alt="logo" src="cid:logo@example">');
    expect(message.headers).toEqual([]);
    expect(message.warnings).toEqual(['1 embedded message was not listed. Open the original in Outlook to read it.']);

    expect(message.attachments.map(({ name, mimeType, inline, size }) => [name, mimeType, inline, size])).toEqual([
      ['logo.png', 'image/png', true, 70],
      ['Quarterly report.pdf', 'application/pdf', false, MSG_PDF_TEXT.length],
    ]);
    expect(new TextDecoder().decode(message.attachments[1].bytes)).toBe(MSG_PDF_TEXT);
    expect(html).toContain('src="data:image/png;base64,iVBORw0KGgo');
    expect(html).not.toContain('cid:');
  });

  it('falls back to the transport headers and display lists, and decodes 8-bit strings by the code page', () => {
    const writer = new CompoundFileWriter();
    new MsgStorage(writer)
      .fixed(32, [[0x3ffd0003, 1251n]])
      .eightBit(0x0037, cp1251('привет'))
      .eightBit(0x0c1f, cp1251('/o=Example/cn=ivan'))
      .eightBit(0x0e04, cp1251('иван; ivan@example.com;  '))
      .eightBit(0x0e03, cp1251('Team'))
      .unicode(0x1035, '<property-id@example.com>')
      .unicode(
        0x007d,
        [
          'Received: from mx.example.com by mail.example.org; Tue, 1 Oct 2024 10:00:05 +0000',
          'From: =?utf-8?q?Ren=C3=A9?= <rene@example.com>',
          'Reply-To: replies@example.com',
          'Message-ID: <header-id@example.com>',
          'Date: Tue, 1 Oct 2024 12:00:00 +0200',
          'Subject: =?utf-8?q?caf=C3=A9?=',
          '',
        ].join('\r\n'),
      );
    const { message } = read(writer.build());
    expect(message.subject).toBe('привет');
    // The Exchange address has no "@": the transport From is used instead.
    expect(message.from).toEqual([{ name: 'René', address: 'rene@example.com' }]);
    expect(message.to).toEqual([
      { name: 'иван', address: '' },
      { name: '', address: 'ivan@example.com' },
    ]);
    expect(message.cc).toEqual([{ name: 'Team', address: '' }]);
    expect(message.replyTo).toEqual([{ name: '', address: 'replies@example.com' }]);
    expect(message.messageId).toBe('header-id@example.com');
    expect(message.date?.toISOString()).toBe('2024-10-01T10:00:00.000Z');
    expect(message.headers.map(({ name }) => name)).toEqual(['Received', 'From', 'Reply-To', 'Message-ID', 'Date', 'Subject']);
    expect(message.headers[5].value).toBe('café');
    expect(message.text).toBe('');
    expect(message.html).toBe('');
  });

  it.each([
    // Western code page, but the HTML declares UTF-8: read as UTF-8.
    [1252n, [...new TextEncoder().encode('<meta charset=utf-8><p>é</p>')], '<meta charset=utf-8><p>é</p>'],
    [1252n, [0x3c, 0x70, 0x3e, 0xe9], '<p>é'],
    [1251n, [0x3c, 0x70, 0x3e, 0xe9], '<p>й'],
  ])('decodes binary HTML with code page %s', (codePage, bytes, html) => {
    const writer = new CompoundFileWriter();
    new MsgStorage(writer).fixed(32, [[0x3fde0003, codePage]]).binary(0x1013, Uint8Array.from(bytes));
    expect(read(writer.build()).message.html).toBe(html);
  });

  it('names attachments safely and by their extension, and takes the first date it finds', () => {
    const writer = new CompoundFileWriter();
    const root = new MsgStorage(writer).fixed(32, [
      [0x00390040, 0n],
      [0x0e060040, fileTime(new Date('2023-05-06T07:08:09Z'))],
    ]);
    root.storage('__attach_version1.0_#00000000').binary(0x3701, Uint8Array.of(1)).unicode(0x3707, '..\\..\\evil?.exe');
    root.storage('__attach_version1.0_#00000001').binary(0x3701, Uint8Array.of(2)).unicode(0x3703, '.png');
    root.storage('__attach_version1.0_#00000002').fixed(8, [[0x37050003, 6n]]).binary(0x3701, Uint8Array.of(3));
    root.storage('__attach_version1.0_#00000003').fixed(8, [[0x37050003, 6n]]).binary(0x3701, Uint8Array.of(4));
    const { message } = read(writer.build());
    expect(message.attachments.map(({ name, mimeType }) => [name, mimeType])).toEqual([
      ['_.._evil_.exe', 'application/octet-stream'],
      ['attachment-2.png', 'application/octet-stream'],
    ]);
    expect(message.warnings).toEqual(['2 embedded objects were not listed. Open the original in Outlook to see them.']);
    expect(message.date?.toISOString()).toBe('2023-05-06T07:08:09.000Z');
  });

  it('answers a damaged compound file with its error', () => {
    const bytes = quarterlyMsg();
    bytes[30] = 20; // sector shift
    expect(readMessage(core, bytes)).toEqual({ ok: false, error: 'The .msg file is damaged.' });
  });

  // Stored RTF ("MELA": uncompressed, no CRC), enough for the choice of bodies.
  const storedRtf = (rtf: string) => {
    const out = new Uint8Array(16 + rtf.length);
    const view = new DataView(out.buffer);
    view.setUint32(0, rtf.length + 12, true);
    view.setUint32(4, rtf.length, true);
    out.set([0x4d, 0x45, 0x4c, 0x41], 8);
    out.set(Uint8Array.from(rtf, (c) => c.charCodeAt(0)), 16);
    return out;
  };
  const HTML_RTF =
    "{\\rtf1\\ansi\\ansicpg1252\\fromhtml1 {\\*\\htmltag64 <p>}\\htmlrtf {\\b\\htmlrtf0 Caf\\'e9 \\u8364?{\\*\\htmltag72 </p>}\\htmlrtf }\\htmlrtf0}";
  const TEXT_RTF = '{\\rtf1\\ansi\\fromtext Plain\\par words}';
  const PLAIN_RTF = '{\\rtf1\\ansi{\\fonttbl{\\f0 Arial;}}\\f0 Formatted}';

  it.each([
    ['HTML wrapped in RTF is the HTML body', { rtf: storedRtf(HTML_RTF) }, { html: '<p>Café €</p>', text: '', warnings: [] }],
    ['text wrapped in RTF is the text body', { rtf: storedRtf(TEXT_RTF) }, { html: '', text: 'Plain\r\nwords', warnings: [] }],
    ['a text body stays before wrapped text', { rtf: storedRtf(TEXT_RTF), text: 'Own' }, { html: '', text: 'Own', warnings: [] }],
    ['RTF of its own, alone', { rtf: storedRtf(PLAIN_RTF) }, { html: '', text: '', warnings: [RTF_NOT_SHOWN] }],
    ['RTF of its own beside text', { rtf: storedRtf(PLAIN_RTF), text: 'Own' }, { html: '', text: 'Own', warnings: [RTF_NOT_SHOWN_WITH_TEXT] }],
    ['damaged RTF', { rtf: Uint8Array.of(1, 2, 3) }, { html: '', text: '', warnings: [RTF_DAMAGED] }],
    ['an HTML body leaves the RTF unread', { rtf: Uint8Array.of(1, 2, 3), html: '<b>own</b>' }, { html: '<b>own</b>', text: '', warnings: [] }],
  ])('reads the RTF body only without HTML: %s', (_, given: { rtf: Uint8Array; text?: string; html?: string }, expected) => {
    const writer = new CompoundFileWriter();
    const root = new MsgStorage(writer).binary(0x1009, given.rtf);
    if (given.text) root.unicode(0x1000, given.text);
    if (given.html) root.unicode(0x1013, given.html);
    const { message } = read(writer.build());
    expect({ html: message.html, text: message.text, warnings: message.warnings }).toEqual(expected);
  });
});
