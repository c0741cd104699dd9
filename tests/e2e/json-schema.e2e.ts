import { expect, openTool, test } from './fixtures';

// The JSON Schema Validator in the built interface: each pair is checked in the view's worker under a time limit.

test('a catastrophic pattern is stopped, the next pair validates, and the worker ends with the view', async ({ page }) => {
  let running = 0;
  page.on('worker', (worker) => {
    if (!worker.url().includes('validatorWorker')) return;
    running++;
    worker.on('close', () => running--);
  });
  const panel = await openTool(page, 'json-schema');
  const [schema, data] = [panel.locator('textarea').nth(0), panel.locator('textarea').nth(1)];
  await schema.fill('{"type":"object","properties":{"a":{"type":"string","pattern":"^(a+)+$"}}}');
  await data.fill('{"a":"aaa"}');
  await expect(panel.getByText('Valid. The data matches the schema.')).toBeVisible({ timeout: 15_000 });

  await data.fill(`{"a":"${'a'.repeat(40)}b"}`);
  await expect(panel.getByRole('alert')).toContainText('Validation took too long and was stopped.', { timeout: 15_000 });
  await data.fill('{"a":"aa"}');
  await expect(panel.getByText('Valid. The data matches the schema.')).toBeVisible({ timeout: 15_000 });

  // The close button shows on hover; a click event is what a person's click sends.
  await page.locator('button[aria-label="Close JSON Schema Validator"]').dispatchEvent('click');
  await expect.poll(() => running).toBe(0);
});
