// The application shell in the real desktop window: WebKit instead of the
// browser its other end-to-end tests use, driven with key presses and pointer
// clicks through the X server. The tests run in order on one profile.
import assert from 'node:assert/strict';
import { readdirSync, readFileSync } from 'node:fs';
import { join } from 'node:path';
import { describe, test } from 'node:test';

import { sleep, waitFor } from './hostProcess.mjs';
import { useHostSession } from './hostSession.mjs';
import { clickAt, focusWindow, pressKeys, typeText, windowOrigin } from './xInput.mjs';

// A locale that names no language, as containers and CI machines have: the
// engine must still sort and format as the interface expects.
const host = useHostSession({ env: { LC_ALL: 'C.UTF-8', LANGUAGE: '' } });

// Collects uncaught errors and gives the tests a way to find elements by their
// accessible name. Installed again after every start of the host.
const PAGE_PROBE = `
  if (!window.__e2e) {
    const errors = [];
    addEventListener('error', (event) => errors.push('error: ' + (event.error?.stack || event.message)));
    addEventListener('unhandledrejection', (event) =>
      errors.push('unhandled rejection: ' + (event.reason?.stack || event.reason)));
    const text = (element) => (element?.textContent ?? '').replace(/\\s+/g, ' ').trim();
    const nameOf = (element) => {
      const label = element.getAttribute('aria-label');
      if (label !== null) return label;
      const ids = element.getAttribute('aria-labelledby');
      if (ids) return ids.split(' ').map((id) => text(document.getElementById(id))).join(' ');
      return text(element);
    };
    window.__e2e = {
      errors,
      text,
      find: (selector, name) =>
        [...document.querySelectorAll(selector)].find((element) => name === undefined || nameOf(element) === name) ?? null,
    };
  }
  return true;`;

/** The value of an expression in the page, with `$` bound to the probe. */
const value = (expression) => host.eval(`const $ = window.__e2e; return (${expression});`);
const until = (what, expression, timeoutMs = 5000) => waitFor(what, () => value(expression), timeoutMs);
const js = (data) => JSON.stringify(data);
const nextFrames = () => host.eval('await new Promise((r) => requestAnimationFrame(() => requestAnimationFrame(r)));');

const paletteOpen = `$.find('[role=dialog]', 'Command Palette') !== null`;
const paletteRows = `[...document.querySelectorAll('[role=dialog] [role=option] .palette-row-name')].map($.text)`;
const focusedName = `document.activeElement?.getAttribute('aria-label') ?? $.text(document.activeElement)`;

const pageErrors = [];
async function readPageErrors() {
  pageErrors.push(...(await value('$.errors.splice(0)')));
}

// Whether the interface was built with its desktop bridge: then the shell asks
// the host for its version (and shows what's new on a first start) and takes
// the window's tab keys.
const bridgeBuilt = readdirSync(join(host.uiDir, 'assets'))
  .filter((name) => name.endsWith('.js'))
  .some((name) => readFileSync(join(host.uiDir, 'assets', name), 'utf8').includes('deep_link_start_urls'));

async function startShell() {
  await host.eval(PAGE_PROBE);
  await until('the home page', `document.getElementById('workspace-home') !== null`);
  focusWindow((await host.state()).xid);
  if (bridgeBuilt && (await value(`localStorage.getItem('brambix-whats-new-seen-version')`)) === null) {
    const whatsNew = `$.find('button', 'Got it') !== null`;
    await until("what's new", whatsNew);
    await click('button', 'Got it');
    await until("what's new to close", `!(${whatsNew})`);
  }
}

/**
 * A real click in the middle of the element with that selector and accessible
 * name, once it is on screen, has stopped moving (notifications slide in) and
 * nothing covers its middle.
 */
async function click(selector, name) {
  const box = await waitFor(`${selector} "${name}" ready for a click`, () =>
    host.eval(`
      const element = window.__e2e.find(${js(selector)}, ${js(name)});
      if (!element) return null;
      const before = element.getBoundingClientRect();
      await new Promise((r) => requestAnimationFrame(() => requestAnimationFrame(r)));
      const r = element.getBoundingClientRect();
      const still = ['x', 'y', 'width', 'height'].every((k) => before[k] === r[k]);
      const x = r.x + r.width / 2, y = r.y + r.height / 2;
      return still && r.width > 0 && element.contains(document.elementFromPoint(x, y)) ? { x, y } : null;`),
  5000);
  const origin = windowOrigin((await host.state()).xid);
  clickAt(origin.x + box.x, origin.y + box.y);
}

async function shot(name) {
  // Two animation frames, so the last change has reached the screen.
  await nextFrames();
  await host.screenshot(join(host.shots, `${name}.png`));
}

test('the shell starts, in a language the page can use', async () => {
  await startShell();
  await shot('home');
  assert.deepEqual(await value('Intl.getCanonicalLocales(navigator.language)'), ['en-US']);
});

