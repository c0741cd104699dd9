import { expect, openTool, test } from './fixtures';

// The Email Reader's worker failing: a message that stops the worker, or runs past
// 30 seconds, is answered with an error and never read again on the page's thread;
// the next message gets a fresh worker.

const MESSAGE = (subject: string) => `From: Ann <ann@example.com>\r\nSubject: ${subject}\r\n\r\nHello.\r\n`;

test('a worker that fails or hangs is stopped, and the page does not read the message itself', async ({ page }) => {
  // A worker that fails on every message, then one that never answers.
  await page.route('**/mailWorker*', (route) =>
    route.fulfill({ contentType: 'text/javascript', body: "self.onmessage = () => { throw new Error('stopped'); };" }),
  );
  await page.clock.install();
  const panel = await openTool(page, 'email-reader');
  const paste = panel.getByPlaceholder('Paste the source of an email, or drop a .eml or .msg file');

  await paste.fill(MESSAGE('Crashing'));
  await page.clock.runFor(300);
  await expect(panel.getByText('The message could not be read.')).toBeVisible();
  await expect(panel.getByRole('heading', { name: 'Crashing' })).toHaveCount(0);

  await page.unroute('**/mailWorker*');
  await page.route('**/mailWorker*', (route) =>
    route.fulfill({ contentType: 'text/javascript', body: 'self.onmessage = () => {};' }),
  );
  await panel.getByRole('button', { name: 'Clear', exact: true }).click();
  await paste.fill(MESSAGE('Hanging'));
  await page.clock.runFor(300);
  await expect(page.getByText('Reading the message…')).toBeVisible();
  await page.clock.runFor(30_000);
  await expect(panel.getByText('Reading the message took more than 30 seconds and was stopped.')).toBeVisible();
  await expect(panel.getByRole('heading', { name: 'Hanging' })).toHaveCount(0);

  // The real worker again: the next message is read.
  await page.unroute('**/mailWorker*');
  await panel.getByRole('button', { name: 'Clear', exact: true }).click();
  await paste.fill(MESSAGE('Working'));
  await page.clock.runFor(300);
  await expect(panel.getByRole('heading', { name: 'Working' })).toBeVisible();
});
