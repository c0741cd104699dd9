import { createHash, createHmac } from 'node:crypto';
import { mkdtempSync, openSync, rmSync, writeSync, closeSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { join } from 'node:path';
import type { Locator } from '@playwright/test';
import { keccak_256 } from '@noble/hashes/sha3.js';
import { bytesToHex } from '@noble/hashes/utils.js';
import { expect, openTool, test } from './fixtures';

// The Hash Generator in the built interface: digests computed in workers, checked
// against node's own crypto.

const row = (panel: Locator, label: string) => panel.getByRole('textbox', { name: label, exact: true });

function nodeDigests(bytes: Buffer): Record<string, string> {
  const node = (algorithm: string) => createHash(algorithm).update(bytes).digest('hex');
  return {
    MD5: node('md5'),
    'SHA-1': node('sha1'),
    'SHA-256': node('sha256'),
    'SHA-384': node('sha384'),
    'SHA-512': node('sha512'),
    'SHA-3-256': node('sha3-256'),
    'SHA-3-512': node('sha3-512'),
    'Keccak-256': bytesToHex(keccak_256(bytes)),
  };
}

test('typed text fills every row, and HMAC rows follow the key', async ({ page }) => {
  const panel = await openTool(page, 'hash-generator');
  const status = panel.getByRole('status');
  await expect(status).toContainText('Ready');
  await expect(row(panel, 'SHA-256')).toHaveAttribute('placeholder', 'SHA-256 hash will appear here...');

  const text = 'Grüße, world';
  await row(panel, 'Input').fill(text);
  for (const [label, hex] of Object.entries(nodeDigests(Buffer.from(text, 'utf8')))) {
    await expect(row(panel, label)).toHaveValue(hex);
  }
  await expect(status).toContainText('14 B hashed');
  // A long value grows its box to show all of it.
  const box = await row(panel, 'SHA-512').boundingBox();
  const oneLine = await row(panel, 'MD5').boundingBox();
  expect(box!.height).toBeGreaterThan(oneLine!.height * 1.5);

  await panel.getByRole('switch', { name: 'HMAC' }).click();
  const message = 'what do ya want for nothing?';
  await row(panel, 'Input').fill(message);
  await expect(row(panel, 'HMAC-SHA256')).toHaveValue(createHmac('sha256', '').update(message).digest('hex'));
  await panel.getByRole('textbox', { name: 'Secret key' }).fill('Jefe');
  await expect(row(panel, 'HMAC-SHA256')).toHaveValue('5bdcc146bf60754e6a042426089575c75a003f089d2739839dec58b964ec3843');
  await expect(row(panel, 'HMAC-SHA384')).toHaveValue(createHmac('sha384', 'Jefe').update(message).digest('hex'));
  await expect(row(panel, 'HMAC-SHA512')).toHaveValue(createHmac('sha512', 'Jefe').update(message).digest('hex'));

  await panel.getByRole('tab', { name: 'File' }).click();
  await expect(status).toContainText('Ready');
  await expect(row(panel, 'HMAC-SHA256')).toHaveValue('');
  await expect(panel.getByText('The file is read on this device. It is not uploaded.')).toBeVisible();
});

test("a 200 MB file is hashed in slices, with progress, to node's digests", async ({ page }) => {
  test.setTimeout(300_000);
  const folder = mkdtempSync(join(tmpdir(), 'brambix-hash-e2e-'));
  const path = join(folder, 'large.bin');
  const size = 200 * 1024 * 1024;
  const block = Buffer.alloc(1024 * 1024);
  const sha256 = createHash('sha256');
  const md5 = createHash('md5');
  try {
    // Every mebibyte differs, so a slice read twice or skipped changes the digest.
    const file = openSync(path, 'w');
    for (let mib = 0; mib < size / block.length; mib++) {
      for (let i = 0; i < block.length; i += 4) block.writeUInt32LE((Math.imul(mib * block.length + i, 2654435761) >>> 0), i);
      writeSync(file, block);
      sha256.update(block);
      md5.update(block);
    }
    closeSync(file);

    const panel = await openTool(page, 'hash-generator');
    await panel.getByRole('tab', { name: 'File' }).click();
    await panel.locator('input[type="file"]').setInputFiles(path);
    await expect(panel.getByText('large.bin')).toBeVisible();
    await expect(panel.getByText('200.0 MB', { exact: true })).toBeVisible();
    const status = panel.getByRole('status');
    await expect(status).toContainText(/Hashing 200\.0 MB… \d+%/);
    // Rows fill one by one: the common digests come first, while the heavier ones still run.
    await expect(row(panel, 'SHA-256')).toHaveValue(sha256.digest('hex'), { timeout: 240_000 });
    await expect(row(panel, 'MD5')).toHaveValue(md5.digest('hex'), { timeout: 240_000 });
    await expect(row(panel, 'SHA-3-512')).toHaveValue('');
    await expect(status).toContainText(/Hashing 200\.0 MB… \d+%/);
    await expect(status).toContainText('200.0 MB hashed', { timeout: 240_000 });
    for (const label of ['SHA-1', 'SHA-384', 'SHA-512', 'SHA-3-256', 'SHA-3-512', 'Keccak-256']) {
      await expect(row(panel, label)).not.toHaveValue('');
    }

    await panel.getByRole('button', { name: 'Clear', exact: true }).click();
    await expect(status).toContainText('Ready');
    await expect(row(panel, 'SHA-256')).toHaveValue('');
  } finally {
    rmSync(folder, { recursive: true, force: true });
  }
});
