// The entry page paints its frame before the bundle: its inline start-up script must agree
// with the preferences store, the bundle's style sheets must stop blocking the paint, and
// React must not draw until they are on.
import { readFileSync } from 'node:fs';
import { afterEach, describe, expect, it, vi } from 'vitest';
import { deferStyleSheets, inlineFrameStyles } from './frameFirst';
import { whenStylesLoaded } from './shell/frame/whenStylesLoaded';
import { createPreferencesStore } from './shell/preferences/createPreferencesStore';
import { SIDEBAR_ON_LAUNCH_KEY, THEME_PREFERENCE_KEY } from './shell/preferences/storageKeys';
import { effectiveAppearance } from './shell/theme/appearance';

const html = readFileSync(new URL('./index.html', import.meta.url), 'utf8');
const script = /<script>([\s\S]*?)<\/script>/.exec(html)![1];

function runStartScript(stored: Record<string, string>, systemDark: boolean) {
  const classes = new Set<string>();
  const attributes = new Set<string>();
  const documentElement = {
    classList: { toggle: (name: string, on: boolean) => (on ? classes.add(name) : classes.delete(name)) },
    setAttribute: (name: string) => attributes.add(name),
  };
  const localStorage = { getItem: (key: string) => stored[key] ?? null };
  const matchMedia = (query: string) => ({ matches: query === '(prefers-color-scheme: dark)' && systemDark });
  new Function('localStorage', 'matchMedia', 'document', script)(localStorage, matchMedia, { documentElement });
  return { dark: classes.has('dark'), sidebarClosed: attributes.has('data-sidebar-closed') };
}

describe('index.html start-up script', () => {
  afterEach(() => vi.unstubAllGlobals());

  // What the preferences store reads from the same storage is what the painted frame must show.
  const storeWith = (stored: Record<string, string>) => {
    vi.stubGlobal('localStorage', { getItem: (key: string) => stored[key] ?? null });
    return createPreferencesStore(() => true).getSnapshot();
  };

  it.each<Record<string, string>>([
    {},
    { [THEME_PREFERENCE_KEY]: 'light' },
    { [THEME_PREFERENCE_KEY]: 'dark' },
    { [THEME_PREFERENCE_KEY]: 'system' },
    { [THEME_PREFERENCE_KEY]: 'sepia' },
  ])(
    'applies the stored appearance %o as the store reads it',
    (stored) => {
      for (const systemDark of [false, true]) {
        const expected = effectiveAppearance(storeWith(stored).themePreference, systemDark);
        expect(runStartScript(stored, systemDark).dark ? 'dark' : 'light', `system dark ${systemDark}`).toBe(expected);
      }
    },
  );

  it('closes the frame sidebar exactly when the stored choice opens none', () => {
    for (const value of [undefined, 'true', 'false', '0']) {
      const stored: Record<string, string> = value === undefined ? {} : { [SIDEBAR_ON_LAUNCH_KEY]: value };
      expect(runStartScript(stored, false).sidebarClosed, String(value)).toBe(!storeWith(stored).sidebarOnLaunch);
    }
  });

  it('falls back to the defaults when storage throws', () => {
    const throwing = { getItem: () => { throw new Error('denied'); } };
    const documentElement = { classList: { toggle: vi.fn() }, setAttribute: vi.fn() };
    expect(() => new Function('localStorage', 'matchMedia', 'document', script)(throwing, () => ({ matches: true }), { documentElement })).not.toThrow();
    expect(documentElement.setAttribute).not.toHaveBeenCalled();
  });
});

describe('entry page build step', () => {
  it.each([
    ['<link rel="stylesheet" crossorigin href="/assets/a.css">', '<link rel="stylesheet" crossorigin href="/assets/a.css" media="print" data-deferred>'],
    ['<link rel="stylesheet" href="/a.css" />', '<link rel="stylesheet" href="/a.css" media="print" data-deferred>'],
    // Left alone: a sheet that already names its media, and links that are not style sheets.
    ['<link rel="stylesheet" href="/p.css" media="print">', '<link rel="stylesheet" href="/p.css" media="print">'],
    ['<link rel="modulepreload" crossorigin href="/assets/a.js">', '<link rel="modulepreload" crossorigin href="/assets/a.js">'],
  ])('%s', (link, expected) => {
    expect(deferStyleSheets(`<head>${link}</head>`)).toBe(`<head>${expected}</head>`);
  });

  it('puts the styles at the marker, ahead of the style sheets, and insists on the marker', () => {
    const page = '<head><!-- frame styles --><link rel="stylesheet" href="/a.css"></head>';
    expect(inlineFrameStyles(page, ':root { --x: $&; }\n')).toBe(
      '<head><style>\n:root { --x: $&; }\n</style><link rel="stylesheet" href="/a.css" media="print" data-deferred></head>',
    );
    expect(() => inlineFrameStyles('<head></head>', '')).toThrow('marker');
    expect(html).toContain('<!-- frame styles -->');
  });
});

describe('whenStylesLoaded', () => {
  class FakeLink extends EventTarget {
    media = 'print';
    sheet: object | null = null;
  }
  const documentWith = (links: FakeLink[]) => ({ querySelectorAll: () => links }) as unknown as Document;

  it('waits for every deferred sheet to load or fail, and turns each on', async () => {
    const loaded = Object.assign(new FakeLink(), { sheet: {} });
    const pending = new FakeLink();
    const failing = new FakeLink();
    let done = false;
    const ready = whenStylesLoaded(documentWith([loaded, pending, failing])).then(() => (done = true));
    await Promise.resolve();
    expect(done).toBe(false);
    expect(loaded.media).toBe('all');
    pending.dispatchEvent(new Event('load'));
    await Promise.resolve();
    expect(done).toBe(false);
    failing.dispatchEvent(new Event('error'));
    await ready;
    expect([pending.media, failing.media]).toEqual(['all', 'all']);
  });
});
