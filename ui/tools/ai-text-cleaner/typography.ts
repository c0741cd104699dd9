// The character-for-character steps: spaces, quotes, dashes and ellipses.
import { replaceCounted, type Counted } from './counted';
import type { EmDashStyle } from './options';

export function normalizeSpaces(text: string): Counted {
  const spaces = replaceCounted(text, /[\u00A0\u1680\u2000-\u200A\u202F\u205F\u3000]/g, ' ');
  const breaks = replaceCounted(spaces.text, /[\u2028\u2029]/g, '\n');
  return { text: breaks.text, count: spaces.count + breaks.count };
}

export function straightenQuotes(text: string): Counted {
  const single = replaceCounted(text, /[\u2018\u2019\u201A\u201B\u2032\u02BC\uFF07]/g, "'");
  const double = replaceCounted(single.text, /[\u201C\u201D\u201E\u201F\u2033\uFF02]/g, '"');
  return { text: double.text, count: single.count + double.count };
}

const EM_DASH = /[\u2014\u2015]/g;
const SPACED_EM_DASH = /(?:(?<![ \t])[ \t]+)?[\u2014\u2015][ \t]*/g;

export function replaceDashes(text: string, style: EmDashStyle): Counted {
  const em =
    style === 'double'
      ? replaceCounted(text, EM_DASH, '--')
      : replaceCounted(text, SPACED_EM_DASH, (match, offset) => {
          const start = Number(offset);
          const before = start === 0 || text[start - 1] === '\n' ? '' : ' ';
          const after = text[start + match.length];
          return `${before}-${after === undefined || after === '\n' || after === '\r' ? '' : ' '}`;
        });
  const other = replaceCounted(em.text, /[\u2010-\u2013\u2212]/g, '-');
  return { text: other.text, count: em.count + other.count };
}

export function expandEllipses(text: string): Counted {
  return replaceCounted(text, /\u2026/g, '...');
}
