// Sanitising a long document on every change costs far more than rendering it, so the
// rendered blocks are sanitised in segments and each segment's result is kept: a typed key
// changes one segment, and only that one is sanitised again.
import { runToEnd } from '../../lib/async/runInSlices';
import { countRemoteImages, sanitizeMarkdownHtml } from './sanitizeHtml';

// The sanitiser needs the page's DOM, so a long document is sanitised here in batches of
// about this many characters, one slice each, rather than in one pass that holds the page.
const BATCH_CHARACTERS = 32_000;

export interface CleanHtml {
  html: string;
  remoteImages: number;
}

const VOID = new Set(['area', 'base', 'br', 'col', 'embed', 'hr', 'img', 'input', 'link', 'meta', 'param', 'source', 'track', 'wbr']);
const TAG = /<(\/?)([a-zA-Z][\w:-]*)(?![\w:-])[^>]*?(\/?)>/g;

/** Elements a block's HTML leaves open (raw HTML can open a wrapper in one block and close it blocks later). */
function openedBy(html: string): number {
  let depth = 0;
  for (const [, closing, name, selfClosing] of html.matchAll(TAG)) {
    if (closing) depth -= 1;
    else if (!selfClosing && !VOID.has(name.toLowerCase())) depth += 1;
  }
  return depth;
}

/**
 * Joins blocks into segments that leave no element open, so that each segment parses alone
 * as it does inside the whole. An element never closed (a bare <p>) keeps the rest in one segment.
 */
export function segmentBlocks(blocks: readonly string[]): string[] {
  const segments: string[] = [];
  let current = '';
  let depth = 0;
  for (const block of blocks) {
    current += block;
    depth += openedBy(block);
    if (depth <= 0) {
      segments.push(current);
      current = '';
      depth = 0;
    }
  }
  if (current) segments.push(current);
  return segments;
}

function sanitizeOne(html: string): CleanHtml {
  const body = sanitizeMarkdownHtml(html);
  return { html: body.innerHTML, remoteImages: countRemoteImages(body) };
}

/**
 * Sanitises the segments not in `cache` in one pass, each in a wrapper carrying a mark the
 * text cannot know; when the wrappers do not come back one per segment (a stray closing tag
 * ended one early), each is sanitised on its own instead.
 */
function sanitizeMany(segments: readonly string[]): CleanHtml[] {
  if (segments.length === 1) return [sanitizeOne(segments[0])];
  const mark = `m${crypto.getRandomValues(new Uint32Array(2)).join('')}`;
  const body = sanitizeMarkdownHtml(segments.map((segment, index) => `<div data-segment="${mark}-${index}">${segment}</div>`).join(''));
  const wrappers = [...body.children];
  const intact =
    wrappers.length === segments.length && wrappers.every((wrapper, index) => wrapper.getAttribute('data-segment') === `${mark}-${index}`);
  if (!intact) return segments.map(sanitizeOne);
  return wrappers.map((wrapper) => ({ html: wrapper.innerHTML, remoteImages: countRemoteImages(wrapper as HTMLElement) }));
}

/**
 * The sanitised whole, reusing `cache` (segment text to its result), which keeps only this
 * call's segments afterwards; it yields after each batch and changes the cache only at its end.
 */
export function* cleanSteps(segments: readonly string[], cache: Map<string, CleanHtml>): Generator<void, CleanHtml> {
  const missing = [...new Set(segments.filter((segment) => !cache.has(segment)))];
  const known = new Map<string, CleanHtml>();
  for (let start = 0; start < missing.length; ) {
    let end = start + 1;
    for (let size = missing[start].length; end < missing.length && size + missing[end].length <= BATCH_CHARACTERS; end++) size += missing[end].length;
    const batch = missing.slice(start, end);
    sanitizeMany(batch).forEach((clean, index) => known.set(batch[index], clean));
    start = end;
    yield;
  }
  let html = '';
  let remoteImages = 0;
  for (const segment of segments) {
    const clean = known.get(segment) ?? cache.get(segment)!;
    known.set(segment, clean);
    html += clean.html;
    remoteImages += clean.remoteImages;
  }
  cache.clear();
  for (const [segment, clean] of known) cache.set(segment, clean);
  return { html: html.trim() ? html : '', remoteImages };
}

export const cleanSegments = (segments: readonly string[], cache: Map<string, CleanHtml>): CleanHtml => runToEnd(cleanSteps(segments, cache));
