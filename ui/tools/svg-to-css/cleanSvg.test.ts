import { expect, it } from 'vitest';
import { removalSentence } from './cleanSvg';

it('groups the digits of the removed counts', () => {
  expect(removalSentence({ scripts: 1200, handlers: 3001 })).toBe(
    'The SVG contained 1,200 scripts and 3,001 event handlers or javascript: links. The outputs do not include them.',
  );
  expect(removalSentence({ scripts: 1, handlers: 0 })).toBe('The SVG contained 1 script. The outputs do not include them.');
});
