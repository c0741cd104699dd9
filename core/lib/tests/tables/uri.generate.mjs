// Writes uri.json: what the engine's encodeURIComponent, encodeURI,
// decodeURIComponent and decodeURI give for texts that reach every branch
// (core/lib/js/uri.h mirrors them). Every expected value is the engine's own.
// Re-run with: node uri.generate.mjs
import { writeFileSync } from 'node:fs';
import { dirname, join } from 'node:path';
import { fileURLToPath } from 'node:url';

const here = dirname(fileURLToPath(import.meta.url));
const units = (s) => Array.from({ length: s.length }, (_, i) => s.charCodeAt(i));

const encodeInputs = [
  '', 'Hello World! @#$', "A-Z a-z 0-9 -_.!~*'()", ';/?:@&=+$,#', '%', 'é', '€', '😀', 'a\uD800b', '\uDC00',
  '\uD83D', '\uD83D\uDE00\uD83D', '\u0000\u007F\u0080\u07FF\u0800\uFFFF', '[]{}|\\^`"<> ',
];
// Every code unit from 0 to 0x7F on its own, so both sets are checked character by character.
for (let c = 0; c < 0x80; c++) encodeInputs.push(String.fromCharCode(c));

const decodeInputs = [
  '', 'Hello%20World%21', '%E0%A4%A', '100%', '%', '%2', '%zz', '%2F%20', '%3B%2F%3F%3A%40%26%3D%2B%24%2C%23',
  '%41%42', '%c3%a9', '%C3', '%C3%', '%C3%2', '%C3%41', '%C0%AF', '%E0%80%AF', '%ED%A0%80', '%F4%90%80%80',
  '%F0%9F%98%80', '%F0%9F%98', '%80', '%BF', '%F8%88%80%80%80', '%FE', '%EF%BB%BF', 'a+b', '%25', '%2525',
  '\uD800%41', '%E2%82%AC%', '%E2%82%AC', '%e2%82%acx', '%C3%A9%', '%F0%90%80%80',
];

const run = (fn, text) => {
  try {
    return units(fn(text));
  } catch {
    return null;
  }
};

const table = { encode: [], decode: [] };
for (const text of encodeInputs) {
  table.encode.push({ input: units(text), component: run(encodeURIComponent, text), full: run(encodeURI, text) });
}
for (const text of decodeInputs) {
  table.decode.push({ input: units(text), component: run(decodeURIComponent, text), full: run(decodeURI, text) });
}
writeFileSync(join(here, 'uri.json'), JSON.stringify(table) + '\n');
