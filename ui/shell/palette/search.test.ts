import { describe, expect, it } from 'vitest';
import { catalog, findTool } from '../catalog/catalog';
import { defaultPaletteList, keywordScore, matchScore, paletteResults, rankTools, searchTools } from './search';

const ranked = (query: string) => rankTools(catalog, query).map(({ tool, score }) => [tool.name, score]);

describe('matchScore', () => {
  it.each([
    ['JSON Viewer', 'json viewer', 1000],
    ['JSON Viewer', '  JSON Viewer ', 1000],
    ['JSON Diff', 'json', 695],
    ['CSV to JSON', 'json', 544],
    ['Text Compare', 'x', 398],
    ['Base64', 'b64', 244],
    ['Compression', 'cron', 236],
    ['Code Playground', 'cron', 229],
    ['Time & Date', 'time', 693],
    ['Base64', '', 0],
    ['Base64', '   ', 0],
    ['Base64', 'zz', Number.NEGATIVE_INFINITY],
    ['abc', 'cba', Number.NEGATIVE_INFINITY],
  ])('%s against %j scores %s', (text, query, score) => {
    expect(matchScore(text, query)).toBe(score);
  });
});

describe('keywordScore', () => {
  it.each([
    [['json'], 'json', 650],
    [['json to yaml', 'yaml'], 'json', 492],
    [['xml', 'xn--'], 'x', 498],
    [['timer'], 'time', 499],
    [['python requests'], 'req', 300],
    // Containment needs three characters; there is no subsequence matching for keywords.
    [['python requests'], 'qu', Number.NEGATIVE_INFINITY],
    [['base64'], 'b64', Number.NEGATIVE_INFINITY],
    [[], 'json', Number.NEGATIVE_INFINITY],
  ])('%j against %j scores %s', (keywords, query, score) => {
    expect(keywordScore(keywords, query)).toBe(score);
  });
});

describe('searchTools', () => {
  it('ranks "json" by name, keyword and word start, and finds nothing else', () => {
    expect(ranked('json')).toEqual([
      ['JSON Diff', 695],
      ['JSON Viewer', 693],
      ['JSON to Code', 692],
      ['JSON Schema Validator', 683],
      ['PHP Tools', 650],
      ['CSV to JSON', 544],
      ['Config Converter', 492],
    ]);
  });

  it('ranks category matches below name and keyword matches, ties by name', () => {
    expect(ranked('time').slice(0, 6)).toEqual([
      ['Timestamp', 695],
      ['Time Zone Converter', 685],
      ['Stopwatch', 499],
      ['Cron Calculator', 0.6 * 693],
      ['Date Difference', 0.6 * 693],
      ['Date Format Translator', 0.6 * 693],
    ]);
  });

  it('lets a keyword beat a weak subsequence name match', () => {
    expect(ranked('b64')).toEqual([['Base64', 650]]);
  });

  it('falls back to subsequences', () => {
    expect(ranked('cron')).toEqual([
      ['Cron Calculator', 689],
      ['Compression', 236],
      ['Code Playground', 229],
    ]);
  });

  it('skips keyword containment for one-character queries', () => {
    expect(ranked('x').slice(0, 6)).toEqual([
      ['XML Inspector', 688],
      ['X.509 Certificate Decoder', 676],
      ['Code Formatter', 498],
      ['Number Base', 498],
      ['Escape Tools', 497],
      ['Text Compare', 398],
    ]);
  });

  it('treats capitals and surrounding spaces like the trimmed lower-case query', () => {
    expect(searchTools(catalog, '  JSON Viewer ')).toEqual(searchTools(catalog, 'json viewer'));
    expect(searchTools(catalog, 'json viewer')[0].name).toBe('JSON Viewer');
  });

  it('returns the whole catalog in catalog order for an empty query', () => {
    expect(searchTools(catalog, '   ')).toEqual([...catalog]);
  });
});

describe('palette list', () => {
  const names = (favorites: string[], recents: string[]) =>
    defaultPaletteList(catalog, favorites, recents).map((tool) => tool.name);

  it('lists tools by name when there are no favorites or recents', () => {
    expect(names([], [])).toEqual([
      'AI Text Cleaner',
      'API Formatter',
      'ASN.1 Inspector',
      'Base64',
      'Bcrypt Generator',
      'Case Converter',
      'Checksum',
      'chmod Calculator',
      'Code Formatter',
      'Code Playground',
    ]);
  });

  it('puts favorites then recents first, once each, skipping unknown ids', () => {
    expect(names(['hash-generator', 'gone-tool'], ['base64', 'hash-generator'])).toEqual([
      'Hash Generator',
      'Base64',
      'AI Text Cleaner',
      'API Formatter',
      'ASN.1 Inspector',
      'Bcrypt Generator',
      'Case Converter',
      'Checksum',
      'chmod Calculator',
      'Code Formatter',
    ]);
  });

  it('shows at most ten search results and ignores favorites while searching', () => {
    expect(searchTools(catalog, 'e').length).toBeGreaterThan(10);
    const shown = paletteResults(catalog, 'e', ['hash-generator'], []);
    expect(shown).toEqual(searchTools(catalog, 'e').slice(0, 10));
    expect(paletteResults(catalog, ' ', ['hash-generator'], [])[0]).toBe(findTool('hash-generator'));
  });
});
