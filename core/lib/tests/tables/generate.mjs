// Writes the JavaScript-engine tables that the core's JS-compatible routines are
// tested against. Every expected value here is computed by the engine running
// this script (node), never written by hand. Re-run with: node generate.mjs
import { writeFileSync } from 'node:fs';
import { dirname, join } from 'node:path';
import { fileURLToPath } from 'node:url';

const here = dirname(fileURLToPath(import.meta.url));

// A seeded generator (xorshift128+) so that a re-run writes the same tables.
let s0 = 0x9e3779b97f4a7c15n, s1 = 0xbf58476d1ce4e5b9n;
const mask = (1n << 64n) - 1n;
function next64() {
  let x = s0; const y = s1;
  s0 = y; x ^= (x << 23n) & mask; s1 = x ^ y ^ (x >> 17n) ^ (y >> 26n);
  return (s1 + y) & mask;
}
const randomInt = (n) => Number(next64() % BigInt(n));

const view = new DataView(new ArrayBuffer(8));
function bitsOf(x) { view.setFloat64(0, x); return '0x' + view.getBigUint64(0).toString(16).padStart(16, '0'); }
function fromBits(bits) { view.setBigUint64(0, bits); return view.getFloat64(0); }
const randomDouble = () => { for (;;) { const d = fromBits(next64()); if (Number.isFinite(d)) return d; } };
const units = (s) => Array.from({ length: s.length }, (_, i) => s.charCodeAt(i));

function write(name, data) {
  writeFileSync(join(here, name), JSON.stringify(data) + '\n');
}

// ---- Number-to-text
const numbers = [0, -0, NaN, Infinity, -Infinity, 1, -1, 0.1, 0.2, 0.1 + 0.2, 1 / 3, 2 / 3, 123456789,
  1e21, 999999999999999900000, 1e-6, 1e-7, 1.5e-7, 123e-20, 5e-324, Number.MAX_VALUE,
  2.2250738585072014e-308, 2 ** 53, 2 ** 53 + 2, 2 ** 63, 9007199254740993, 4.35, 0.000001234, 1.7976931348623157e308];
for (let k = -30; k <= 30; k++) numbers.push(10 ** k, 1.5 * 10 ** k, -(7 * 10 ** k));
for (let e = -1074; e <= 1023; e++) {
  const p = 2 ** e;
  view.setFloat64(0, p);
  const bits = view.getBigUint64(0);
  numbers.push(p, fromBits(bits + 1n));
  if (bits > 0n) numbers.push(fromBits(bits - 1n));
}
for (let i = 0; i < 4000; i++) numbers.push(randomDouble());
for (let i = 0; i < 2000; i++) numbers.push(randomInt(1e9) / 10 ** randomInt(12));
for (let i = 0; i < 1000; i++) numbers.push(randomInt(2 ** 53) * (randomInt(2) ? 1 : -1));
write('number_to_text.json', numbers.map((x) => [bitsOf(x), String(x)]));

// ---- toFixed
const fixedValues = [0, -0, 0.5, 1.5, 2.5, -2.5, -0.5, 1.005, 1.045, 10.235, 1.45, 8.345, 0.000001, 1e20, 1e21,
  -1e21, 123.456, 99.995, 0.05, 1e-10, -0.0000001, 5e-324, 999.9999, 0.125, 0.375, NaN, Infinity, -Infinity,
  1.7976931348623157e308, 4503599627370495.5, 123456789012345680000];
const fixedCases = [];
for (const x of fixedValues) for (const d of [0, 1, 2, 3, 5, 10, 20, 50, 100]) fixedCases.push([bitsOf(x), d, x.toFixed(d)]);
for (let i = 0; i < 1500; i++) {
  const x = randomInt(1e7) / 10 ** randomInt(8) * (randomInt(2) ? 1 : -1);
  const d = randomInt(12);
  fixedCases.push([bitsOf(x), d, x.toFixed(d)]);
}
for (let i = 0; i < 500; i++) {
  const x = randomDouble();
  if (Math.abs(x) > 1e25) continue;
  const d = randomInt(101);
  fixedCases.push([bitsOf(x), d, x.toFixed(d)]);
}
write('to_fixed.json', fixedCases);

// ---- Math.round
const roundValues = [0, -0, NaN, Infinity, -Infinity, 0.49999999999999994, -0.49999999999999994,
  4503599627370495.5, -4503599627370495.5, 2 ** 52, 2 ** 53 - 1, -(2 ** 53), 5e-324, -5e-324];
