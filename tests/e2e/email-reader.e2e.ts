import { readFileSync } from 'node:fs';
import { MULTIPART_EML, PDF_TEXT } from '../../ui/lib/mail/mailFixture';
import { MSG_PDF_TEXT, quarterlyMsg } from '../../ui/lib/mail/msgFixture';
import { expect, openTool, test } from './fixtures';

// The Email Reader in the built interface: a multipart .eml read in the worker,
// its inline image shown in the preview, and an attachment saved; the same for an
// Outlook .msg file whose name says .eml.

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

test('an Outlook .msg file renamed to .eml opens as an Outlook message', async ({ page }) => {
  const panel = await openTool(page, 'email-reader');
  await panel.locator('input[type=file]').setInputFiles({
    name: 'quarterly.eml',
    mimeType: 'message/rfc822',
    buffer: Buffer.from(quarterlyMsg()),
  });

  await expect(panel.getByRole('heading', { name: 'Quarterly € report' })).toBeVisible();
  await expect(
    panel.getByText(
      'Outlook message (.msg) · 1 attachment · 1 embedded message was not listed. Open the original in Outlook to read it.',
    ),
  ).toBeVisible();
  await expect(panel.getByRole('row', { name: /^From/ })).toContainText('René Example');
  await expect(panel.getByRole('row', { name: /^To/ })).toContainText('Jane Doe');
  await expect(panel.getByRole('row', { name: /^Cc/ })).toContainText('bob@example.com');
  await expect(panel.getByRole('row', { name: /^Message-ID/ })).toContainText('report-1@example.com');
  const image = page.frameLocator('iframe[title="Message preview"]').getByRole('img', { name: 'logo' });
  await expect(image).toHaveAttribute('src', /^data:image\/png;base64,/);
  await expect(page.frameLocator('iframe[title="Message preview"]').getByText('Café figures')).toBeVisible();
  await page.screenshot({ path: test.info().outputPath('email-reader-msg.png'), fullPage: true });

  // Composed in Outlook, the message has no internet headers.
  await panel.getByRole('tab', { name: 'Headers' }).click();
  await expect(panel.getByText('No transport headers')).toBeVisible();
  await expect(panel.getByText('Outlook did not store the internet headers for this message.')).toBeVisible();
  await page.screenshot({ path: test.info().outputPath('email-reader-msg-headers.png'), fullPage: true });

  const download = page.waitForEvent('download');
  await panel.getByRole('button', { name: 'Save Quarterly report.pdf' }).click();
  const file = await download;
  expect(file.suggestedFilename()).toBe('Quarterly report.pdf');
  expect(readFileSync(await file.path(), 'utf8')).toBe(MSG_PDF_TEXT);
  await expect(page.getByText('Saved Quarterly report.pdf.')).toBeVisible();
});
