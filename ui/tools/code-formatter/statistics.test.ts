import { expect, it } from 'vitest';
import { formatStatistics } from './statistics';

it('writes UTF-8 sizes, the rounded saving, the lines and the JavaScript note', () => {
  expect(formatStatistics('a'.repeat(2048), 'a'.repeat(1000), 'minify', 'css')).toBe('2.00 KB in · 1000 B out · 51% smaller · 1 line');
  expect(formatStatistics('é = 1', 'é=\n1', 'minify', 'javascript')).toBe('6 B in · 5 B out · 17% smaller · 2 lines · Names are not shortened');
  expect(formatStatistics('a', 'a\n b', 'beautify', 'javascript')).toBe('1 B in · 4 B out · 2 lines');
  expect(formatStatistics('ab', 'ab', 'minify', 'css')).toBe('2 B in · 2 B out · 1 line');
});
