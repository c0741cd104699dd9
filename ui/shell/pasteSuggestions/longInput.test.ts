// The recognisers on pastes of the largest size they take, made of their own marks:
// a pattern that backtracks or moves super-linearly takes tens of seconds here.
import { describe, expect, it } from 'vitest';
import { catalog } from '../catalog/catalog';
import { GENEROUS_BOUND_MS, HOSTILE_LENGTH, longHostileTexts, timed } from '../../lib/testing/hostileInput';
import { detectPasteSuggestions, MAX_PASTE_LENGTH } from './detectPasteSuggestions';

const MARKS = [
  'eyJa.', '-----BEGIN ', 'ssh-rsa AAAA', 'curl ', 'Received: ', 'a: ', '{"a":', '[1,', '0x', '0b1_', '#abc', 'rgb(',
  'chmod ', 'sudo chmod -a ', 'u+r,', 'https://', 'a:1:{', 'O:1:"', 'a|a:', '<?php ', 'array(', 'SELECT ', '<div ', '%41',
  'H4sI', 'AAAA', '* * * * ', 'a = 1\n', '[a]\n', 'A=1\n', '- a\n', 'a,b\n', '  ', '\\u0041', 'QUJD',
];
const ALL_IDS = new Set(catalog.map((tool) => tool.id));
const NO_CORE = { readsLenientJson: () => false, acceptsBlock: () => false };

describe('paste recognisers on long hostile input', () => {
  it('every input of the largest size ends within the bound', () => {
    expect(HOSTILE_LENGTH).toBe(MAX_PASTE_LENGTH);
    for (const { name, text } of longHostileTexts(MARKS)) {
      const ms = timed(() => detectPasteSuggestions(text, ALL_IDS, NO_CORE));
      expect(ms, name).toBeLessThan(GENEROUS_BOUND_MS);
    }
  }, 120_000);
});
