// Writes lower_case.json: texts and what the engine's toLowerCase makes of them,
// chosen to reach the context rule of a capital sigma that ends a word (cased
// letters and case-ignorable characters on either side, in one to four bytes of
// UTF-8) and the mappings to more than one code point. The core's lower-casing
// (core/lib/js/lower_case.h) and the interface's both run it.
// Re-run with: node lower_case.generate.mjs
import { writeFileSync } from 'node:fs';
import { dirname, join } from 'node:path';
import { fileURLToPath } from 'node:url';

const here = dirname(fileURLToPath(import.meta.url));

const inputs = [
  'ΑΣ', 'Σ', 'ΣΑ', 'ΑΣΑ', 'ΣΣ', 'ΑΣ ΑΣ', 'ΟΔΟΣ.', 'ΑΣ-Α', '1Σ', 'ΑΣ1',
  // case-ignorable characters (an apostrophe, a full stop, a combining accent, a soft hyphen, a joiner) on either side
  "Α'Σ", "ΑΣ'", "ΑΣ'Α", 'ΑΣ.ΑΣ', 'ΑΣ\u0301', 'ΑΣ\u0301Α', 'Α\u0301Σ', 'ΑΣ\u00AD', 'ΑΣ\u200DΑ', "'Σ",
  // cased letters of other scripts and lengths, including four-byte ones
  'aΣ', 'ΑΣb', '\u{1D400}Σ', 'ΑΣ\u{1D400}', 'ΑΣ\u{10400}', '\u{10400}Σ\u{10428}',
  // mappings to more than one code point, and letters with no lower case
  'İSTANBUL', 'ᾼ', 'ΑΣ ᾼΣ', 'ǅ', 'ẞ', 'ABC DEF', '日本Σ',
];

const rows = inputs.map((input) => ({ input, lower: input.toLowerCase() }));
writeFileSync(join(here, 'lower_case.json'), '[\n' + rows.map((row) => JSON.stringify(row)).join(',\n') + '\n]\n');
