import { expect, test } from './fixtures';

// The form-panel frame and the text-or-file input on their dev page, in a real engine.
const DEMO = '/dev/tool-form-demo.html';

test('the form lays out its cards; a dropped file replaces the text until it is cleared', async ({ page }) => {
  await page.goto(DEMO);
  await expect(page.getByRole('heading', { level: 2 })).toHaveText('Text Counter');
  await expect(page.getByRole('heading', { level: 3 })).toHaveText(['Input', 'Unit', 'Result']);
  const status = page.getByRole('status');
  await expect(status).toContainText('44 bytes');

  // The whole option takes the click, not only its unseen radio input.
  await page.getByRole('radiogroup', { name: 'Unit' }).getByRole('radio', { name: 'Lines' }).click();
  await expect(page.getByRole('radio', { name: 'Lines' })).toBeChecked();
  await expect(status).toContainText('2 lines');

  // The input's wrapper has no box of its own; a drop on the text area still reaches it.
  const text = page.getByRole('textbox', { name: 'Text' });
  const transfer = await page.evaluateHandle(() => {
    const data = new DataTransfer();
    data.items.add(new File(['0123456789'], 'drop.bin'));
    return data;
  });
  await text.dispatchEvent('dragenter', { dataTransfer: transfer });
  await text.dispatchEvent('drop', { dataTransfer: transfer });
  await expect(text).toHaveCount(0);
  await expect(page.getByRole('region', { name: 'File' }).getByText('drop.bin', { exact: true })).toBeVisible();
  await expect(status).toContainText('drop.bin · 10 B');

  await page.getByRole('button', { name: 'Clear' }).click();
  await expect(text).toHaveValue('The quick brown fox\njumps over the lazy dog.');
});
