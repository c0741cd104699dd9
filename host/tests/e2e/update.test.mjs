// The update service in the real host against a real HTTPS server on
// loopback: checks, downloads with progress, signature checks, the quit that
// installs a downloaded update, the fallback exit, a swap that fails and the
// restart into the installed tree. The server's certificate is made here with
// openssl and trusted through the test hooks; archives are signed with a key
// made here by the release key tool. The window shows a plain page of the
// test's own (a development address), so nothing of the interface's own update
// manager runs alongside; the last test runs the application's own interface and
// goes through Settings › Updates as a user would.
import assert from 'node:assert/strict';
import { execFileSync } from 'node:child_process';
import { randomBytes } from 'node:crypto';
import { chmodSync, existsSync, mkdirSync, mkdtempSync, readdirSync, readFileSync, rmSync, statSync, writeFileSync } from 'node:fs';
import { createServer as createHttpServer } from 'node:http';
import { createServer as createHttpsServer } from 'node:https';
import { tmpdir } from 'node:os';
import { dirname, join } from 'node:path';
import { after, describe, test } from 'node:test';

import { sleep, waitFor } from './hostProcess.mjs';
import { useHostSession } from './hostSession.mjs';

const keyTool = process.env.BRAMBIX_RELEASE_KEY ?? join(dirname(process.env.BRAMBIX_DESKTOP), 'brambix-release-key');
const work = mkdtempSync(join(tmpdir(), 'brambix-update-e2e-'));
const js = (value) => JSON.stringify(value);

/** Rejects when `promise` has not settled within `ms`. */
function within(ms, what, promise) {
  let timer;
  const limit = new Promise((_, reject) => {
    timer = setTimeout(() => reject(new Error(`timed out after ${ms} ms waiting for ${what}`)), ms);
  });
  return Promise.race([promise, limit]).finally(() => clearTimeout(timer));
}

// --- the release: a test key, a certificate for 127.0.0.1, and archives ---

const run = (command, args, env = process.env) =>
  execFileSync(command, args, { encoding: 'utf8', stdio: ['ignore', 'pipe', 'pipe'], env });
// The test key's passphrase reaches the key tool only, as a scripted release passes it.
const runKeyTool = (args) =>
  run(keyTool, args, { ...process.env, BRAMBIX_RELEASE_KEY_PASSPHRASE: 'update e2e test passphrase' });

runKeyTool(['generate', '--secret-key', join(work, 'test.secret'), '--public-key', join(work, 'test.pub')]);
const publicKey = readFileSync(join(work, 'test.pub'), 'utf8').trim();
run('openssl', ['req', '-x509', '-newkey', 'ec', '-pkeyopt', 'ec_paramgen_curve:prime256v1', '-nodes', '-days', '1',
  '-subj', '/CN=127.0.0.1', '-addext', 'subjectAltName=IP:127.0.0.1',
  '-keyout', join(work, 'server.key'), '-out', join(work, 'server.crt')]);

/** Packs a tree (name → [content, mode]) as a .tar.gz and signs it; returns { bytes, signature }. */
function release(name, files) {
  const dir = join(work, `${name}-tree`);
  mkdirSync(dir, { recursive: true });
  for (const [file, [content, mode]] of Object.entries(files)) {
    writeFileSync(join(dir, file), content);
    chmodSync(join(dir, file), mode);
  }
  const archive = join(work, `${name}.tar.gz`);
  run('tar', ['-C', dir, '-czf', archive, '.']);
  const signature = runKeyTool(['sign', '--secret-key', join(work, 'test.secret'), archive]).trim();
  return { bytes: readFileSync(archive), signature };
}

