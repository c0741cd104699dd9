import { describe, expect, it, vi } from 'vitest';
import type { Core } from '../core/loadCore';

const cores: Core[] = [];
vi.mock('../core/loadCore', () => ({ loadCore: vi.fn(async () => cores[cores.length - 1]) }));

const { loadByteCodec } = await import('./byteCodec');

describe('loadByteCodec', () => {
  it('keeps one set of codecs per core and follows the loader to a replacement core', async () => {
    cores.push({ hasBinding: () => true } as unknown as Core);
    const first = await loadByteCodec();
    expect(await loadByteCodec()).toBe(first);
    // The loader replaced a core that stopped: the codecs must not stay on the old one.
    cores.push({ hasBinding: () => true } as unknown as Core);
    expect(await loadByteCodec()).not.toBe(first);
  });
});
