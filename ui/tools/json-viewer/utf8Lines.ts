// An output kept as the core's UTF-8 bytes, with the byte offset where each line
// starts. Decoding a 77 MB output into one string costs more than reading and
// formatting it, and the view only draws a screenful, so only the lines drawn are
// decoded; the whole text is decoded when it is copied.

export interface Utf8Lines {
  /** Read it afresh for each use: it is a view of the core's memory, which growth replaces. */
  readonly bytes: Uint8Array;
  /** Where each line starts; the first is 0, so even empty output has one line. Read it afresh too. */
  readonly starts: Uint32Array;
  readonly count: number;
  /** The number of bytes of the longest line, a bound on its width in characters. */
  readonly widest: number;
}

const TRAILER_WORDS = 3; // line count, longest line, text length
const decoder = new TextDecoder();

/**
 * The lines of an output as the core hands it over: the text's bytes, zero bytes up to
 * a multiple of four, the 32-bit line starts, then the line count, the longest line's
 * byte length and the text's byte length (core/tools/json-viewer/line_index.h). The
 * core writes the index while the output is in its cache, far quicker than a scan here.
 */
export function indexedLines(source: { readonly bytes: Uint8Array }): Utf8Lines {
  const block = source.bytes;
  const trailer = new DataView(block.buffer, block.byteOffset + block.length - TRAILER_WORDS * 4, TRAILER_WORDS * 4);
  const count = trailer.getUint32(0, true);
  const widest = trailer.getUint32(4, true);
  const length = trailer.getUint32(8, true);
  const startsAt = (length + 3) & ~3;
  if (startsAt + (count + TRAILER_WORDS) * 4 !== block.length) throw new Error('Failed to read the line index of an output');
  return {
    get bytes() {
      return source.bytes.subarray(0, length);
    },
    get starts() {
      const bytes = source.bytes;
      return new Uint32Array(bytes.buffer, bytes.byteOffset + startsAt, count);
    },
    count,
    widest,
  };
}

export function lineCount(lines: Utf8Lines): number {
  return lines.count;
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
  const starts = lines.starts;
  const start = starts[index];
  const end = lineEnd(starts, bytes.length, index);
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