const marker = join(work, 'restarted.txt');
// The new version's "executable" only says that it was started, and how.
const newExecutable = `#!/bin/sh\nprintf '%s %s\\n' "$0" "$BRAMBIX_TEST_HOOKS" > "${marker}"\n`;
// Random bytes do not compress, so the download takes several reads.
const update = release('update', {
  'brambix-desktop': [newExecutable, 0o755],
  'brambix-version.txt': ['9.0.0\n', 0o644],
  'payload.bin': [randomBytes(3 << 20), 0o644],
});
const other = release('other', { 'brambix-desktop': ['#!/bin/sh\n', 0o755], 'brambix-version.txt': ['9.0.0\n', 0o644] });

// --- the installed tree the host under test updates ---

const tree = join(work, 'install', 'lib', 'brambix');
function resetTree() {
  rmSync(join(work, 'install'), { recursive: true, force: true });
  mkdirSync(tree, { recursive: true });
  writeFileSync(join(tree, 'brambix-desktop'), '#!/bin/sh\necho old\n', { mode: 0o755 });
  writeFileSync(join(tree, 'brambix-version.txt'), '2.11.0\n');
}
const installedVersion = () => readFileSync(join(tree, 'brambix-version.txt'), 'utf8');
const besideTree = () => readdirSync(dirname(tree)).sort();
resetTree();

// --- the release server ---

let manifest = {};
let manifestMode = 'serve'; // or 'hang'
const server = createHttpsServer(
  { key: readFileSync(join(work, 'server.key')), cert: readFileSync(join(work, 'server.crt')) },
  (request, response) => {
    if (request.url === '/latest.json') {
      if (manifestMode === 'hang') return; // never answers
      response.writeHead(200, { 'content-type': 'application/json' });
      response.end(JSON.stringify(manifest));
    } else if (request.url === '/update.tar.gz') {
      response.writeHead(200, { 'content-type': 'application/gzip', 'content-length': update.bytes.length });
      response.end(update.bytes);
    } else if (request.url.startsWith('/oversized/')) {
      // 64 MiB, far over the session's cap, with or without an announced length;
      // the host hangs up early, so a failed write here is expected.
      const size = 64 << 20;
      const chunk = Buffer.alloc(1 << 20);
      response.on('error', () => {});
      response.writeHead(200, request.url.endsWith('/sized.tar.gz') ? { 'content-length': size } : {});
      (async () => {
        for (let sent = 0; sent < size && !response.destroyed; sent += chunk.length) {
          if (!response.write(chunk)) await new Promise((resolve) => response.once('drain', resolve).once('close', resolve));
        }
        response.end();
      })();
    } else if (request.url === '/chunked/update.tar.gz') {
      // No length: Node sends the body in chunked transfer coding.
      response.writeHead(200, { 'content-type': 'application/gzip' });
      (async () => {
        for (let at = 0; at < update.bytes.length; at += 256 << 10) {
          response.write(update.bytes.subarray(at, at + (256 << 10)));
          await sleep(5);
        }
        response.end();
      })();
    } else {
      response.writeHead(404).end();
    }
  },
);
const listen = (port = 0) => new Promise((resolve) => server.listen(port, '127.0.0.1', resolve));
await listen();
const port = server.address().port;
const base = `https://127.0.0.1:${port}`;

// The window's page: a blank page of the test's own, with the host's bridge.
const pageServer = createHttpServer((_, response) => {
  response.writeHead(200, { 'content-type': 'text/html' });
  response.end('<!doctype html><meta charset="utf-8"><title>Update test</title><p>Update test page</p>');
});
await new Promise((resolve) => pageServer.listen(0, '127.0.0.1', resolve));

const env = {
  BRAMBIX_DEV_URL: `http://127.0.0.1:${pageServer.address().port}/`,
  BRAMBIX_TEST_UPDATE_ENDPOINT: `${base}/latest.json`,
  BRAMBIX_TEST_UPDATE_PUBLIC_KEY: publicKey,
  BRAMBIX_TEST_UPDATE_CA_FILE: join(work, 'server.crt'),
  BRAMBIX_TEST_INSTALL_DIR: tree,
  BRAMBIX_TEST_QUIT_FALLBACK_MS: '15000',
  // Above the 3 MiB test archive, far below the oversized ones.
  BRAMBIX_TEST_UPDATE_MAX_DOWNLOAD_MB: '8',
  BRAMBIX_UPDATE_E2E_MARKER: marker,
};
const host = useHostSession({ env });

