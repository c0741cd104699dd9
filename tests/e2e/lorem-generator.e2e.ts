import { expect, openTool, test } from './fixtures';

test('three paragraphs at open, then names as a JSON array', async ({ page }) => {
  const panel = await openTool(page, 'lorem-generator');
  const output = panel.getByRole('textbox', { name: 'Generated text' });
  await expect(output).toHaveValue(/^Lorem ipsum [^\n]+\n\n[^\n]+\n\n[^\n]+$/);
  await panel.getByRole('tab', { name: 'Names' }).click();
  await panel.getByLabel('Count', { exact: true }).fill('3');
  await panel.getByRole('tab', { name: 'JSON array' }).click();
  const names = JSON.parse(await output.inputValue()) as unknown[];
  expect(names).toHaveLength(3);
  await panel.getByRole('tab', { name: 'Words' }).click();
  await panel.getByLabel('Count', { exact: true }).fill('0');
  await panel.getByLabel('Count', { exact: true }).blur();
  await expect(panel.getByLabel('Count', { exact: true })).toHaveValue('1');
  await panel.getByRole('tab', { name: 'Text' }).click();
  await expect(output).toHaveValue('Lorem');
});
