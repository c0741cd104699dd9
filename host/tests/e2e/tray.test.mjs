// The tray icon's menu, read and clicked over the session bus the way a tray
// host does (a stand-in StatusNotifierWatcher accepts the icon).
import assert from 'node:assert/strict';
import { execFileSync, spawn } from 'node:child_process';
import { dirname, join } from 'node:path';
import { after, describe, test } from 'node:test';

import { waitFor } from './hostProcess.mjs';
import { useHostSession } from './hostSession.mjs';

const stubPath = process.env.BRAMBIX_TRAY_WATCHER ?? join(dirname(process.env.BRAMBIX_DESKTOP), 'brambix-tray-watcher-stub');
let watcher = null;
let watcherOutput = '';

const host = useHostSession({
  async beforeStart() {
    watcher = spawn(stubPath, [], { stdio: ['ignore', 'pipe', 'inherit'] });
    watcher.stdout.setEncoding('utf8');
    watcher.stdout.on('data', (chunk) => (watcherOutput += chunk));
    await waitFor('the stand-in tray host', () => watcherOutput.includes('ready\n'), 5000);
  },
});
after(() => watcher?.kill());

const gdbus = (...args) => execFileSync('gdbus', ['call', '--session', ...args], { encoding: 'utf8' });

async function trayMenu() {
  const line = await waitFor('the icon to register', () => watcherOutput.match(/^item (\S+) (\S+)$/m), 10_000);
  const [, bus, itemPath] = line;
  const menuPath = gdbus('--dest', bus, '--object-path', itemPath, '--method', 'org.freedesktop.DBus.Properties.Get',
    'org.kde.StatusNotifierItem', 'Menu').match(/objectpath '([^']+)'/)[1];
  const layout = gdbus('--dest', bus, '--object-path', menuPath, '--method', 'com.canonical.dbusmenu.GetLayout', '--', '0', '-1', '[]');
  const items = [...layout.matchAll(/<\((\d+), \{([^}]*)\}, (?:@av )?\[\]\)>/g)].map(([, id, props]) => ({
    id: Number(id),
    label: props.match(/'label': <'([^']*)'>/)?.[1],
    enabled: !/'enabled': <false>/.test(props),
  }));
  const click = (label) => {
    const item = items.find((i) => i.label === label);
    gdbus('--dest', bus, '--object-path', menuPath, '--method', 'com.canonical.dbusmenu.Event',
      String(item.id), 'clicked', '<int32 0>', '0');
  };
  return { items, click };
}

describe('the tray icon', () => {
  test('has three items whose actions show the window, open the palette and quit', async () => {
    const menu = await trayMenu();
    assert.deepEqual(menu.items.map((i) => i.label), ['Open Brambix', 'Search Tools\u2026', 'Quit Brambix']);
    assert.ok(menu.items.every((i) => i.enabled));
    assert.doesNotMatch(host.stderr(), /tray icon is not available/);

    await host.request({ cmd: 'close' });
    await waitFor('the window to hide', async () => (await host.state()).visible === false);
    menu.click('Open Brambix');
    await waitFor('the window to come back', async () => (await host.state()).visible === true);

    await host.eval(`
      window.__palette = 0;
      await window.__BRAMBIX_IPC__.listen('open-command-palette', () => window.__palette++);
      return true;`);
    await host.request({ cmd: 'close' });
    await waitFor('the window to hide', async () => (await host.state()).visible === false);
    menu.click('Search Tools\u2026');
    await waitFor('the palette event', async () => (await host.eval('return window.__palette')) === 1, 3000);
    assert.equal((await host.state()).visible, true);

    menu.click('Quit Brambix');
    assert.deepEqual(await host.exited(), { code: 0, signal: null });
  });
});
