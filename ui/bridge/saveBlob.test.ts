// @vitest-environment jsdom
import { afterEach, describe, expect, it, vi } from 'vitest';
import { saveBlob } from './saveBlob';

// In a browser the file is a download. The browser adds an extension of its own to a name
// without one unless the data is plain bytes (Chromium: id_rsa as text/plain saves as id_rsa.txt).
async function downloaded(data: Blob, name: string): Promise<{ name: string; type: string; text: string }> {
  let handed: Blob | undefined;
  // jsdom has no object addresses.
  vi.stubGlobal('URL', Object.assign(class extends URL {}, {
    createObjectURL: (blob: Blob) => {
      handed = blob;
      return 'blob:saved';
    },
    revokeObjectURL: () => undefined,
  }));
  const click = vi.spyOn(HTMLAnchorElement.prototype, 'click').mockImplementation(() => undefined);
  expect(await saveBlob(data, name)).toBe(true);
  await new Promise((done) => setTimeout(done, 0)); // the address is revoked on the next turn
  const link = click.mock.contexts[0] as HTMLAnchorElement;
  return { name: link.download, type: handed!.type, text: new TextDecoder().decode(await handed!.arrayBuffer()) };
}

afterEach(() => {
  vi.restoreAllMocks();
  vi.unstubAllGlobals();
});

describe('saveBlob in a browser', () => {
  it('hands a name without an extension over as plain bytes, so the browser adds none', async () => {
    expect(await downloaded(new Blob(['key'], { type: 'text/plain' }), 'id_rsa')).toEqual({ name: 'id_rsa', type: 'application/octet-stream', text: 'key' });
    expect((await downloaded(new Blob(['A=1']), '.env')).type).toBe('application/octet-stream');
  });

  it('keeps the type of a name that has an extension', async () => {
    expect(await downloaded(new Blob(['key'], { type: 'text/plain' }), 'id_rsa.pub')).toEqual({ name: 'id_rsa.pub', type: 'text/plain', text: 'key' });
    expect((await downloaded(new Blob(['{}'], { type: 'application/json' }), 'data.json')).type).toBe('application/json');
  });
});