for (let h = -20; h <= 20; h++) roundValues.push(h / 2, h / 2 + 1e-9, h / 2 - 1e-9);
for (let i = 0; i < 1000; i++) roundValues.push(randomInt(1e6) / 10 ** randomInt(5) * (randomInt(2) ? 1 : -1));
for (let i = 0; i < 300; i++) roundValues.push(randomDouble());
write('math_round.json', roundValues.map((x) => [bitsOf(x), bitsOf(Math.round(x))]));

// ---- JSON.stringify string quoting
const strings = ['', 'plain', 'quote " and backslash \\', 'tab\tnew\nline\r\f\b', '\u2028\u2029', '\u007f\u0080\u00ff',
  'é😀', '\ud800', '\udc00', '\ud800\udc00', '\udc00\ud800', 'a\ud800', '\ud800\ud800\udc00', 'x\udfffy', '\u0000end'];
for (let c = 0; c < 0x80; c++) strings.push(String.fromCharCode(c));
const pool = [0x41, 0x22, 0x5c, 0x0a, 0x1f, 0x7f, 0xe9, 0xd83d, 0xde00, 0xd800, 0xdfff, 0x2028, 0xfeff, 0x20];
for (let i = 0; i < 400; i++) {
  let s = '';
  for (let n = randomInt(12); n > 0; n--) s += String.fromCharCode(pool[randomInt(pool.length)]);
  strings.push(s);
}
write('json_quote.json', strings.map((s) => [units(s), units(JSON.stringify(s))]));

// ---- Whitespace and trimming
const whitespace = [];
for (let c = 0; c <= 0xffff; c++) if (String.fromCharCode(c).trim() === '') whitespace.push(c);
const trimInputs = ['', '   ', ' a ', '\u00a0\ufeffx\u3000', '\u200bzero-width is not space\u200b', '\t\n\v\f\r a b \u2028\u2029',
  '\u180emongolian vowel separator\u180e', ' \ud800 ', '\u2000\u200a\u202f\u205f mid  space \u1680'];
write('whitespace.json', {
  whitespace,
  trim: trimInputs.map((s) => [units(s), units(s.trim()), units(s.trimStart()), units(s.trimEnd())]),
});

// ---- UTF-8 decoding (TextDecoder) and encoding (TextEncoder)
const byteSamples = [[], [0x41], [0xc3, 0xa9], [0xf0, 0x9f, 0x98, 0x80], [0xed, 0xa0, 0x80], [0xc0, 0x80], [0xe0, 0x80, 0x80],
  [0xf4, 0x90, 0x80, 0x80], [0xe2, 0x82], [0xe2, 0x82, 0x41], [0xff], [0xf0, 0x9f, 0x98], [0x80, 0x80], [0xef, 0xbb, 0xbf, 0x41]];
const bytePool = [0x41, 0x7f, 0x80, 0xbf, 0xc2, 0xc3, 0xdf, 0xe0, 0xe2, 0xed, 0xef, 0xf0, 0xf4, 0xf5, 0xff, 0x9f, 0xa0, 0x90, 0x8f];
for (let i = 0; i < 600; i++) {
  const bytes = [];
  for (let n = randomInt(10); n > 0; n--) bytes.push(bytePool[randomInt(bytePool.length)]);
  byteSamples.push(bytes);
}
const decoder = new TextDecoder('utf-8', { ignoreBOM: true });
const encoderStrings = [...strings, '\ud83d\ude00\ud83d', '\udc00\ud800x'];
write('utf8.json', {
  decode: byteSamples.map((b) => [b, units(decoder.decode(new Uint8Array(b)))]),
  encode: encoderStrings.map((s) => [units(s), Array.from(new TextEncoder().encode(s))]),
});

// ---- Byte-size text: below 1024 the number and " B"; otherwise divided by 1024
// until below 1024 or GB, one decimal from 10 up and two below.
function byteSize(bytes) {
  if (bytes < 1024) return `${bytes} B`;
  const unitNames = ['KB', 'MB', 'GB'];
  let value = bytes / 1024;
  let unit = 0;
  while (value >= 1024 && unit < unitNames.length - 1) { value /= 1024; unit++; }
  return `${value.toFixed(value >= 10 ? 1 : 2)} ${unitNames[unit]}`;
}
const sizes = [0, 1, 1.5, -5, 1023, 1024, 1152, 1536, 10239, 10240, 102400, 1048575, 1048576, 1073741823,
  1073741824, 1099511627776, 5e15, NaN, Infinity];
for (let i = 0; i < 500; i++) sizes.push(randomInt(2 ** 40) >>> randomInt(30));
for (let i = 0; i < 200; i++) sizes.push(randomInt(2 ** 52) / 2 ** randomInt(40));
write('byte_size.json', sizes.map((b) => [bitsOf(b), byteSize(b)]));
