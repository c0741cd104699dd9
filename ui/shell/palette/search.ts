// Ranking of tools for the command palette. Names and categories are matched as text (whole,
// prefix, word start, substring, then loosely as a subsequence); keywords only whole, by prefix
// or, for queries of three or more characters, by containment.
import type { Tool } from '../catalog/catalog';

export const PALETTE_LIMIT = 10;

const NO_MATCH = Number.NEGATIVE_INFINITY;

// Ordinary locale-aware order: case-insensitive at the first level, spaces before letters.
const nameCollator = new Intl.Collator(undefined);

export function compareNames(a: string, b: string): number {
  return nameCollator.compare(a, b);
}

function normalizeQuery(query: string): string {
  return query.toLowerCase().trim();
}

export function matchScore(text: string, query: string): number {
  if (query === '') return 0;
  const haystack = text.toLowerCase();
  const needle = normalizeQuery(query);
  if (needle === '') return 0;

  if (haystack === needle) return 1000;
  if (haystack.startsWith(needle)) return 700 - (haystack.length - needle.length);
  const afterSpace = haystack.indexOf(` ${needle}`);
  if (afterSpace >= 0) return 550 - afterSpace;
  const anywhere = haystack.indexOf(needle);
  if (anywhere >= 0) return 400 - anywhere;

  let gaps = 0;
  let from = 0;
  for (let i = 0; i < needle.length; i += 1) {
    const found = haystack.indexOf(needle[i], from);
    if (found < 0) return NO_MATCH;
    gaps += found - from;
    from = found + 1;
  }
  return 250 - gaps - Math.max(0, haystack.length - needle.length);
}

/** Best score over the keywords; the query must already be trimmed and lower-cased. */
export function keywordScore(keywords: readonly string[], query: string): number {
  let best = NO_MATCH;
  for (const keyword of keywords) {
    let score = NO_MATCH;
    if (keyword === query) score = 650;
    else if (keyword.startsWith(query)) score = 500 - (keyword.length - query.length);
    else if (query.length >= 3 && keyword.includes(query)) score = 300;
    if (score > best) best = score;
  }
  return best;
}

export interface ScoredTool {
  tool: Tool;
  score: number;
  nameScore: number;
}

/** Every matching tool with its scores, best first (not cut to the palette's length). */
export function rankTools(tools: readonly Tool[], query: string): ScoredTool[] {
  const needle = normalizeQuery(query);
  if (needle === '') return tools.map((tool) => ({ tool, score: 0, nameScore: 0 }));

  const ranked: ScoredTool[] = [];
  for (const tool of tools) {
    const nameScore = matchScore(tool.name, needle);
    const score = Math.max(nameScore, 0.6 * matchScore(tool.category, needle), keywordScore(tool.keywords, needle));
    if (score !== NO_MATCH) ranked.push({ tool, score, nameScore });
  }
  return ranked.sort(
    (a, b) => b.score - a.score || b.nameScore - a.nameScore || compareNames(a.tool.name, b.tool.name),
  );
}

export function searchTools(tools: readonly Tool[], query: string): Tool[] {
  return rankTools(tools, query).map((entry) => entry.tool);
}

/** The empty-query list: favorites, then recents, then everything else by name; at most ten. */
export function defaultPaletteList(
  tools: readonly Tool[],
  favorites: readonly string[],
  recents: readonly string[],
): Tool[] {
  const byId = new Map(tools.map((tool) => [tool.id, tool]));
  const taken = new Set<Tool>();
  for (const id of [...favorites, ...recents]) {
    const tool = byId.get(id);
    if (tool) taken.add(tool);
  }
  const rest = tools.filter((tool) => !taken.has(tool)).sort((a, b) => compareNames(a.name, b.name));
  return [...taken, ...rest].slice(0, PALETTE_LIMIT);
}

/** What the palette shows for a query. */
export function paletteResults(
  tools: readonly Tool[],
  query: string,
  favorites: readonly string[],
  recents: readonly string[],
): Tool[] {
  return normalizeQuery(query) === ''
    ? defaultPaletteList(tools, favorites, recents)
    : searchTools(tools, query).slice(0, PALETTE_LIMIT);
}
