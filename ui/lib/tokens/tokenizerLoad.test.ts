import { expect, it, vi } from 'vitest';
import { TOKENIZER_LOAD_FAILED, countTextTokens } from './countTextTokens';

const failing = vi.hoisted(() => ({ loads: 1 }));

vi.mock('gpt-tokenizer/encoding/o200k_base', async (importOriginal) => {
  if (failing.loads-- > 0) throw new Error('offline');
  return importOriginal();
});

it('forgets a failed load, so the next count tries again', async () => {
  vi.spyOn(console, 'error').mockImplementation(() => {});
  expect(await countTextTokens('hello')).toEqual({ ok: false, reason: 'load', message: TOKENIZER_LOAD_FAILED });
  expect(await countTextTokens('hello')).toMatchObject({ ok: true, result: { count: 1 } });
});
