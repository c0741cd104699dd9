// Inline links and images, `[label](target)` and `![alt](target)`, that do not
// cross a line break: what the pattern /(!?)\[([^\]\n]*)\]\(([^)\n]*)\)/g finds,
// found by a scan instead. The pattern reads from every "[" again up to the next
// "]" or line end, so a line of 200,000 unclosed brackets took minutes; the scan
// remembers each "next ] or )" it found and reads every character a few times.

import { nextWhere } from '../nextWhere';

export interface InlineLink {
  /** Offsets in the text: the whole link (from its "!" for an image), and its label. */
  index: number;
  end: number;
  innerIndex: number;
  inner: string;
  image: boolean;
  target: string;
}

export function inlineLinks(text: string): InlineLink[] {
  const links: InlineLink[] = [];
  // The first "]" (or ")") or line break at or after an offset.
  const labelEnd = nextWhere(text, (at) => text[at] === ']' || text[at] === '\n');
  const targetEnd = nextWhere(text, (at) => text[at] === ')' || text[at] === '\n');
  let from = 0;
  for (;;) {
    const open = text.indexOf('[', from);
    if (open < 0) return links;
    const image = open > from && text[open - 1] === '!';
    // Every "[" before `close` ends its label at `close` too: a failure here is theirs as well.
    const close = labelEnd(open + 1);
    from = close + 1;
    if (text[close] !== ']' || text[close + 1] !== '(') continue;
    const closeTarget = targetEnd(close + 2);
    if (text[closeTarget] !== ')') continue;
    const index = image ? open - 1 : open;
    links.push({
      index,
      end: closeTarget + 1,
      innerIndex: open + 1,
      inner: text.slice(open + 1, close),
      image,
      target: text.slice(close + 2, closeTarget),
    });
    from = closeTarget + 1;
  }
}
