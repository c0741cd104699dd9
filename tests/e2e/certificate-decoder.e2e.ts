import { readFileSync } from 'node:fs';
import { expect, openTool, test } from './fixtures';

// The certificate decoder in the built interface.
const fixture = (name: string) =>
  readFileSync(new URL(`../../ui/tools/certificate-decoder/fixtures/${name}`, import.meta.url), 'utf8');

test('a chain pasted root first is ordered, titled and verified', async ({ page }) => {
  const panel = await openTool(page, 'certificate-decoder');
  await panel
    .getByRole('textbox', { name: 'PEM input' })
    .fill([fixture('root.pem'), fixture('int.pem'), fixture('leaf.pem')].join('\n'));
  const decoded = panel.getByRole('region', { name: 'Decoded' });
  await expect(decoded.getByRole('region', { name: 'Leaf' })).toBeVisible();
  await expect(decoded.getByRole('region', { name: 'Intermediate' })).toBeVisible();
  await expect(decoded.getByRole('region', { name: 'Root' })).toContainText('Self-signed');
  await expect(decoded.getByRole('region', { name: 'Chain' })).toContainText('Chain links verify');
  await expect(panel.getByRole('status')).toContainText('3 certificates');
  await expect(decoded.getByRole('region', { name: 'Leaf' })).toContainText('01:23:AB:CD');
});

test('a binary certificate file opens as PEM text', async ({ page }) => {
  const panel = await openTool(page, 'certificate-decoder');
  const chooser = page.waitForEvent('filechooser');
  await panel.getByRole('button', { name: 'Open file' }).click();
  const der = readFileSync(new URL('../../ui/tools/certificate-decoder/fixtures/leaf.der', import.meta.url));
  await (await chooser).setFiles({ name: 'leaf.der', mimeType: 'application/octet-stream', buffer: der });
  await expect(panel.getByRole('textbox', { name: 'PEM input' })).toHaveValue(/^-----BEGIN CERTIFICATE-----/);
  await expect(panel.getByRole('region', { name: 'Certificate' })).toContainText('leaf.example.test');
});

test('an Ed448 link the engine cannot check shows as not checked, and a later bad link fails', async ({ page }) => {
  const panel = await openTool(page, 'certificate-decoder');
  const input = panel.getByRole('textbox', { name: 'PEM input' });
  const decoded = panel.getByRole('region', { name: 'Decoded' });
  // Chromium, like WebKit, has no Ed448: the link shows as not checked rather than failed.
  await input.fill([fixture('ed448-root.pem'), fixture('ed448-int.pem'), fixture('ed448-leaf.pem')].join('\n'));
  await expect(decoded.getByRole('region', { name: 'Chain' })).toContainText(
    'Link 1 → 2 not checked: this signature algorithm is not supported here',
  );
  await expect(decoded.getByRole('region', { name: 'Intermediate' })).toContainText('Ed448');
  await input.fill([fixture('ed448-leaf.pem'), fixture('ed448-int.pem'), fixture('ed448-other-root.pem')].join('\n'));
  await expect(decoded.getByRole('region', { name: 'Chain' })).toContainText('Link 2 → 3 fails: the signature does not verify');
  await input.fill(fixture('ed448.pem'));
  await expect(decoded.getByRole('region', { name: 'Certificate' })).toContainText('Self-signed');
});
