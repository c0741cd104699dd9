import { MULTIPART_EML } from '../../ui/lib/mail/mailFixture';
import { expect, openTool, test } from './fixtures';

// The Email Header Analyzer in the built interface: pasted headers give the hops,
// the checking server's results and the status line.

const HEADERS = [
  'Received: from mx.example (mx.example [192.0.2.9]) by inbox.example with LMTP; Tue, 1 Oct 2024 10:00:10 +0000',
  'Received: from relay.example (relay.example [192.0.2.8]) by mx.example with ESMTPS; Tue, 1 Oct 2024 10:00:03 +0000',
  'Received: from mail.a.example (mail.a.example [192.0.2.7]) by relay.example with ESMTP; Tue, 1 Oct 2024 10:00:05 +0000',
  'Authentication-Results: mx.example; spf=pass smtp.mailfrom=a.example; dkim=fail (bad signature) header.d=a.example header.b=abcd; dmarc=fail',
  'Authentication-Results: sender.example; dkim=pass header.d=bank.example',
  'DKIM-Signature: v=1; a=rsa-sha256; d=a.example; s=s1; b=xyz',
  'From: Ann <ann@x.example>',
  'Reply-To: help@y.example',
  'Subject: Quarterly report',
  'Date: Tue, 1 Oct 2024 10:00:00 +0000',
].join('\n');

test('pasted headers show the hops, the results and the status', async ({ page }) => {
  const panel = await openTool(page, 'email-headers');
  await expect(panel.getByText('The delivery path appears here')).toBeVisible();
  await panel.getByRole('textbox').fill(HEADERS);

  const path = panel.getByRole('region', { name: 'Delivery path' });
  await expect(path.getByRole('row')).toHaveCount(4);
  await expect(path.getByRole('cell', { name: '-2 s' })).toBeVisible();
  await expect(path.getByText('Total 10 s')).toBeVisible();
  await expect(panel.getByText('Replies go to y.example, not to the sender domain x.example.')).toBeVisible();
  await expect(panel.getByText(/server clock is probably wrong/)).toBeVisible();

  const auth = panel.getByRole('region', { name: 'Authentication' });
  await expect(auth.getByText('Checked by mx.example')).toBeVisible();
  await expect(auth.getByText('bad signature')).toBeVisible();
  await expect(auth.getByText('a.example (s=s1)')).toBeVisible();
  await expect(auth.getByText('DKIM · sender.example')).toBeVisible();
  await expect(panel.getByText('3 hops · 10 s in transit · DKIM fail, DMARC fail')).toBeVisible();
  await page.screenshot({ path: test.info().outputPath('email-headers.png'), fullPage: true });

  await panel.getByRole('textbox').fill('nothing: here\nat all');
  await expect(page.getByText(/^No email headers found\./)).toBeVisible();
  await expect(page.getByText('Invalid input')).toBeVisible();
});

test('an opened message file gives its headers through the mail worker', async ({ page }) => {
  const panel = await openTool(page, 'email-headers');
  await panel.locator('input[type=file]').setInputFiles({
    name: 'report.eml',
    mimeType: 'message/rfc822',
    buffer: Buffer.from(MULTIPART_EML),
  });
  await expect(panel.getByRole('textbox')).toHaveValue(/^From: René Example <rene@example\.com>\nTo: /);
  await expect(panel.getByText('The headers have no Received lines.')).toBeVisible();
  await expect(panel.getByText('Quarterly € report', { exact: true })).toBeVisible();

  await panel.locator('input[type=file]').setInputFiles({
    name: 'notes.txt',
    mimeType: 'text/plain',
    buffer: Buffer.from('plain words, no headers'),
  });
  await expect(page.getByText(/^This does not look like an email\./)).toBeVisible();
});
