import { expect, it, vi } from 'vitest';
import { loadOnce } from './loadOnce';

it('loads once for concurrent and later callers', async () => {
  const load = vi.fn(async () => ({ id: 1 }));
  const get = loadOnce(load);
  const [a, b] = await Promise.all([get(), get()]);
  expect(a).toBe(b);
  expect(await get()).toBe(a);
  expect(load).toHaveBeenCalledTimes(1);
});

it('tries again after a failed load, and keeps the first success', async () => {
  const load = vi.fn().mockRejectedValueOnce(new Error('offline')).mockResolvedValue('module');
  const get = loadOnce<string>(load);
  const [first, second] = await Promise.allSettled([get(), get()]);
  expect(first).toEqual({ status: 'rejected', reason: new Error('offline') });
  expect(second.status).toBe('rejected'); // callers of the failed attempt share its failure
  expect(await get()).toBe('module');
  expect(await get()).toBe('module');
  expect(load).toHaveBeenCalledTimes(2);
});
