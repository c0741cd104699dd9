import { readFileSync } from 'node:fs';
import { MULTIPART_EML, PDF_TEXT } from '../../ui/lib/mail/mailFixture';
import { expect, openTool, test } from './fixtures';

// The Email Reader in the built interface: a multipart .eml read in the worker,
// its inline image shown in the preview, and an attachment saved.

test('a multipart message is read, previewed and its attachment saved', async ({ page }) => {
  const panel = await openTool(page, 'email-reader');
  await expect(panel.getByText('The message appears here')).toBeVisible();
  await panel.locator('input[type=file]').setInputFiles({
    name: 'report.eml',
    mimeType: 'message/rfc822',
    buffer: Buffer.from(MULTIPART_EML),
  });

  await expect(panel.getByRole('heading', { name: 'Quarterly € report' })).toBeVisible();
  await expect(
    panel.getByText('Email message (.eml) · 3 attachments · Remote images blocked'),
  ).toBeVisible();
  await expect(panel.getByText('Attachments (3)')).toBeVisible();
  await expect(page.getByText('Quarterly € report', { exact: true }).last()).toBeVisible();

  // The preview frame has no sandbox permission and shows the image from its content id.
  const frame = panel.locator('iframe[title="Message preview"]');
  await expect(frame).toHaveAttribute('sandbox', '');
  await expect(frame).toHaveAttribute('referrerpolicy', 'no-referrer');
  const image = page.frameLocator('iframe[title="Message preview"]').getByRole('img', { name: 'logo' });
  await expect(image).toHaveAttribute('src', /^data:image\/png;base64,/);
  await page.screenshot({ path: test.info().outputPath('email-reader.png'), fullPage: true });

  await panel.getByRole('tab', { name: 'Text' }).click();
  await expect(panel.getByText('Café figures attached.')).toBeVisible();

  const download = page.waitForEvent('download');
  await panel.getByRole('button', { name: 'Save résumé.pdf' }).click();
  const file = await download;
  expect(file.suggestedFilename()).toBe('résumé.pdf');
  expect(readFileSync(await file.path(), 'utf8')).toBe(PDF_TEXT);
  await expect(page.getByText('Saved résumé.pdf.')).toBeVisible();

  await panel.getByRole('button', { name: 'Clear' }).click();
  await panel.getByRole('textbox').fill('no headers here\nat all');
  await expect(panel.getByText(/^This does not look like an email\./)).toBeVisible();
});
