import { expect, test } from './fixtures';
import { SAMPLE_TOKEN } from '../../ui/tools/jwt-decoder/texts';

// The JWT Decoder in the built interface: a pasted token decoded and checked with
// its secret, handed to Encode and signed again, and handed back to Decode.

test('a token is decoded, verified, edited, signed and decoded again', async ({ openTool }) => {
  const panel = await openTool('jwt-decoder');
  const status = panel.getByRole('status');
  await expect(status).toContainText('Ready');

  await panel.getByRole('textbox', { name: 'Token' }).fill(`Bearer ${SAMPLE_TOKEN}`);
  await expect(panel.getByText('"name": "Jane Doe"')).toBeVisible();
  await expect(status).toContainText('HS256');
  await expect(status).toContainText('No exp claim');
  await expect(status).toContainText('Signature not checked');

  await panel.getByLabel('Secret', { exact: true }).fill('wrong');
  await expect(status).toContainText('Signature invalid');
  await panel.getByLabel('Secret', { exact: true }).fill('your-256-bit-secret');
  await expect(status).toContainText('Signature valid');

  await panel.getByRole('button', { name: 'Edit and sign' }).click();
  await expect(panel.getByRole('tab', { name: 'Encode' })).toHaveAttribute('aria-selected', 'true');
  await expect(panel.getByRole('textbox', { name: 'Header JSON' })).toHaveValue('{\n  "alg": "HS256",\n  "typ": "JWT"\n}');
  // The secret came along, so the same claims sign to the same token.
  await expect(panel.getByLabel('Signed token')).toHaveText(SAMPLE_TOKEN);
  await expect(status).toContainText(`${SAMPLE_TOKEN.length} characters`);

  await panel.getByRole('combobox', { name: 'Algorithm' }).selectOption('ES256');
  await expect(panel.getByRole('textbox', { name: 'Header JSON' })).toHaveValue('{\n  "alg": "ES256",\n  "typ": "JWT"\n}');
  await expect(panel.getByText('Enter or generate a private key')).toBeVisible();
  await panel.getByRole('button', { name: 'Generate key pair' }).click();
  await expect(panel.getByRole('region', { name: 'Public JWK' })).toContainText('"crv": "P-256"');
  const token = (await panel.getByLabel('Signed token').textContent()) ?? '';
  expect(token.split('.')).toHaveLength(3);

  await panel.getByRole('button', { name: 'Decode', exact: true }).click();
  await expect(panel.getByRole('tab', { name: 'Decode' })).toHaveAttribute('aria-selected', 'true');
  await expect(panel.getByRole('textbox', { name: 'Public key' })).toHaveValue(/^-----BEGIN PUBLIC KEY-----/);
  await expect(status).toContainText('ES256');
  await expect(status).toContainText('Signature valid');
});

test('a bad token and a token without a signature say why', async ({ openTool }) => {
  const panel = await openTool('jwt-decoder');
  await panel.getByRole('textbox', { name: 'Token' }).fill('abc.def');
  await expect(panel.getByRole('alert')).toHaveText('Invalid JWT format. Expected 3 parts separated by dots.');
  await expect(panel.getByRole('status')).toContainText('Invalid token');

  const unsigned = `${Buffer.from('{"alg":"none"}').toString('base64url')}.${Buffer.from('{"exp":1}').toString('base64url')}.`;
  await panel.getByRole('textbox', { name: 'Token' }).fill(unsigned);
  await expect(panel.getByRole('status')).toContainText('Unsigned token (alg "none")');
  await expect(panel.getByRole('status')).toContainText('Expired');
  await expect(panel.getByLabel('Secret', { exact: true })).toHaveCount(0);
});
