// An output kept as the core's UTF-8 bytes, with the byte offset where each line
// starts. Decoding a 77 MB output into one string costs more than reading and
// formatting it, and the view only draws a screenful, so only the lines drawn are
// decoded; the whole text is decoded when it is copied.

export interface Utf8Lines {
  /** Read it afresh for each use: it may be a view of the core's memory, which growth replaces. */
  readonly bytes: Uint8Array;
  /** Where each line starts; the first is 0, so even empty output has one line. */
  readonly starts: Uint32Array;
  /** The number of bytes of the longest line, a bound on its width in characters. */
  readonly widest: number;
}

const LINE_FEED = 0x0a;
const decoder = new TextDecoder();

export function indexUtf8Lines(source: { readonly bytes: Uint8Array }): Utf8Lines {
  const bytes = source.bytes;
  const index = new LineIndex(bytes.length);
  // Four bytes at a time: one check tells whether a word holds a line feed at all, and
  // its bits say which of its bytes do. Far quicker than a call or a test per byte
  // where lines are short, as formatted JSON's are.
  const aligned = (4 - (bytes.byteOffset & 3)) & 3;
  const head = Math.min(aligned, bytes.length);
  for (let i = 0; i < head; i++) if (bytes[i] === LINE_FEED) index.add(i + 1);
  const words = head === aligned ? new Int32Array(bytes.buffer, bytes.byteOffset + head, (bytes.length - head) >>> 2) : new Int32Array(0);
  for (let w = 0; w < words.length; w++) {
    const v = words[w] ^ 0x0a0a0a0a; // a line feed becomes a zero byte
    // The high bit of each zero byte, exactly (no false hits from borrows).
    let zeros = ~(((v & 0x7f7f7f7f) + 0x7f7f7f7f) | v | 0x7f7f7f7f);
    while (zeros !== 0) {
      const lowest = zeros & -zeros;
      index.add(head + (w << 2) + ((31 - Math.clz32(lowest)) >>> 3) + 1);
      zeros ^= lowest;
    }
  }
  for (let i = head + (words.length << 2); i < bytes.length; i++) if (bytes[i] === LINE_FEED) index.add(i + 1);
  const starts = index.done();
  let widest = 0;
  for (let i = 0; i < starts.length; i++) widest = Math.max(widest, lineEnd(starts, bytes.length, i) - starts[i]);
  return {
    get bytes() {
      return source.bytes;
    },
    starts,
    widest,
  };
}

class LineIndex {
  private starts: Uint32Array;
  private count = 1; // starts[0] = 0

  constructor(byteLength: number) {
    // Formatted JSON runs about 20 bytes a line; growth covers the rest.
    this.starts = new Uint32Array(Math.max(256, Math.ceil(byteLength / 16)));
  }

  add(start: number): void {
    if (this.count === this.starts.length) {
      const grown = new Uint32Array(this.starts.length * 2);
      grown.set(this.starts);
      this.starts = grown;
    }
    this.starts[this.count++] = start;
  }

  done(): Uint32Array {
    // A minified output is a line or two: do not keep room for millions.
    if (this.count < this.starts.length / 2) return this.starts.slice(0, this.count);
    return this.starts.subarray(0, this.count);
  }
}

export function lineCount(lines: Utf8Lines): number {
  return lines.starts.length;
}

/** Where line `index` ends: before its line feed, or at the end of the bytes. */
function lineEnd(starts: Uint32Array, byteLength: number, index: number): number {
  return index + 1 < starts.length ? starts[index + 1] - 1 : byteLength;
}

export interface DecodedLine {
  text: string;
  /** Whether the line goes on past `text`. */
  cut: boolean;
}

/**
 * Line `index` as text, at most `limit` UTF-16 code units of it: a minified output is
 * one line of many megabytes, and only its start can be shown.
 */
export function decodeLine(lines: Utf8Lines, index: number, limit = Infinity): DecodedLine {
  const bytes = lines.bytes;
  const start = lines.starts[index];
  const end = lineEnd(lines.starts, bytes.length, index);
  // No character takes more than three bytes per code unit, so this many bytes are enough.
  let stop = end;
  if (end - start > limit * 3) {
    stop = start + limit * 3;
    while (stop > start && (bytes[stop] & 0xc0) === 0x80) stop--; // not inside a character
  }
  let text = decoder.decode(bytes.subarray(start, stop));
  let cut = stop < end;
  if (text.length > limit) {
    const last = text.charCodeAt(limit - 1);
    text = text.slice(0, last >= 0xd800 && last <= 0xdbff ? limit - 1 : limit); // keep pairs whole
    cut = true;
  }
  return { text, cut };
}

export function decodeAll(lines: Utf8Lines): string {
  return decoder.decode(lines.bytes);
}
