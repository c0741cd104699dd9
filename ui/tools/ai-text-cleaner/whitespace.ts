// Trims line ends and keeps at most two blank lines in a row.
import type { Counted } from './counted';

export function tidyWhitespace(text: string): Counted {
  const out: string[] = [];
  let blanks = 0;
  let count = 0;
  for (const raw of text.split('\n')) {
    const ending = raw.endsWith('\r') ? '\r' : '';
    const body = ending ? raw.slice(0, -1) : raw;
    const trimmed = body.replace(/(?<![ \t])[ \t]+$/, '');
    const wasTrimmed = trimmed.length !== body.length;
    if (wasTrimmed) count += 1;
    if (trimmed === '') {
      blanks += 1;
      if (blanks > 2) {
        if (!wasTrimmed) count += 1;
        continue;
      }
    } else {
      blanks = 0;
    }
    out.push(trimmed + ending);
  }
  return { text: out.join('\n'), count };
}
