// The page-to-host command channel in the real window: round trips through the
// page-start script's bridge, the guard against sandboxed frames, the tools
// file, the window theme and the system-wide shortcut.
import assert from 'node:assert/strict';
import { existsSync, readFileSync } from 'node:fs';
import { join } from 'node:path';
import { describe, test } from 'node:test';

import { sleep, waitFor } from './hostProcess.mjs';
import { useHostSession } from './hostSession.mjs';
import { focusWindow, pressKeys } from './xInput.mjs';

const host = useHostSession();
const js = (value) => JSON.stringify(value);

/** Calls a host command from the page; resolves with { ok, value } or { ok: false, error }. */
const invoke = (command, args) =>
  host.eval(`try {
      return { ok: true, value: await window.__BRAMBIX_IPC__.invoke(${js(command)}, ${js(args)}) };
    } catch (error) {
      return { ok: false, error, type: typeof error };
    }`);

const toolsFile = () => join(host.home, 'data', 'app.brambix.desktop', 'tools.json');
const manifest = (tools) => ({ version: 1, appVersion: '2.11.0', scheme: 'brambixapp', tools });
const tool = (id, keywords = ['json']) => ({ id, name: 'JSON Viewer', category: 'Development', keywords, icon: 'braces' });

describe('the command channel', () => {
  test('the page-start script defines the bridge, read-only, before the page runs', async () => {
    const shape = await host.eval(`
      const ipc = window.__BRAMBIX_IPC__;
      window.__BRAMBIX_IPC__ = null;
      window.__BRAMBIX_DESKTOP__ = false;
      return {
        desktop: window.__BRAMBIX_DESKTOP__,
        frozen: Object.isFrozen(ipc),
        same: window.__BRAMBIX_IPC__ === ipc,
        platform: ipc.platform,
        kinds: [typeof ipc.invoke, typeof ipc.listen],
        // Nothing of the bridge's inner workings is visible on the page's global.
        hostKeys: Object.keys(window).filter((k) => /brambix/i.test(k)).sort(),
      };`);
    assert.deepEqual(shape, {
      desktop: true,
      frozen: true,
      same: true,
      platform: 'linux',
      kinds: ['function', 'function'],
      hostKeys: ['__BRAMBIX_DESKTOP__', '__BRAMBIX_IPC__'],
    });
  });

  test('a command answers its value, and a failure rejects with the error text', async () => {
    assert.deepEqual(await invoke('app_version'), { ok: true, value: '2.11.0' });
    assert.deepEqual(await invoke('deep_link_start_urls', {}), { ok: true, value: null });
    assert.deepEqual(await invoke('make_coffee', {}), { ok: false, error: 'Command make_coffee not found', type: 'string' });
    assert.deepEqual(await invoke('set_window_theme', { theme: 42 }), {
      ok: false,
      error: 'invalid args `theme` for command `set_window_theme`: expected a string or null',
      type: 'string',
    });
    assert.deepEqual(await invoke('open_external', { url: 'file:///etc/passwd' }), {
      ok: false,
      error: 'Only http, https and mailto addresses can be opened.',
      type: 'string',
    });
    // Bytes travel as the raw body; JSON where bytes are expected is refused.
    assert.deepEqual(await invoke('save_file', { bytes: [1, 2] }), { ok: false, error: 'Expected raw file bytes.', type: 'string' });
  });

  test('later page code cannot read the secret by replacing fetch', async () => {
    const seen = await host.eval(`
      const seen = [];
      const original = window.fetch;
      window.fetch = (...args) => { seen.push(JSON.stringify(args)); return original(...args); };
      const version = await window.__BRAMBIX_IPC__.invoke('app_version');
      window.fetch = original;
      return { version, seen };`);
    assert.deepEqual(seen, { version: '2.11.0', seen: [] });
  });

  test('a sandboxed frame reaches neither the bridge nor the commands', async () => {
    // A valid manifest the frame tries to write; the file must stay as it is
    // (absent, or what the interface wrote at start).
    const before = existsSync(toolsFile()) ? readFileSync(toolsFile(), 'utf8') : null;
    const frame = await host.eval(`
      const body = ${js(js({ manifest: manifest([tool('sandboxed')]) }))};
      const frameScript = \`
        const report = (what) => parent.postMessage(what, '*');
        const attempts = [];
        const tryFetch = (init) => fetch('brambix://app/__host/write_tool_manifest', init)
          .then((r) => r.status, (e) => 'failed: ' + e.message);
        (async () => {
          let parentBridge;
          try { parentBridge = typeof parent.__BRAMBIX_IPC__; } catch (e) { parentBridge = e.name; }
          attempts.push(await tryFetch({ method: 'POST', body: \${JSON.stringify(body)} }));
          attempts.push(await tryFetch({ method: 'POST', mode: 'no-cors', body: \${JSON.stringify(body)} }));
          attempts.push(await tryFetch({ method: 'POST', headers: { 'content-type': 'application/json', 'x-brambix-ipc': 'guess' }, body: \${JSON.stringify(body)} }));
          report({ ownBridge: typeof window.__BRAMBIX_IPC__, desktop: typeof window.__BRAMBIX_DESKTOP__, parentBridge, attempts });
        })();\`;
      const f = document.createElement('iframe');
      f.setAttribute('sandbox', 'allow-scripts');
      f.srcdoc = '<script>' + frameScript + '<' + '/script>';
      const answer = new Promise((resolve) => addEventListener('message', (e) => resolve(e.data), { once: true }));
      document.body.appendChild(f);
      const result = await Promise.race([answer, new Promise((r) => setTimeout(() => r('timeout'), 5000))]);
      f.remove();
      return result;`);
    assert.equal(frame.ownBridge, 'undefined');
    assert.equal(frame.desktop, 'undefined');
    assert.equal(frame.parentBridge, 'SecurityError');
    // The readable attempt fails (the host refuses, and shares nothing with
    // "null"), the opaque one gets nothing readable, the preflighted one never leaves.
    assert.match(String(frame.attempts[0]), /^failed/);
    assert.equal(frame.attempts[1], 0);
    assert.match(String(frame.attempts[2]), /^failed/);
    await sleep(200);
    assert.equal(existsSync(toolsFile()) ? readFileSync(toolsFile(), 'utf8') : null, before, 'the refused command did not run');
    assert.match(host.stderr(), /Refused a host command from outside the application's page: brambix:\/\/app\/__host\/write_tool_manifest \(origin null\)/);
  });

  test('write_tool_manifest writes tools.json exactly, and a rejected list leaves it untouched', async () => {
    const tools = [tool('json-viewer', ['json', 'tree']), tool('uuid', [])];
    assert.deepEqual(await invoke('write_tool_manifest', { manifest: manifest(tools) }), { ok: true, value: null });
    const written = readFileSync(toolsFile(), 'utf8');
    // The same text as JSON.stringify with two spaces, no final newline, no extra keys.
    const expected = manifest(tools.map(({ icon, ...rest }) => rest));
    assert.equal(written, JSON.stringify(expected, null, 2));
    assert.equal(existsSync(`${toolsFile()}.tmp`), false);

    for (const [bad, error] of [
      [manifest([tool('Upper')]), 'Invalid tool entry: Upper'],
      [manifest([]), 'The tool list is empty or too long.'],
      [{ ...manifest([tool('a')]), appVersion: '   ' }, 'The manifest version or scheme is invalid.'],
    ]) {
      assert.deepEqual(await invoke('write_tool_manifest', { manifest: bad }), { ok: false, error, type: 'string' });
    }
    assert.equal(readFileSync(toolsFile(), 'utf8'), written);
  });

  test('set_window_theme switches the native appearance, which the page sees as its colour scheme', async () => {
    const dark = () => host.eval(`return matchMedia('(prefers-color-scheme: dark)').matches`);
    const system = await dark();
    assert.deepEqual(await invoke('set_window_theme', { theme: 'dark' }), { ok: true, value: null });
    await waitFor('a dark scheme', async () => (await dark()) === true, 3000);
    assert.deepEqual(await invoke('set_window_theme', { theme: 'light' }), { ok: true, value: null });
    await waitFor('a light scheme', async () => (await dark()) === false, 3000);
    assert.deepEqual(await invoke('set_window_theme', { theme: 'system' }), { ok: true, value: null });
    await waitFor('the system scheme', async () => (await dark()) === system, 3000);
  });

  test('the system-wide shortcut shows the window with the palette event, and a second press hides it', async () => {
    await host.eval(`
      window.__hostEvents = [];
      await window.__BRAMBIX_IPC__.listen('open-command-palette', (payload) => window.__hostEvents.push(payload));
      return true;`);
    const events = () => host.eval('return window.__hostEvents.length');
    assert.deepEqual(await invoke('set_global_shortcut', { accelerator: 'Control+Shift+Space' }), { ok: true, value: null });
    assert.deepEqual(await invoke('set_global_shortcut', { accelerator: 'Control+Shift+Nope' }), {
      ok: false,
      error: '"Control+Shift+Nope" is not a valid shortcut.',
      type: 'string',
    });
    // The failed call withdrew the shortcut first; register it again.
    assert.deepEqual(await invoke('set_global_shortcut', { accelerator: 'Control+Shift+Space' }), { ok: true, value: null });

    await host.request({ cmd: 'close' });
    await waitFor('the window to hide', async () => (await host.state()).visible === false);

    pressKeys('ctrl+shift+space');
    await waitFor('the window to come back', async () => (await host.state()).visible === true);
    await waitFor('the palette event', async () => (await events()) === 1, 3000);
    assert.deepEqual(await host.eval('return window.__hostEvents'), [null]);

    // Shown and focused: the next press hides it.
    focusWindow((await host.state()).xid);
    pressKeys('ctrl+shift+space');
    await waitFor('the window to hide again', async () => (await host.state()).visible === false);
    assert.equal(await events(), 1);

    // Switched off, the combination does nothing.
    assert.deepEqual(await invoke('set_global_shortcut', { accelerator: null }), { ok: true, value: null });
    pressKeys('ctrl+shift+space');
    await sleep(400);
    assert.equal((await host.state()).visible, false);
  });

  test('without a tray host the tray is reported missing once, and quit_now ends the process', async () => {
    const reports = host.stderr().match(/^The tray icon is not available: .+$/gm) ?? [];
    assert.deepEqual(reports, ['The tray icon is not available: no system tray is running (no StatusNotifierWatcher on the session bus)']);

    assert.deepEqual(await invoke('set_update_ready', { ready: true }), { ok: true, value: null });
    // The answer may or may not arrive before the process ends.
    host.eval(`window.__BRAMBIX_IPC__.invoke('quit_now').catch(() => {}); return true;`).catch(() => {});
    assert.deepEqual(await host.exited(), { code: 0, signal: null });
  });
});
