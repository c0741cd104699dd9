// brambixapp: links and second launches: the links a launch was started with
// reach the page on request; a second launch hands its links to the running
// window and ends; the desktop entry makes the system open links with the host.
import assert from 'node:assert/strict';
import { execFileSync, spawn } from 'node:child_process';
import { join } from 'node:path';
import { describe, test } from 'node:test';

import { exitCodeOf, hostEnv, sleep, waitFor } from './hostProcess.mjs';
import { useHostSession } from './hostSession.mjs';

const START_LINK = 'brambixapp://tool/json-viewer';
// Other arguments are ignored, even ones that look like options.
const host = useHostSession({ args: ['--no-such-option', START_LINK] });
const repo = new URL('../../../', import.meta.url).pathname;

/** Starts the executable again on the same session; resolves with its exit code and run time. */
function launchAgain(args, env = {}) {
  const started = Date.now();
  const child = spawn(host.binary, args, { env: hostEnv(host.home, env), stdio: 'ignore' });
  return exitCodeOf(child).then((code) => ({ code, ms: Date.now() - started }));
}

const newLinks = () => host.eval('return window.__links');

describe('deep links and second launches', () => {
  test('the links the process was started with are kept for the page', async () => {
    assert.deepEqual(await host.eval(`return await window.__BRAMBIX_IPC__.invoke('deep_link_start_urls')`), [START_LINK]);
    await host.eval(`
      window.__links = [];
      await window.__BRAMBIX_IPC__.listen('deep-link://new-url', (links) => window.__links.push(links));
      return true;`);
  });

  test('a second launch with links ends quickly and the running page receives them', async () => {
    await host.request({ cmd: 'close' });
    await waitFor('the window to hide', async () => (await host.state()).visible === false);

    const links = ['brambixapp://tool/uuid', 'brambixapp://search?q=a%20b'];
    const second = await launchAgain(['--verbose', ...links]);
    assert.equal(second.code, 0);
    console.log(`second launch ended after ${second.ms} ms`);
    assert.ok(second.ms < 3000, `${second.ms} ms`);
    await waitFor('the links in the page', async () => (await newLinks()).length === 1, 3000);
    assert.deepEqual(await newLinks(), [links]);
    assert.equal((await host.state()).visible, true);
    // The start-up links stay what they were.
    assert.deepEqual(await host.eval(`return await window.__BRAMBIX_IPC__.invoke('deep_link_start_urls')`), [START_LINK]);
  });

  test('a second launch without links only brings the window back', async () => {
    await host.request({ cmd: 'close' });
    await waitFor('the window to hide', async () => (await host.state()).visible === false);
    assert.equal((await launchAgain(['not-a-link'])).code, 0);
    await waitFor('the window to come back', async () => (await host.state()).visible === true);
    await sleep(200);
    assert.equal((await newLinks()).length, 1);
  });

  test('the desktop entry registers the scheme, so the system opens links with the host', async () => {
    const env = { XDG_CONFIG_HOME: join(host.home, 'config') };
    execFileSync('bash', [join(repo, 'scripts/install-desktop-entry.sh'), host.binary], { env: hostEnv(host.home, env) });
    const handler = execFileSync('xdg-mime', ['query', 'default', 'x-scheme-handler/brambixapp'], {
      env: hostEnv(host.home, env),
      encoding: 'utf8',
    });
    assert.equal(handler.trim(), 'app.brambix.desktop.desktop');

    execFileSync('gio', ['open', 'brambixapp://tool/base64'], { env: hostEnv(host.home, env) });
    await waitFor('the opened link in the page', async () => (await newLinks()).length === 2, 5000);
    assert.deepEqual((await newLinks())[1], ['brambixapp://tool/base64']);
  });
});
