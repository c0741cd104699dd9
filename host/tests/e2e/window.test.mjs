// The real desktop window under Xvfb and a private D-Bus session (run.sh sets
// both up, and the environment hostSession.mjs reads).
import assert from 'node:assert/strict';
import { execFileSync, spawn } from 'node:child_process';
import { readdirSync, readFileSync } from 'node:fs';
import { join } from 'node:path';
import { describe, test } from 'node:test';

import { exitCodeOf, waitFor } from './hostProcess.mjs';
import { useHostSession } from './hostSession.mjs';
import { distinctColours, readPng } from './png.mjs';

const host = useHostSession();
const { binary, uiDir, shots, home } = host;

const inPage = async (script) => host.eval(script);
const fetchInPage = (path) =>
  inPage(`const r = await fetch(${JSON.stringify(path)});
          return { status: r.status, type: r.headers.get('content-type'), body: await r.text() };`);

describe('the main window', () => {
  test('opens at 1200×800 with the interface drawn', async () => {
    const state = await host.state();
    assert.equal(state.visible, true);
    assert.equal(state.title, 'Brambix');
    assert.deepEqual([state.width, state.height], [1200, 800]);
    assert.equal(state.uri, 'brambix://app/index.html');
    assert.equal(await inPage('return document.title'), 'Brambix');
    // The page's scripts render a moment after the load is reported.
    await waitFor('the interface rendered', async () => (await inPage('return document.body.innerText.trim().length')) > 0, 5000);

    // The page reports its paint a moment before the window's pixels reach
    // the X server, so the screen is read until it shows the page.
    // Without a window manager the window sits at the screen's top left corner.
    const file = join(shots, 'window.png');
    await waitFor('the page on screen', async () => {
      await host.request({ cmd: 'screenshot', path: file });
      return distinctColours(readPng(readFileSync(file)), 0, 0, 1200, 800) > 16;
    }, 5000);
  });

  test('answers routes and unknown paths with the entry page, assets with their own types', async () => {
    const entry = await fetchInPage('/');
    assert.equal(entry.status, 200);
    assert.equal(entry.type, 'text/html');
    assert.match(entry.body, /<title>Brambix<\/title>/);
    for (const path of ['/tool/json-viewer', '/assets/nope.js', '/tool/json-viewer?x=1#top', '/index']) {
      const answer = await fetchInPage(path);
      assert.deepEqual(answer, entry, path);
    }

    const script = await inPage(`return document.querySelector('script[type=module][src]')?.getAttribute('src')`);
    assert.ok(script, 'the entry page loads a module script');
    const scriptAnswer = await fetchInPage(script);
    assert.equal(scriptAnswer.type, 'text/javascript');
    assert.notEqual(scriptAnswer.body, entry.body);

    // WebAssembly streaming compilation accepts only application/wasm.
    const wasm = readdirSync(join(uiDir, 'assets')).find((name) => name.endsWith('.wasm'));
    if (wasm) {
      const compiled = await inPage(
        `const m = await WebAssembly.compileStreaming(fetch('/assets/${wasm}'));
         return WebAssembly.Module.exports(m).length > 0;`,
      );
      assert.equal(compiled, true);
    }
  });

  test('cannot be made smaller than 720×480', async () => {
    // First a size it may take, so the limit is not confused with a refusal to resize.
    await host.request({ cmd: 'resize', width: 900, height: 600 });
    await waitFor('900×600', async () => (await host.state()).width === 900);
    assert.equal((await host.state()).height, 600);

    await host.request({ cmd: 'resize', width: 300, height: 200 });
    await waitFor('the resize', async () => (await host.state()).width !== 900);
    const state = await host.state();
    assert.deepEqual([state.width, state.height], [720, 480]);

    // What a window manager enforces when the user drags the border.
    const hints = execFileSync('xprop', ['-id', String(state.xid), 'WM_NORMAL_HINTS'], { encoding: 'utf8' });
    assert.match(hints, /minimum size: 720 by 480/);

    await host.request({ cmd: 'resize', width: 1200, height: 800 });
    await waitFor('1200×800 again', async () => (await host.state()).width === 1200);
  });

  test('hides on a close request while the process keeps running, and a second launch brings it back', async () => {
    await host.request({ cmd: 'close' });
    await waitFor('the window to hide', async () => (await host.state()).visible === false);
    await new Promise((resolve) => setTimeout(resolve, 300));
    assert.equal(host.isRunning(), true);
    assert.equal((await host.state()).visible, false);

    // The second process hands over to the first over D-Bus and ends at once.
    const second = spawn(binary, ['--ignored-argument'], { stdio: 'ignore' });
    const status = await exitCodeOf(second);
    assert.equal(status, 0);
    await waitFor('the window to come back', async () => (await host.state()).visible === true);
    assert.equal(host.isRunning(), true);
  });

  test('keeps local storage in its per-user folder across runs', async () => {
    const token = `kept-${Date.now()}`;
    await inPage(`localStorage.setItem('brambix-e2e-token', ${JSON.stringify(token)}); return true;`);
    // An exit request passes the quit gate and ends the process normally.
    assert.deepEqual(await host.exit(), { code: 0, signal: null });

    const stored = readdirSync(join(home, 'data', 'app.brambix.desktop', 'webkit'));
    assert.ok(stored.includes('localstorage'), `webkit folders: ${stored.join(', ')}`);

    await host.start();
    assert.equal(await inPage(`return localStorage.getItem('brambix-e2e-token')`), token);
  });
});
