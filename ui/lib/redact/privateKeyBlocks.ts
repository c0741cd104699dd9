// Private key blocks: a begin line whose label ends in PRIVATE KEY, up to the
// end line's closing hyphens. A block whose end line is missing stops at the
// first blank line, so one pasted fragment does not swallow the rest of a log.

const BEGIN = '-----BEGIN ';
const END = '-----END ';
const HYPHENS = '-----';
const LABEL = /([A-Z0-9 ]{1,40})-----/y;
const BLANK_LINE = /\r?\n\r?\n/g;

function isPrivateKeyLabel(label: string): boolean {
  return /(?:^| )PRIVATE KEY(?: BLOCK)?$/.test(label);
}

/** The [start, end) ranges of the private key blocks in the text. */
export function findPrivateKeyBlocks(text: string): [number, number][] {
  const blocks: [number, number][] = [];
  let from = 0;
  // Once there is no end line after some point there is none after any later point.
  let noEndAfter = Infinity;
  for (;;) {
    const begin = text.indexOf(BEGIN, from);
    if (begin < 0) break;
    LABEL.lastIndex = begin + BEGIN.length;
    const label = LABEL.exec(text);
    if (!label || !isPrivateKeyLabel(label[1])) {
      from = begin + BEGIN.length;
      continue;
    }
    const header = LABEL.lastIndex;
    const end = header >= noEndAfter ? -1 : text.indexOf(END, header);
    let blockEnd: number;
    if (end < 0) {
      noEndAfter = Math.min(noEndAfter, header);
      BLANK_LINE.lastIndex = header;
      const blank = BLANK_LINE.exec(text);
      blockEnd = blank ? blank.index : text.length;
    } else {
      const closing = text.indexOf(HYPHENS, end + END.length);
      blockEnd = closing >= 0 && closing - (end + END.length) <= 80 ? closing + HYPHENS.length : text.length;
    }
    blocks.push([begin, blockEnd]);
    from = blockEnd;
  }
  return blocks;
}
