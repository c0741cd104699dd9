import { expect, test } from './fixtures';

// The Key Pair Generator in the built interface: an Ed25519 key at open, its
// formats, and a pasted SSH public key line converted.

const ED25519_LINE =
  'ssh-ed25519 AAAAC3NzaC1lZDI1NTE5AAAAINRzPJ8vI1ekaKqSeygz0n/gCzXfuLbcIfLVRS6fSBjS x y';

test('opens with an Ed25519 key in every format', async ({ openTool }) => {
  const panel = await openTool('key-generator');
  const status = panel.getByRole('status');
  await expect(status).toContainText('Ed25519');
  await expect(status).toContainText('Private key');
  await expect(panel.getByRole('textbox', { name: 'Key' })).toHaveValue(/^-----BEGIN PRIVATE KEY-----\n/);
  await expect(panel.getByText('Ed25519 · private key')).toBeVisible();
  await expect(panel.getByText(/^SHA256:[A-Za-z0-9+/]{43}$/)).toBeVisible();

  await panel.getByRole('tab', { name: 'OpenSSH' }).click();
  await expect(panel.getByRole('region', { name: 'OpenSSH public key' })).toContainText('ssh-ed25519 AAAAC3NzaC1lZDI1NTE5');
  await expect(panel.getByRole('region', { name: 'OpenSSH private key' })).toContainText(
    '-----BEGIN OPENSSH PRIVATE KEY-----',
  );
  await panel.getByRole('tab', { name: 'JWK' }).click();
  await expect(panel.getByRole('region', { name: 'Public JWK' })).toContainText('"alg": "EdDSA"');
});

test('converts a pasted SSH public key line', async ({ openTool }) => {
  const panel = await openTool('key-generator');
  await expect(panel.getByRole('status')).toContainText('Private key');
  await panel.getByRole('textbox', { name: 'Key' }).fill(ED25519_LINE);
  await expect(panel.getByRole('status')).toContainText('Public key only');
  // ssh-keygen -lf gives this fingerprint for the line.
  await expect(panel.getByText('SHA256:m2zDjXa8i6rpLb4QI6XUDUAZawUb4gMfOcRr2PcGodA')).toBeVisible();
  await panel.getByRole('tab', { name: 'OpenSSH' }).click();
  await expect(panel.getByRole('region', { name: 'OpenSSH public key' })).toContainText(ED25519_LINE);
  await expect(panel.getByRole('region', { name: 'OpenSSH private key' })).toContainText(
    'This is a public key. Paste or generate a private key to see the private formats.',
  );

  await panel.getByRole('textbox', { name: 'Key' }).fill('not a key');
  await expect(panel.getByRole('alert')).toHaveText('The text is not a key. Paste a PEM, JWK, or OpenSSH key.');
  await expect(panel.getByRole('status')).toContainText('Invalid key');
});

test('saves the OpenSSH private key under its own name, without an added extension', async ({ openTool, page }) => {
  const panel = await openTool('key-generator');
  await expect(panel.getByRole('status')).toContainText('Private key');
  await panel.getByRole('tab', { name: 'OpenSSH' }).click();
  const download = page.waitForEvent('download');
  await panel.getByRole('button', { name: 'Save OpenSSH private key' }).click();
  expect((await download).suggestedFilename()).toBe('id_ed25519');
  await expect(page.getByText('Saved id_ed25519.')).toBeVisible();
});
