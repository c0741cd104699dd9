import { expect, openTool, test } from './fixtures';

// The Secret & PII Redactor in the built interface: a pasted log masked with
// placeholders, and an AI reply put back with the original values.

const LOG = [
  '2024-05-01 12:34:56 login user=ann@example.org from 203.0.113.7',
  'export DB_PASSWORD="s3cr3t-pa55"',
  'retry ann@example.org from 10.0.0.5',
].join('\n');

test('a pasted log in placeholder style, and a restored reply', async ({ page }) => {
  const panel = await openTool(page, 'secret-redactor');
  await expect(panel.getByRole('status')).toContainText('Ready');
  await expect(panel.getByRole('group', { name: 'Mask style' }).getByRole('button', { name: 'Placeholder' })).toHaveAttribute(
    'aria-pressed',
    'true',
  );
  await panel.getByRole('textbox', { name: 'Text to redact' }).fill(LOG);
  await expect(panel.getByRole('textbox', { name: 'Redacted' })).toHaveValue(
    [
      '2024-05-01 12:34:56 login user=<EMAIL_1> from <IP_1>',
      'export DB_PASSWORD="<SECRET_1>"',
      'retry <EMAIL_1> from 10.0.0.5',
    ].join('\n'),
  );
  await expect(panel.getByRole('status')).toContainText('4 items redacted · 3 types');
  const map = panel.getByRole('region', { name: 'Placeholder map' });
  await expect(map.getByText('s3cr3t-pa55')).toHaveCount(0);
  await map.getByRole('switch', { name: 'Show values' }).click();
  await expect(map.getByText('s3cr3t-pa55')).toBeVisible();

  await panel.getByRole('textbox', { name: 'AI reply' }).fill('Block <IP_1> and mail <EMAIL_1>; ignore <PHONE_1>.');
  await expect(panel.getByRole('textbox', { name: 'Restored reply' })).toHaveValue(
    'Block 203.0.113.7 and mail ann@example.org; ignore <PHONE_1>.',
  );
  await expect(panel.getByText('2 placeholders restored')).toBeVisible();
  await expect(panel.getByText('Not in the map: <PHONE_1>')).toBeVisible();

  // Private addresses are masked once they are no longer kept.
  await panel.getByRole('button', { name: /^Detectors \(17 of 20 on\)/ }).click();
  await panel.getByRole('switch', { name: 'Keep private IPs' }).click();
  await expect(panel.getByRole('textbox', { name: 'Redacted' })).toHaveValue(/retry <EMAIL_1> from <IP_2>$/);
});

test('a large log is redacted in the worker', async ({ page }) => {
  const panel = await openTool(page, 'secret-redactor');
  const line = 'GET /api?key=AKIAABCDEFGHIJKLMNOP from 198.51.100.4 by bob@example.com\n';
  // Put in as a paste would: typing it through fill() takes too long.
  await panel.getByRole('textbox', { name: 'Text to redact' }).evaluate((field: HTMLTextAreaElement, text) => {
    Object.getOwnPropertyDescriptor(HTMLTextAreaElement.prototype, 'value')!.set!.call(field, text);
    field.dispatchEvent(new Event('input', { bubbles: true }));
  }, line.repeat(3000));
  await expect(panel.getByRole('status')).toContainText('9,000 items redacted · 3 types', { timeout: 30_000 });
  await expect(panel.getByRole('textbox', { name: 'Redacted' })).toHaveValue(/^GET \/api\?key=<AWS_KEY_1> from <IP_1> by <EMAIL_1>\n/);
});