describe('the command palette', () => {
  test('Ctrl+K opens it with the catalog in name order; a query ranks tools; Escape closes', async () => {
    pressKeys('ctrl+k');
    await until('the palette', paletteOpen);
    assert.equal(await value(focusedName), 'Search tools');
    // The names are ordered by the engine's own collation.
    assert.deepEqual(await value(paletteRows), [
      'AI Text Cleaner',
      'API Formatter',
      'ASN.1 Inspector',
      'Base64',
      'Bcrypt Generator',
      'Case Converter',
      'Checksum',
      'chmod Calculator',
      'Code Formatter',
      'Code Playground',
    ]);

    typeText('json');
    const ranked = [
      'JSON Diff',
      'JSON Viewer',
      'JSON to Code',
      'JSON Schema Validator',
      'PHP Tools',
      'CSV to JSON',
      'Config Converter',
    ];
    await until('the ranked rows', `${js(js(ranked))} === JSON.stringify(${paletteRows})`);
    await shot('palette-json');

    pressKeys('Escape');
    await until('the palette to close', `!(${paletteOpen})`);
  });

  test('Enter opens the first match in a tab, and Ctrl+W closes it only with the desktop bridge', async () => {
    pressKeys('ctrl+k');
    await until('the palette', paletteOpen);
    assert.equal(await value('document.activeElement.value'), '', 'the palette opens empty');
    typeText('json');
    await until('JSON Diff first', `${paletteRows}[0] === 'JSON Diff'`);
    pressKeys('Return');
    await until('the palette to close', `!(${paletteOpen})`);
    const jsonDiffShown = `document.getElementById('tab-json-diff')?.getAttribute('aria-selected') === 'true' &&
      document.getElementById('panel-json-diff')?.hidden === false`;
    await until('the JSON Diff tab and panel', jsonDiffShown);

    pressKeys('ctrl+w');
    if (bridgeBuilt) {
      await until('the tab to close', `document.getElementById('tab-json-diff') === null`);
    } else {
      // Nothing should happen, so a wrong reaction is given time to show.
      await sleep(300);
      await nextFrames();
      assert.equal(await value(jsonDiffShown), true);
    }
    assert.equal((await host.state()).visible, true);
    assert.equal(host.isRunning(), true);
  });
});

test('a star in the sidebar makes a favorite that the home page lists', async () => {
  const category = `$.find('button', 'Development Tools')?.getAttribute('aria-expanded')`;
  if ((await value(category)) !== 'true') await click('button', 'Development Tools');
  await until('the category open', `${category} === 'true'`);
  await click('button', 'Favorite JSON Diff');
  await until('the star pressed', `$.find('button', 'Favorite JSON Diff')?.getAttribute('aria-pressed') === 'true'`);

  await click('#workspace-home');
  await until('the home page', `document.querySelector('h1')?.textContent === 'Your workspace'`);
  const favoritesOnHome = `[...($.find('section', 'Favorites')?.querySelectorAll('.home-row-name') ?? [])].map($.text)`;
  assert.deepEqual(await value(favoritesOnHome), ['JSON Diff']);
  assert.equal(await value(`localStorage.getItem('brambix-favorites')`), js(['json-diff']));
});

describe('Settings', () => {
  const dialogOpen = `$.find('[role=dialog]', 'Settings') !== null`;
  const focusOn = (name) => `(${focusedName}) === ${js(name)}`;

  test('opens from the gear, keeps Tab inside, and Escape closes it and gives focus back', async () => {
    await click('button', 'Settings');
    await until('the Settings dialog', dialogOpen);
    await until('focus on the first control', focusOn('Close settings'));
    await shot('settings');

    pressKeys('shift+Tab');
    await until('focus on the last control', focusOn('Done'));
    pressKeys('Tab');
    await until('focus back on the first control', focusOn('Close settings'));

    pressKeys('Escape');
    await until('the dialog to close', `!(${dialogOpen})`);
    await until('focus on the gear', focusOn('Settings'));
  });

  test('clearing favorites shows a notification whose Undo brings them back', async () => {
    const stored = `localStorage.getItem('brambix-favorites')`;
    await click('button', 'Settings');
    await until('the Settings dialog', dialogOpen);
    await click('button', 'Clear favorites');
    await until('no favorites', `${stored} === '[]'`);
    await click('button', 'Undo');
    await until('the favorite back', `${stored} === ${js(js(['json-diff']))}`);
    pressKeys('Escape');
    await until('the dialog to close', `!(${dialogOpen})`);
  });
});

test('the appearance button switches to dark, and the choice holds after the host starts again', async () => {
  const dark = `document.documentElement.classList.contains('dark')`;
  assert.equal(await value(dark), false, 'the window starts light');
  await click('button', 'Switch to dark appearance');
  await until('the dark class', dark);
  assert.equal(await value(`localStorage.getItem('brambix-theme-preference')`), 'dark');

  await readPageErrors();
  assert.deepEqual(await host.exit(), { code: 0, signal: null });
  await host.start();
  await startShell();
  assert.equal(await value(dark), true, 'dark right after the start');
  assert.equal(await value(`$.find('button', 'Switch to light appearance') !== null`), true);
  await shot('dark');
});

// Last: what the page reported through the whole run.
test('no uncaught errors in the page', async () => {
  await readPageErrors();
  assert.deepEqual(pageErrors, []);
});
