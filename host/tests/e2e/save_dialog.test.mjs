// save_file with the real native save dialog, driven through the X server.
import assert from 'node:assert/strict';
import { execFileSync } from 'node:child_process';
import { existsSync, readFileSync, rmSync, statSync } from 'node:fs';
import { dirname, join } from 'node:path';
import { describe, test } from 'node:test';

import { sleep, waitFor } from './hostProcess.mjs';
import { useHostSession } from './hostSession.mjs';
import { focusedSaveDialog, pressKeys, typeText } from './xInput.mjs';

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

describe('the save dialog', () => {
  test('saves the bytes where the user chose, with the suggested name offered', async () => {
    await startSave('hello from the page\n', encodeURIComponent('✓ report.json'));
    const dialog = await focusedSaveDialog(host);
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

  test('a suggested name with folders in it offers its last part in the folder the dialog opens in', async () => {
    // One Return takes what the dialog offers: first a plain name, to learn the folder it opens in.
    const saveWithReturn = async (name) => {
      await startSave('suggested\n', encodeURIComponent(name));
      await focusedSaveDialog(host);
      await sleep(300);
      pressKeys('Return');
      await waitFor('the save to finish', saved, 10_000);
      const answer = await saved();
      assert.equal(answer.ok, true, JSON.stringify(answer));
      return answer.value;
    };
    const plain = await saveWithReturn(`plain-${process.pid}.txt`);
    const escaped = await saveWithReturn(`../../escaped-${process.pid}.txt`);
    try {
      assert.equal(escaped, join(dirname(plain), `escaped-${process.pid}.txt`));
      assert.equal(readFileSync(escaped, 'utf8'), 'suggested\n');
    } finally {
      for (const path of [plain, escaped]) if (path) rmSync(path, { force: true });
    }
  });

  test('a cancelled dialog answers null and writes nothing', async () => {
    await startSave('never written', 'cancelled.txt');
    await focusedSaveDialog(host);
    await sleep(300);
    pressKeys('Escape');
    await waitFor('the cancel', saved, 10_000);
    assert.deepEqual(await saved(), { ok: true, value: null });
    assert.equal(existsSync(join(host.home, 'cancelled.txt')), false);
  });
});
