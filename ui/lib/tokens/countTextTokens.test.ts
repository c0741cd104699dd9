import { describe, expect, it } from 'vitest';
import { splitChunks } from './chunks';
import { COUNTING_STOPPED, countTextTokens, type CountResult } from './countTextTokens';
import { loadTokenizer } from './tokenizer';

async function counted(text: string, options: Parameters<typeof countTextTokens>[1] = {}): Promise<CountResult> {
  const outcome = await countTextTokens(text, options);
  if (!outcome.ok) throw new Error(outcome.message);
  return outcome.result;
}

// A small deterministic generator, so a failing text can be reproduced from its seed.
function random(seed: number): () => number {
  let state = seed >>> 0;
  return () => {
    state = (state * 1664525 + 1013904223) >>> 0;
    return state / 2 ** 32;
  };
}

// Characters around which the pre-tokenizer's pieces start and end.
const ALPHABET = [
  'a', 'Z', 'word', 'Über', 'ß', '7', '123', '4567', ' ', '  ', '\t', '\n', '\r\n', '\r', '/', '//', "'s", "'",
  '.', ',', '!?', '{', '}', '-', '_', '日本', 'é', 'e\u0301', '😀', '👩‍💻', '\u00a0', '<|endoftext|>', '#',
];

function randomText(next: () => number, length: number): string {
  let text = '';
  while (text.length < length) text += ALPHABET[Math.floor(next() * ALPHABET.length)];
  return text;
}

describe('countTextTokens', () => {
  it('gives the whole-text count however small the chunks', async () => {
    const tokenizer = await loadTokenizer();
    for (let seed = 1; seed <= 60; seed++) {
      const next = random(seed);
      const text = randomText(next, 20 + Math.floor(next() * 300));
      const chunkSize = 1 + Math.floor(next() * 12);
      expect(splitChunks(text, chunkSize).join('')).toBe(text);
      const { count } = await counted(text, { chunkSize });
      expect(count, `seed ${seed}, chunk size ${chunkSize}: ${JSON.stringify(text)}`).toBe(tokenizer.count(text));
    }
  });

  it('splits long prose and code into several chunks', () => {
    const prose = 'The quick brown fox jumps over the lazy dog.\n'.repeat(2000);
    const chunks = splitChunks(prose, 1000);
    expect(chunks.length).toBeGreaterThan(50);
    expect(chunks.every((chunk) => chunk.length >= 1000 || chunk === chunks.at(-1))).toBe(true);
  });

  it('keeps a text with no safe split point in one chunk', () => {
    expect(splitChunks('x'.repeat(100), 10)).toEqual(['x'.repeat(100)]);
  });

  it('encodes special-token markers as ordinary text', async () => {
    const library = await import('gpt-tokenizer/encoding/o200k_base');
    // Left to its defaults the library refuses the marker; as the special token it would be one.
    expect(() => library.countTokens('<|endoftext|>')).toThrow();
    const { count, pieces } = await counted('<|endoftext|>', { pieceLimit: 50 });
    expect(count).toBeGreaterThan(1);
    expect(pieces.map((piece) => piece.text).join('')).toBe('<|endoftext|>');
  });

  it('stops with "Counting stopped" when cancelled before or between chunks', async () => {
    const before = new AbortController();
    before.abort();
    expect(await countTextTokens('hello', { signal: before.signal })).toEqual({
      ok: false,
      reason: 'stopped',
      message: COUNTING_STOPPED,
    });

    const during = new AbortController();
    const running = countTextTokens('one two three\n'.repeat(5000), { signal: during.signal, chunkSize: 100 });
    await Promise.resolve();
    during.abort();
    expect(await running).toMatchObject({ ok: false, message: COUNTING_STOPPED });
  });

  it('groups the tokens of one character into one piece', async () => {
    const { count, pieces, truncated } = await counted('a 🫠 b', { pieceLimit: 100 });
    expect(pieces.map((piece) => piece.text).join('')).toBe('a 🫠 b');
    const melting = pieces.find((piece) => piece.text.includes('🫠'));
    expect(melting?.tokens).toBeGreaterThan(1);
    expect(pieces.reduce((sum, piece) => sum + piece.tokens, 0)).toBe(count);
    expect(truncated).toBe(false);
  });

  it('keeps whole pieces up to the piece limit and says when they are cut', async () => {
    const text = 'alpha beta gamma delta '.repeat(50);
    const { count, pieces, truncated } = await counted(text, { pieceLimit: 10, chunkSize: 20 });
    expect(count).toBeGreaterThan(10);
    expect(pieces.reduce((sum, piece) => sum + piece.tokens, 0)).toBe(10);
    expect(truncated).toBe(true);
    expect((await counted(text)).pieces).toEqual([]);
  });
});
