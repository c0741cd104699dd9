// The counts of a text in every unit: graphemes, words and sentences from the
// engine's segmenter, everything else from one walk over the UTF-16 units.
import { isWhitespace } from './categories';
import { codePointAt, utf8Length } from './codePoints';

export type LineEnding = 'none' | 'LF' | 'CRLF' | 'CR' | 'mixed';

export interface TextStatistics {
  graphemes: number;
  codeUnits: number;
  codePoints: number;
  words: number;
  lines: number;
  sentences: number;
  bytes: number;
  whitespace: number;
  longestLine: number | null;
  longestLineNumber: number | null;
  lineEnding: LineEnding;
}

export const LINE_ENDING_LABELS: Record<LineEnding, string> = {
  none: 'None',
  LF: 'LF (Unix)',
  CRLF: 'CRLF (Windows)',
  CR: 'CR (classic Mac)',
  mixed: 'Mixed',
};

/** The pieces the grapheme, word and sentence counts come from; the engine's by default. */
export interface Segmentation {
  graphemes(text: string): Iterable<{ segment: string }>;
  words(text: string): number;
  sentences(text: string): number;
}

export function textStatistics(text: string, segmentation: Segmentation = platformSegmentation()): TextStatistics {
  let codePoints = 0;
  let bytes = 0;
  let whitespace = 0;
  let lf = 0;
  let crlf = 0;
  let cr = 0;
  const length = text.length;
  for (let i = 0; i < length; i++) {
    const code = codePointAt(text, i);
    if (code > 0xffff) i++;
    codePoints++;
    bytes += utf8Length(code);
    if (isWhitespace(code)) whitespace++;
    if (code === 0x0a) lf++;
    else if (code === 0x0d) {
      if (text.charCodeAt(i + 1) === 0x0a) {
        crlf++;
        i++;
        codePoints++;
        bytes++;
        whitespace++;
      } else cr++;
    }
  }

  // Line lengths in graphemes; the first of equally long lines wins.
  let graphemes = 0;
  let line = 1;
  let lineLength = 0;
  let longestLine: number | null = null;
  let longestLineNumber: number | null = null;
  const endLine = () => {
    if (longestLine === null || lineLength > longestLine) {
      longestLine = lineLength;
      longestLineNumber = line;
    }
  };
  for (const { segment: cluster } of segmentation.graphemes(text)) {
    graphemes++;
    if (cluster === '\n' || cluster === '\r\n' || cluster === '\r') {
      endLine();
      line++;
      lineLength = 0;
    } else lineLength++;
  }
  if (length > 0) endLine();

  const blank = text.trim() === '';
  const kinds = (lf > 0 ? 1 : 0) + (crlf > 0 ? 1 : 0) + (cr > 0 ? 1 : 0);
  return {
    graphemes,
    codeUnits: length,
    codePoints,
    words: blank ? 0 : segmentation.words(text),
    lines: length === 0 ? 0 : lf + crlf + cr + 1,
    sentences: blank ? 0 : segmentation.sentences(text),
    bytes,
    whitespace,
    longestLine,
    longestLineNumber,
    lineEnding: kinds === 0 ? 'none' : kinds > 1 ? 'mixed' : lf > 0 ? 'LF' : crlf > 0 ? 'CRLF' : 'CR',
  };
}

export function platformSegmentation(): Segmentation {
  return typeof Intl.Segmenter === 'function' ? engineSegmentation() : fallbackSegmentation;
}

function engineSegmentation(): Segmentation {
  const graphemes = new Intl.Segmenter(undefined, { granularity: 'grapheme' });
  const words = new Intl.Segmenter(undefined, { granularity: 'word' });
  const sentences = new Intl.Segmenter(undefined, { granularity: 'sentence' });
  return {
    graphemes: (text) => graphemes.segment(text),
    words(text) {
      let count = 0;
      for (const { isWordLike } of words.segment(text)) if (isWordLike) count++;
      return count;
    },
    sentences(text) {
      let count = 0;
      for (const { segment } of sentences.segment(text)) if (segment.trim() !== '') count++;
      return count;
    },
  };
}

/** Without a segmenter: code points (CR LF as one), whitespace-separated words, and sentences ended by . ! or ?. */
export const fallbackSegmentation: Segmentation = {
  *graphemes(text) {
    for (let i = 0; i < text.length; ) {
      const code = text.codePointAt(i)!;
      const size = code === 0x0d && text.charCodeAt(i + 1) === 0x0a ? 2 : code > 0xffff ? 2 : 1;
      yield { segment: text.slice(i, i + size) };
      i += size;
    }
  },
  words: (text) => text.trim().split(/\s+/).length,
  sentences: (text) => text.split(/(?<![.!?])[.!?]+(?:\s+|$)/).filter((piece) => piece.trim() !== '').length,
};
