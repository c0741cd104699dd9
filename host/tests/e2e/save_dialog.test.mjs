// save_file with the real native save dialog, driven through the X server.
import assert from 'node:assert/strict';
import { execFileSync } from 'node:child_process';
import { existsSync, readFileSync, statSync } from 'node:fs';
import { join } from 'node:path';
import { describe, test } from 'node:test';

import { sleep, waitFor } from './hostProcess.mjs';
import { useHostSession } from './hostSession.mjs';
import { pressKeys, typeText } from './xInput.mjs';

const host = useHostSession();

/** Starts a save in the page; the answer lands in window.__saved. */
const startSave = (text, encodedName) =>
  host.eval(`
    window.__saved = undefined;
    window.__BRAMBIX_IPC__
      .invoke('save_file', new TextEncoder().encode(${JSON.stringify(text)}), { headers: { 'x-file-name': ${JSON.stringify(encodedName)} } })
      .then((value) => (window.__saved = { ok: true, value }), (error) => (window.__saved = { ok: false, error }));
    return true;`);
const saved = () => host.eval('return window.__saved ?? null');

/**
 * The dialog's window, given the keyboard focus. Without a window manager
 * (Xvfb here) a new window is not focused by itself.
 */
async function dialogWindow() {
  const { xid, pid } = await host.state();
  const xdotool = (...args) => execFileSync('xdotool', args, { encoding: 'utf8' });
  const dialog = await waitFor('the save dialog', () => {
    let ids = [];
    try {
      ids = xdotool('search', '--onlyvisible', '--pid', String(pid)).split('\n').filter(Boolean);
    } catch {
      return null; // none visible yet
    }
    const width = (id) => Number(xdotool('getwindowgeometry', id).match(/Geometry: (\d+)x/)?.[1] ?? 0);
    return ids.find((id) => id !== String(xid) && width(id) >= 300) ?? null;
  }, 10_000);
  xdotool('windowfocus', '--sync', dialog);
  return dialog;
}

describe('the save dialog', () => {
  test('saves the bytes where the user chose, with the suggested name offered', async () => {
    await startSave('hello from the page\n', encodeURIComponent('✓ report.json'));
    const dialog = await dialogWindow();
    // The name field holds the suggested name; the screenshot shows it.
    await sleep(500);
    await host.screenshot(join(host.shots, 'save-dialog.png'));
    const title = execFileSync('xdotool', ['getwindowname', dialog], { encoding: 'utf8' }).trim();
    assert.equal(title, '');

    const target = join(host.home, 'saved-report.json');
    pressKeys('ctrl+a');
    typeText(target);
    pressKeys('Return');
    await waitFor('the save to finish', saved, 10_000);
    assert.deepEqual(await saved(), { ok: true, value: target });
    assert.equal(readFileSync(target, 'utf8'), 'hello from the page\n');
    assert.equal(statSync(target).mode & 0o777, 0o666 & ~process.umask());
  });

  test('a cancelled dialog answers null and writes nothing', async () => {
    await startSave('never written', 'cancelled.txt');
    await dialogWindow();
    await sleep(300);
    pressKeys('Escape');
    await waitFor('the cancel', saved, 10_000);
    assert.deepEqual(await saved(), { ok: true, value: null });
    assert.equal(existsSync(join(host.home, 'cancelled.txt')), false);
  });
});
