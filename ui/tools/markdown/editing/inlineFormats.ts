import { italicSpans } from './italicSpans';
import { lineAt, replaceRange, type LineSpan, type TextEdit } from './textEdit';

export type InlineFormat = 'bold' | 'italic' | 'strikethrough' | 'code';

/** A pattern (group 2 the inner text), or a scanner, that finds spans on one line. */
type SpanFinder = RegExp | ((line: string) => Iterable<LineSpan>);

interface FormatRule {
  marker: string;
  placeholder: string;
  /** Existing spans on a line (a pattern's group 1 is the marker used). */
  spans: SpanFinder;
}

export const INLINE_FORMATS: Record<InlineFormat, FormatRule> = {
  bold: { marker: '**', placeholder: 'bold text', spans: /(\*\*|__)(.+?)\1/g },
  // A single marker that does not touch a word character or a doubled marker.
  italic: { marker: '_', placeholder: 'italic text', spans: italicSpans },
  strikethrough: { marker: '~~', placeholder: 'strikethrough text', spans: /(~~)(.+?)~~/g },
  code: { marker: '`', placeholder: 'code', spans: /(`)([^`]+)`/g },
};

export interface Span {
  /** Offsets in the whole text: the span with its markers, and its inner text. */
  from: number;
  to: number;
  innerFrom: number;
  innerTo: number;
  inner: string;
}

function* patternSpans(line: string, pattern: RegExp): Iterable<LineSpan> {
  // The d flag gives each group's offsets, so an empty inner text is placed exactly.
  for (const match of line.matchAll(new RegExp(pattern.source, 'gd'))) {
    const innerIndex = (match.indices as RegExpIndicesArray)[2][0];
    yield { index: match.index, end: match.index + match[0].length, innerIndex, inner: match[2] };
  }
}

/** Spans on the selection's line (a pattern's matches, or a scanner's) that hold the whole selection. */
export function enclosingSpan({ text, start, end }: TextEdit, spans: SpanFinder): Span | null {
  const { from, line } = lineAt(text, start);
  if (end > from + line.length) return null;
  for (const span of spans instanceof RegExp ? patternSpans(line, spans) : spans(line)) {
    const spanFrom = from + span.index;
    const spanTo = from + span.end;
    if (start < spanFrom || end > spanTo) continue;
    const innerFrom = from + span.innerIndex;
    return { from: spanFrom, to: spanTo, innerFrom, innerTo: innerFrom + span.inner.length, inner: span.inner };
  }
  return null;
}

const clamp = (value: number, low: number, high: number) => Math.min(high, Math.max(low, value));

/** Removes a span's markers, keeping the selection on the same text. */
export function unwrapSpan(edit: TextEdit, span: Span, replacement = span.inner): TextEdit {
  const shift = span.innerFrom - span.from;
  const map = (offset: number) => clamp(offset, span.innerFrom, span.innerTo) - shift;
  return {
    text: replaceRange(edit.text, span.from, span.to, replacement),
    start: map(edit.start),
    end: Math.min(map(edit.end), span.from + replacement.length),
  };
}

function fencedBlock({ text, start, end }: TextEdit): TextEdit {
  const before = start === 0 || text[start - 1] === '\n' ? '' : '\n';
  const after = end === text.length || text[end] === '\n' ? '' : '\n';
  const content = text.slice(start, end);
  const open = `${before}\`\`\`\n`;
  const block = `${open}${content}\n\`\`\`${after}`;
  return { text: replaceRange(text, start, end, block), start: start + open.length, end: start + open.length + content.length };
}

export function toggleInline(edit: TextEdit, format: InlineFormat): TextEdit {
  const rule = INLINE_FORMATS[format];
  const span = enclosingSpan(edit, rule.spans);
  if (span) return unwrapSpan(edit, span);

  const { text, start, end } = edit;
  const selected = text.slice(start, end);
  const m = rule.marker;
  if (selected.length >= 2 * m.length && selected.startsWith(m) && selected.endsWith(m)) {
    const inner = selected.slice(m.length, selected.length - m.length);
    return { text: replaceRange(text, start, end, inner), start, end: start + inner.length };
  }
  if (format === 'code' && selected.includes('\n')) return fencedBlock(edit);
  const inner = selected || rule.placeholder;
  return { text: replaceRange(text, start, end, m + inner + m), start: start + m.length, end: start + m.length + inner.length };
}
