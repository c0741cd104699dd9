// The window keeps to the application's own pages: a script that sends the page
// elsewhere is refused, and an address the user follows opens in the system
// browser (here a stand-in that records the address) with the interface left in place.
import assert from 'node:assert/strict';
import { chmodSync, existsSync, mkdirSync, readFileSync, writeFileSync } from 'node:fs';
import { join } from 'node:path';
import { describe, test } from 'node:test';

import { sleep, waitFor } from './hostProcess.mjs';
import { useHostSession } from './hostSession.mjs';
import { dismissWhatsNew } from './pageInput.mjs';
import { clickAt, focusWindow, windowOrigin } from './xInput.mjs';

const env = {};
const host = useHostSession({
  env,
  beforeStart(session) {
    // The stand-in browser's configuration is found through the host's XDG folders.
    env.XDG_CONFIG_HOME = join(session.home, 'config');
    // The system's browser for http and https: a script that writes down what it was given.
    const opened = join(session.home, 'opened.txt');
    const browser = join(session.home, 'browser.sh');
    writeFileSync(browser, `#!/bin/sh\nprintf '%s\\n' "$1" >> "${opened}"\n`);
    chmodSync(browser, 0o755);
    const applications = join(session.home, 'data', 'applications');
    mkdirSync(applications, { recursive: true });
    writeFileSync(
      join(applications, 'stand-in-browser.desktop'),
      `[Desktop Entry]\nType=Application\nName=Stand-in browser\nExec=${browser} %u\nMimeType=x-scheme-handler/http;x-scheme-handler/https;\nNoDisplay=true\n`,
    );
    const config = join(session.home, 'config');
    mkdirSync(config, { recursive: true });
    writeFileSync(
      join(config, 'mimeapps.list'),
      '[Default Applications]\nx-scheme-handler/http=stand-in-browser.desktop\nx-scheme-handler/https=stand-in-browser.desktop\n',
    );
    session.opened = () => (existsSync(opened) ? readFileSync(opened, 'utf8').trim().split('\n') : []);
  },
});
const location = () => host.eval('return window.location.href');

describe('where the window may go', () => {
  test('a script cannot send the page to another site, nor open one', async () => {
    const start = await location();
    assert.match(start, /^brambix:\/\/app\//);
    // The test's own evaluation counts as a user's gesture, and the engine carries
    // that over to timers of up to a second: these run later, as page scripts.
    await host.eval(`setTimeout(() => { window.location.href = 'https://example.com/scripted'; }, 1500);
      setTimeout(() => { window.__popup = window.open('https://example.com/popup'); }, 1600);
      return true;`);
    await sleep(3000);
    assert.equal(await location(), start);
    assert.match(host.stderr(), /Refused to navigate the window to https:\/\/example\.com\/scripted/);
    assert.equal(await host.eval('return window.__popup'), null, 'no window was opened');
    assert.deepEqual(host.opened(), [], 'nothing was handed to the browser');
  });

  test('an address the user follows opens in the system browser, and the interface stays', async () => {
    const start = await location();
    await dismissWhatsNew(host);
    // A form the page's own link handling does not catch, submitted by a real click.
    await host.eval(`
      const form = document.createElement('form');
      form.action = 'https://example.com/followed';
      form.method = 'get';
      form.innerHTML = '<input name="q" value="1"><button id="go" type="submit">Go</button>';
      form.style.cssText = 'position:fixed;top:0;left:0;z-index:2147483647';
      document.body.append(form);
      return true;`);
    // A real click on the button, through the X server.
    const box = await host.eval(`const r = document.getElementById('go').getBoundingClientRect();
      const x = r.x + r.width / 2, y = r.y + r.height / 2;
      return document.elementFromPoint(x, y)?.id === 'go' ? { x, y } : null;`);
    assert.ok(box, 'the button is on top');
    const xid = (await host.state()).xid;
    focusWindow(xid);
    const origin = windowOrigin(xid);
    clickAt(origin.x + box.x, origin.y + box.y);
    await waitFor('the browser to be asked', () => host.opened().length > 0, 10_000).catch((error) => {
      throw new Error(`${error.message}; the host said: ${host.stderr()}`);
    });
    assert.deepEqual(host.opened(), ['https://example.com/followed?q=1']);
    assert.equal(await location(), start);
  });
});
