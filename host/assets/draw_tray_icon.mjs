// Draws the tray glyph, "</>" in a rounded frame, as a 44×44 grey-and-alpha
// PNG (tray_icon.png, embedded in the host). Run: node host/assets/draw_tray_icon.mjs
import { writeFileSync } from 'node:fs';
import { deflateSync } from 'node:zlib';

const SIZE = 44;

// Distance from p to the segment a-b.
function segment(px, py, [ax, ay], [bx, by]) {
  const dx = bx - ax, dy = by - ay;
  const t = Math.max(0, Math.min(1, ((px - ax) * dx + (py - ay) * dy) / (dx * dx + dy * dy)));
  return Math.hypot(px - ax - t * dx, py - ay - t * dy);
}

// Distance to the outline of a rounded rectangle.
function roundedFrame(px, py, x0, y0, x1, y1, r) {
  const cx = Math.max(x0 + r, Math.min(x1 - r, px));
  const cy = Math.max(y0 + r, Math.min(y1 - r, py));
  return Math.abs(Math.hypot(px - cx, py - cy) - r);
}

const strokes = [
  [[15.5, 15], [9.5, 22]], [[9.5, 22], [15.5, 29]],   // <
  [[28.5, 15], [34.5, 22]], [[34.5, 22], [28.5, 29]], // >
  [[24.5, 13.5], [19.5, 30.5]],                       // /
];

function coverage(px, py) {
  let d = roundedFrame(px, py, 3, 3, 41, 41, 8) - 1.6;
  for (const [a, b] of strokes) d = Math.min(d, segment(px, py, a, b) - 1.9);
  return Math.max(0, Math.min(1, 0.5 - d));
}

const raw = Buffer.alloc(SIZE * (1 + SIZE * 2));
for (let y = 0; y < SIZE; y++) {
  const row = y * (1 + SIZE * 2);
  raw[row] = 0; // no filter
  for (let x = 0; x < SIZE; x++) {
    // 4×4 samples per pixel for smooth edges.
    let sum = 0;
    for (let sy = 0; sy < 4; sy++) for (let sx = 0; sx < 4; sx++) sum += coverage(x + (sx + 0.5) / 4, y + (sy + 0.5) / 4);
    raw[row + 1 + x * 2] = 0x20; // one dark grey; the alpha carries the shape
    raw[row + 2 + x * 2] = Math.round((sum / 16) * 255);
  }
}

const crcTable = Array.from({ length: 256 }, (_, n) => {
  let c = n;
  for (let k = 0; k < 8; k++) c = c & 1 ? 0xedb88320 ^ (c >>> 1) : c >>> 1;
  return c >>> 0;
});
const crc32 = (bytes) => {
  let c = 0xffffffff;
  for (const b of bytes) c = crcTable[(c ^ b) & 0xff] ^ (c >>> 8);
  return (c ^ 0xffffffff) >>> 0;
};
function chunk(type, data) {
  const length = Buffer.alloc(4);
  length.writeUInt32BE(data.length);
  const body = Buffer.concat([Buffer.from(type, 'ascii'), data]);
  const crc = Buffer.alloc(4);
  crc.writeUInt32BE(crc32(body));
  return Buffer.concat([length, body, crc]);
}
const header = Buffer.alloc(13);
header.writeUInt32BE(SIZE, 0);
header.writeUInt32BE(SIZE, 4);
header[8] = 8;  // bit depth
header[9] = 4;  // grey and alpha
const png = Buffer.concat([
  Buffer.from([0x89, 0x50, 0x4e, 0x47, 0x0d, 0x0a, 0x1a, 0x0a]),
  chunk('IHDR', header),
  chunk('IDAT', deflateSync(raw, { level: 9 })),
  chunk('IEND', Buffer.alloc(0)),
]);
writeFileSync(new URL('./tray_icon.png', import.meta.url), png);
console.log(`tray_icon.png: ${png.length} bytes`);
