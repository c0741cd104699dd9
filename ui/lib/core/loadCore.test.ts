import { describe, expect, it, vi } from 'vitest';
import { createCoreLoader, loadCore } from './loadCore';
import type { CoreModule } from './coreModule';

const moduleWith = (bindings: Record<string, unknown>) => ({ ...bindings }) as unknown as CoreModule;

describe('loading the core', () => {
  it('loads once, and tries again on the next use after a failed load', async () => {
    vi.spyOn(console, 'error').mockImplementation(() => {});
    const importer = vi.fn()
      .mockRejectedValueOnce(new Error('network'))
      .mockResolvedValue(moduleWith({ answer: () => 42 }));
    const loadCore = createCoreLoader(importer);
    await expect(loadCore()).rejects.toThrow('network');
    const core = await loadCore();
    expect(core.callNumber('answer')).toBe(42);
    expect(await loadCore()).toBe(core);
    expect(importer).toHaveBeenCalledTimes(2);
  });

  it('drops an instance that aborted and starts a fresh one on the next use', async () => {
    vi.spyOn(console, 'error').mockImplementation(() => {});
    let instances = 0;
    const loadCore = createCoreLoader(async () => {
      instances++;
      return moduleWith({ boom: () => { throw new Error('Aborted(OOM)'); }, answer: () => instances });
    });
    const first = await loadCore();
    expect(first.call('boom')).toMatchObject({ ok: false, error: { failure: 'crashed' } });
    expect(first.callNumber('answer')).toBeNaN(); // the broken instance is not used again
    const second = await loadCore();
    expect(second).not.toBe(first);
    expect(second.callNumber('answer')).toBe(2);
  });

  it('names the module it loads, and refuses a name it does not know', async () => {
    await expect(loadCore('brambix-no-such-module')).rejects.toThrow('Failed to find the core module brambix-no-such-module');
  });
});