after(async () => {
  server.closeAllConnections();
  await new Promise((resolve) => server.close(resolve));
  pageServer.closeAllConnections();
  await new Promise((resolve) => pageServer.close(resolve));
  try {
    execFileSync('chattr', ['-i', tree], { stdio: 'ignore' });
  } catch {}
  rmSync(work, { recursive: true, force: true });
});

const offer = (entry, extra = {}) => ({
  version: 'v9.0.0',
  notes: 'Faster everything.',
  pub_date: '2026-11-02T09:30:00Z',
  platforms: { 'linux-x86_64': entry },
  ...extra,
});
const goodEntry = { url: `${base}/update.tar.gz`, signature: update.signature };

/** Calls a host command from the page; { ok, value } or { ok: false, error }. */
const invoke = (command, args = {}) =>
  within(60_000, command, host.eval(`try {
      return { ok: true, value: await window.__BRAMBIX_IPC__.invoke(${js(command)}, ${js(args)}) };
    } catch (error) {
      return { ok: false, error: String(error) };
    }`));
const failure = (error) => ({ ok: false, error });

// A failed test may leave its host running; the next test stops it first.
const stopPrevious = () => within(30_000, 'the previous host to end', host.stop());
// A fallback exit runs no exit code, so its control socket stays behind; the
// next host must be found by its own.
async function startNext() {
  rmSync(join(host.home, 'hooks.sock'), { force: true });
  await host.start();
}

/** Downloads with the page recording every progress event; resolves with the answer and the events. */
async function downloadWithProgress() {
  return within(60_000, 'the download', host.eval(`
    const events = [];
    const stop = await window.__BRAMBIX_IPC__.listen('update://download-progress', (payload) => events.push(payload));
    let answer;
    try {
      answer = { ok: true, value: await window.__BRAMBIX_IPC__.invoke('update_download', {}) };
    } catch (error) {
      answer = { ok: false, error: String(error) };
    }
    if (typeof stop === 'function') stop();
    return { answer, events };`));
}

/** Checks the ordering and totals of one download's progress events. */
function assertProgress(events, contentLength) {
  assert.deepEqual(events[0], { event: 'started', contentLength });
  assert.deepEqual(events.at(-1), { event: 'finished' });
  const chunks = events.slice(1, -1);
  assert.ok(chunks.length >= 1, 'at least one progress event');
  assert.ok(chunks.every((e) => e.event === 'progress' && e.chunkLength > 0));
  assert.equal(chunks.reduce((sum, e) => sum + e.chunkLength, 0), update.bytes.length);
}

