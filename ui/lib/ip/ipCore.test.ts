import { beforeAll, expect, it, vi } from 'vitest';
import type { Core } from '../core/loadCore';
import { loadNodeCore } from '../core/nodeTestCore';

let coreReady: Promise<Core>;
vi.mock('../core/loadCore', async (importOriginal) => ({
  ...(await importOriginal<typeof import('../core/loadCore')>()),
  loadCore: () => coreReady,
}));
beforeAll(() => {
  coreReady = loadNodeCore();
});
const { loadIpReaders, parseAddress, parseBlock } = await import('./index');

it('answers null until the core is loaded, then synchronously', async () => {
  expect(parseAddress('10.0.0.1')).toBeNull();
  await loadIpReaders();
  expect(parseAddress('\u00a010.0.0.1 ')).toEqual({ ok: true, version: 4 });
  expect(parseAddress('2001:db8::1')).toEqual({ ok: true, version: 6 });
  expect(parseAddress('abc')).toEqual({
    ok: false,
    message: '"abc" is not an IP address. An IPv6 address needs colons between groups.',
  });
  expect(parseBlock('10.0.0.0 255.0.0.0')).toEqual({ ok: true, version: 4, prefix: 8 });
  expect(parseBlock('2001:db8::')).toEqual({ ok: true, version: 6, prefix: 128 });
  expect(parseBlock('10.0.0.0/40')).toEqual({ ok: false, message: 'An IPv4 prefix is from 0 to 32. This one is 40.' });
});
