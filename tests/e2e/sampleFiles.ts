// Small files built in memory for the browser tests of the file tools: a PNG, a phone MOV
// and a PDF, each carrying the metadata those tools are about.
import { deflateSync } from 'node:zlib';
import { degrees, PDFDocument, StandardFonts } from 'pdf-lib';

function crc32(bytes: Buffer): number {
  let crc = ~0;
  for (const byte of bytes) {
    crc ^= byte;
    for (let bit = 0; bit < 8; bit++) crc = (crc >>> 1) ^ (0xedb88320 & -(crc & 1));
  }
  return ~crc >>> 0;
}

function chunk(type: string, data: Buffer): Buffer {
  const length = Buffer.alloc(4);
  length.writeUInt32BE(data.length);
  const body = Buffer.concat([Buffer.from(type, 'latin1'), data]);
  const sum = Buffer.alloc(4);
  sum.writeUInt32BE(crc32(body));
  return Buffer.concat([length, body, sum]);
}

/** A 2 × 2 PNG with a Stable Diffusion parameters chunk. */
export function generatedPng(): Buffer {
  const header = Buffer.from([0, 0, 0, 2, 0, 0, 0, 2, 8, 6, 0, 0, 0]);
  const rows = Buffer.from([0, 255, 0, 0, 255, 0, 0, 255, 128, 0, 0, 0, 0, 255, 0, 0, 255, 0, 0, 255, 128]);
  return Buffer.concat([
    Buffer.from([0x89, 0x50, 0x4e, 0x47, 0x0d, 0x0a, 0x1a, 0x0a]),
    chunk('IHDR', header),
    chunk('tEXt', Buffer.from('parameters\0a red fox, Steps: 20, Sampler: Euler a', 'latin1')),
    chunk('IDAT', deflateSync(rows)),
    chunk('IEND', Buffer.alloc(0)),
  ]);
}

const be32 = (value: number) => {
  const out = Buffer.alloc(4);
  out.writeUInt32BE(value);
  return out;
};
const box = (type: string, payload: Buffer) =>
  Buffer.concat([be32(8 + payload.length), Buffer.from(type, 'latin1'), payload]);

/** A phone MOV with a location and creation dates. */
export function phoneMov(): Buffer {
  const location = Buffer.from('+48.8584+002.2945/');
  const xyz = box('\u00a9xyz', Buffer.concat([Buffer.from([0, location.length, 0x15, 0xc7]), location]));
  // mvhd version 0: creation and modification in seconds since 1904 (2023-12-31).
  const mvhd = box('mvhd', Buffer.concat([Buffer.alloc(4), be32(3786825600), be32(3786825600), Buffer.alloc(88)]));
  return Buffer.concat([
    box('ftyp', Buffer.from('qt  \0\0\0\0qt  ', 'latin1')),
    box('moov', Buffer.concat([mvhd, box('udta', xyz)])),
    box('mdat', Buffer.from('audio and video')),
  ]);
}

/** Three pages of 200 × 300 points, the second at /Rotate 90, with metadata to leave behind. */
export async function reportPdf(): Promise<Buffer> {
  const doc = await PDFDocument.create();
  doc.setTitle('Quarterly report');
  doc.setAuthor('Someone');
  const font = await doc.embedFont(StandardFonts.Helvetica);
  for (let i = 0; i < 3; i++) {
    const page = doc.addPage([200, 300]);
    page.drawText(`Page ${i + 1}`, { x: 20, y: 250, size: 24, font });
    if (i === 1) page.setRotation(degrees(90));
  }
  return Buffer.from(await doc.save());
}