describe('the update service', () => {
  test('a manifest without a newer version offers nothing', async () => {
    for (const version of ['2.11.0', 'v2.10.3', '2.11.0-rc.1']) {
      manifest = { version, platforms: {} };
      assert.deepEqual(await invoke('update_check', { timeoutMs: 30_000 }), { ok: true, value: null }, version);
    }
  });

  test('a faulty manifest, a silent server and no server fail with their messages', async () => {
    const cases = [
      [offer({ signature: update.signature }), 'the `url` field was not set on the updater response'],
      [offer({ url: goodEntry.url }), 'the `signature` field was not set on the updater response'],
      [offer(goodEntry, { platforms: { 'darwin-x86_64': goodEntry } }), 'the `url` field was not set on the updater response'],
      [offer(goodEntry, { pub_date: 'last Tuesday' }), 'invalid value for `pub_date`: expected a date and time such as 2024-05-01T12:30:00Z'],
      [offer(goodEntry, { version: 'nine' }), 'Could not fetch a valid release JSON from the remote'],
    ];
    for (const [body, message] of cases) {
      manifest = body;
      assert.deepEqual(await invoke('update_check', { timeoutMs: 30_000 }), failure(message), JSON.stringify(body));
    }
    // A failed check forgets nothing it did not have: there is still nothing to download.
    assert.deepEqual(await invoke('update_download'), failure('No update has been checked.'));

    manifestMode = 'hang';
    const started = Date.now();
    assert.deepEqual(await invoke('update_check', { timeoutMs: 800 }), failure('The update check did not finish within 800 ms.'));
    assert.ok(Date.now() - started < 10_000);
    manifestMode = 'serve';
    server.closeAllConnections();

    // Nothing listens on the endpoint's port.
    await new Promise((resolve) => server.close(resolve));
    try {
      assert.deepEqual(await invoke('update_check', { timeoutMs: 30_000 }), failure('Could not fetch a valid release JSON from the remote'));
    } finally {
      await listen(port);
    }
  });

  test('an offered update downloads with progress events and verifies', async () => {
    manifest = offer(goodEntry);
    assert.deepEqual(await invoke('update_check', { timeoutMs: 30_000 }), {
      ok: true,
      value: { version: '9.0.0', currentVersion: '2.11.0', date: '2026-11-02T09:30:00Z', body: 'Faster everything.', packageManaged: false },
    });
    const { answer, events } = await downloadWithProgress();
    assert.deepEqual(answer, { ok: true, value: null });
    assertProgress(events, update.bytes.length);
    assert.equal(installedVersion(), '2.11.0\n', 'downloading installs nothing');
  });

  test('a server that sends no length still gives the whole archive, with a null length', async () => {
    manifest = offer({ url: `${base}/chunked/update.tar.gz`, signature: update.signature });
    assert.equal((await invoke('update_check', { timeoutMs: 30_000 })).value.version, '9.0.0');
    const { answer, events } = await downloadWithProgress();
    assert.deepEqual(answer, { ok: true, value: null });
    assertProgress(events, null);
  });

  test('an archive over the size cap is refused as it arrives, and nothing of it is kept', async () => {
    const residentKiB = () => Number(/VmRSS:\s+(\d+)/.exec(readFileSync(`/proc/${host.pid()}/status`, 'utf8'))[1]);
    const before = residentKiB();
    const cache = join(host.home, 'cache', 'app.brambix.desktop', 'updates');
    for (const name of ['sized', 'unsized']) {
      manifest = offer({ url: `${base}/oversized/${name}.tar.gz`, signature: update.signature });
      assert.equal((await invoke('update_check', { timeoutMs: 30_000 })).ok, true);
      const { answer } = await downloadWithProgress();
      assert.deepEqual(answer, failure('Failed to download the update: the file is larger than 8 MB'), name);
      const partial = (existsSync(cache) ? readdirSync(cache) : []).filter((file) => file.endsWith('.part'));
      assert.deepEqual(partial, [], `${name}: no partial download is left`);
    }
    assert.ok(residentKiB() - before < 32 << 10, `resident memory grew by ${residentKiB() - before} KiB`);
  });

  test('an archive whose signature does not match is refused', async () => {
    manifest = offer({ url: goodEntry.url, signature: other.signature });
    assert.equal((await invoke('update_check', { timeoutMs: 30_000 })).ok, true);
    const { answer } = await downloadWithProgress();
    assert.deepEqual(answer, failure("The update's signature does not match the application's key."));
  });

  test('with a downloaded update the first quit lets the page install it, then quit_now ends the process', async () => {
    manifest = offer(goodEntry);
    assert.equal((await invoke('update_check', { timeoutMs: 30_000 })).ok, true);
    assert.deepEqual((await downloadWithProgress()).answer, { ok: true, value: null });
    assert.deepEqual(await invoke('set_update_ready', { ready: true }), { ok: true, value: null });
    // What the interface's update manager does on the event.
    await host.eval(`
      await window.__BRAMBIX_IPC__.listen('install-update-and-quit', async () => {
        try { await window.__BRAMBIX_IPC__.invoke('update_install', {}); } catch {}
        window.__BRAMBIX_IPC__.invoke('quit_now', {}).catch(() => {});
      });
      return true;`);
    const started = Date.now();
    await host.request({ cmd: 'exit', code: 0 });
    assert.deepEqual(await within(12_000, 'the host to end', host.exited()), { code: 0, signal: null });
    assert.ok(Date.now() - started < 12_000, 'ended through quit_now, well before the fallback');
    assert.equal(installedVersion(), '9.0.0\n');
    assert.equal(readFileSync(join(tree, 'brambix-desktop'), 'utf8'), newExecutable);
    assert.deepEqual(besideTree(), ['brambix'], 'the old tree is gone and nothing is left beside it');
  });

  test('a page that never answers: the process ends 20 s after the quit, without installing', async () => {
    await stopPrevious();
    resetTree();
    // The built-in delay itself, not a shortened one.
    delete env.BRAMBIX_TEST_QUIT_FALLBACK_MS;
    await startNext();
    manifest = offer(goodEntry);
    assert.equal((await invoke('update_check', { timeoutMs: 30_000 })).ok, true);
    assert.deepEqual((await downloadWithProgress()).answer, { ok: true, value: null });
    assert.deepEqual(await invoke('set_update_ready', { ready: true }), { ok: true, value: null });
    // The page's thread is kept busy for good, from just after this evaluation answers.
    await host.eval('setTimeout(() => { for (;;) {} }, 50); return true;');
    await sleep(300);
    const started = Date.now();
    await host.request({ cmd: 'exit', code: 0 });
    assert.deepEqual(await within(35_000, 'the fallback exit', host.exited()), { code: 0, signal: null });
    const waited = Date.now() - started;
    assert.ok(waited >= 19_900 && waited < 30_000, `ended after ${waited} ms`);
    assert.equal(installedVersion(), '2.11.0\n');
  });

  test('a swap that fails leaves the old tree working; once it can, the install and restart go through', async (t) => {
    await stopPrevious();
    resetTree();
    try {
      execFileSync('chattr', ['+i', tree], { stdio: 'ignore' });
    } catch {
      t.skip('this file system cannot mark a folder immutable');
      return;
    }
    env.BRAMBIX_TEST_QUIT_FALLBACK_MS = '15000';
    try {
      await startNext();
      manifest = offer(goodEntry);
      assert.equal((await invoke('update_check', { timeoutMs: 30_000 })).ok, true);
      assert.deepEqual((await downloadWithProgress()).answer, { ok: true, value: null });
      // The unpacked tree is ready beside the old one, but the old one cannot be moved.
      assert.deepEqual(await invoke('update_install'), failure('Failed to move the new app into place'));
      assert.equal(installedVersion(), '2.11.0\n');
      assert.equal(readFileSync(join(tree, 'brambix-desktop'), 'utf8'), '#!/bin/sh\necho old\n');
      assert.deepEqual(besideTree(), ['brambix']);
    } finally {
      execFileSync('chattr', ['-i', tree]);
    }

    // The verified archive is still there for another try.
    assert.deepEqual(await invoke('update_install'), { ok: true, value: null });
    assert.equal(installedVersion(), '9.0.0\n');
    assert.ok(statSync(join(tree, 'brambix-desktop')).mode & 0o100);
    assert.deepEqual(await invoke('update_install'), failure('No update has been downloaded.'));

    // The restart starts the executable now in the tree, with the same environment.
    host.eval(`window.__BRAMBIX_IPC__.invoke('restart_app', {}).catch(() => {}); return true;`).catch(() => {});
    assert.deepEqual(await within(15_000, 'the restarted executable to end', host.exited()), { code: 0, signal: null });
    assert.ok(existsSync(marker), 'the new executable ran');
    assert.equal(readFileSync(marker, 'utf8'), `${join(tree, 'brambix-desktop')} 1\n`);
  });

  test('a package install is told about the update with its notes, but downloads and swaps nothing', async () => {
    await stopPrevious();
    resetTree();
    // The line the Debian package writes; the host reads it at start.
    writeFileSync(join(tree, 'brambix-version.txt'), '2.11.0\ninstall=package\n');
    try {
      await startNext();
      manifest = offer(goodEntry);
      assert.deepEqual(await invoke('update_check', { timeoutMs: 30_000 }), {
        ok: true,
        value: { version: '9.0.0', currentVersion: '2.11.0', date: '2026-11-02T09:30:00Z', body: 'Faster everything.', packageManaged: true },
      });
      const refused = failure("Brambix was installed by the system's package manager: update it through your package manager.");
      const { answer, events } = await downloadWithProgress();
      assert.deepEqual(answer, refused);
      assert.deepEqual(events, [], 'nothing was fetched');
      assert.deepEqual(await invoke('update_install'), refused);
      assert.equal(installedVersion(), '2.11.0\ninstall=package\n');
      assert.deepEqual(besideTree(), ['brambix']);
    } finally {
      await stopPrevious();
      resetTree();
      await startNext();
    }
  });

  test('in the interface: Settings › Updates finds, downloads and announces the update; the quit installs it', async () => {
    await stopPrevious();
    resetTree();
    delete env.BRAMBIX_DEV_URL; // the application's own interface, with its update manager
    env.BRAMBIX_TEST_QUIT_FALLBACK_MS = '15000';
    manifest = offer(goodEntry);
    await startNext();

    const button = (name) => `[...document.querySelectorAll('button')].find((b) => b.textContent.trim() === ${js(name)})`;
    const click = (selector) => host.eval(`const target = ${selector}; if (!target) return false; target.click(); return true;`);
    const settings = `document.querySelector('button[aria-label="Settings"]')`;
    await waitFor('the interface', () => host.eval(`return ${settings} !== null`), 20_000);
    // What's new may open by itself on a first start, and both dialogs' code arrives
    // after the first paint: close What's new whenever it shows, open Settings when
    // no dialog is open, until its Updates section can be chosen.
    await waitFor(
      'the Updates section',
      async () => {
        await click(button('Got it'));
        if (await click(button('Updates'))) return true;
        await host.eval(`if (!document.querySelector('[role="dialog"]')) ${settings}.click(); return true;`);
        return false;
      },
      20_000,
    );
    await waitFor('the check button', () => click(button('Check for Updates')), 10_000);

    // Updating automatically is on by default: the check is followed by the download.
    const bodyText = () => host.eval('return document.body.innerText');
    await waitFor('the downloaded update', async () =>
      (await bodyText()).includes('Version 9.0.0 is ready. It installs when you quit Brambix.'), 60_000);
    // The ready notification follows the status by a moment.
    await waitFor('the ready notification', async () => (await bodyText()).includes('Brambix 9.0.0 is ready'), 5_000);
    assert.ok((await bodyText()).includes('Restart to Update'), 'the action offers the restart');
    await host.screenshot(join(host.shots, 'update-ready-in-settings.png'));
    await click(button('Done'));
    await sleep(400);
    await host.screenshot(join(host.shots, 'update-ready-notice.png'));
    assert.equal(installedVersion(), '2.11.0\n', 'nothing is installed before the quit');

    // The quit is held back until the interface has installed the update and called quit_now.
    await host.request({ cmd: 'exit', code: 0 });
    assert.deepEqual(await within(12_000, 'the host to end', host.exited()), { code: 0, signal: null });
    assert.equal(installedVersion(), '9.0.0\n');
    assert.deepEqual(besideTree(), ['brambix']);
  });
});
