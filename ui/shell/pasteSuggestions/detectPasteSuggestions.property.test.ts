// Generated and hostile pastes for the recognisers: none throws, and the answer keeps
// its shape: at most three suggestions, each for a known tool and each tool once,
// best first. (The 200,000-character bound is in longInput.test.ts.)
import fc from 'fast-check';
import { describe, expect, it } from 'vitest';
import { anyHostileText } from '../../lib/testing/hostileInput';
import { catalog } from '../catalog/catalog';
import { detectPasteSuggestions, MAX_SUGGESTIONS } from './detectPasteSuggestions';

const ALL_IDS = new Set(catalog.map((tool) => tool.id));
const pasteish = fc
  .array(fc.constantFrom('eyJ', '.', '-----BEGIN CERTIFICATE-----', 'curl ', 'Received: x\n', '{"log":{"entries":[]}}', '[', '{', '0x1f', '#fff', 'chmod 755 a', 'https://a', 'a:1:{', 'SELECT a FROM b', '<div>', '%41', 'H4sI', 'QUJD', '* * * * *', 'a: 1\n', 'A=1\n', '\n'), { maxLength: 10 })
  .map((pieces) => pieces.join(''));

describe('paste recognisers', () => {
  it('answer every paste with at most three suggestions, each tool once, best first', () => {
    fc.assert(
      fc.property(fc.oneof(anyHostileText(), pasteish), fc.boolean(), fc.boolean(), (text, lenient, block) => {
        const suggestions = detectPasteSuggestions(text, ALL_IDS, { readsLenientJson: () => lenient, acceptsBlock: () => block });
        expect(suggestions.length).toBeLessThanOrEqual(MAX_SUGGESTIONS);
        expect(new Set(suggestions.map((suggestion) => suggestion.toolId)).size).toBe(suggestions.length);
        for (const suggestion of suggestions) expect(ALL_IDS.has(suggestion.toolId)).toBe(true);
        expect(suggestions.map((suggestion) => suggestion.score)).toEqual(suggestions.map((suggestion) => suggestion.score).sort((a, b) => b - a));
      }),
      { numRuns: 400 },
    );
  });
});
