import { expect, openTool, test } from './fixtures';

// The API Formatter in the built interface: one input across four tabs, converted on the button.

test('each tab converts the shared input, and a failure keeps the output', async ({ page }) => {
  const panel = await openTool(page, 'api-formatter');
  const input = panel.getByRole('textbox', { name: 'Input' });
  const output = panel.getByRole('textbox', { name: 'Output' });

  await panel.getByRole('button', { name: 'Format JSON' }).click();
  await expect(page.getByText('Please enter JSON to format')).toBeVisible();

  await input.fill('{"b":[1,2],"a":{"c":null}}');
  await panel.getByRole('button', { name: 'Format JSON' }).click();
  await expect(output).toHaveValue('{\n  "b": [\n    1,\n    2\n  ],\n  "a": {\n    "c": null\n  }\n}');

  await panel.getByRole('tab', { name: 'Minify JSON' }).click();
  await expect(input).toHaveValue('{"b":[1,2],"a":{"c":null}}');
  await input.fill('{ "x" : [ 1.50 , 2e3 ] }');
  await panel.getByRole('button', { name: 'Minify JSON' }).click();
  await expect(output).toHaveValue('{"x":[1.5,2000]}');

  await panel.getByRole('tab', { name: 'Format JSON' }).click();
  await input.fill('{a:1}');
  await panel.getByRole('button', { name: 'Format JSON' }).click();
  await expect(page.getByText('Invalid JSON', { exact: true })).toBeVisible();
  await expect(output).toHaveValue('{"x":[1.5,2000]}');

  await panel.getByRole('tab', { name: 'URL Encoded' }).click();
  await input.fill('name=John&age=30&city=New+York&name=Jane');
  await panel.getByRole('button', { name: 'Parse URL Encoded' }).click();
  await expect(output).toHaveValue('{\n  "name": "Jane",\n  "age": "30",\n  "city": "New York"\n}');

  await panel.getByRole('tab', { name: 'Query String' }).click();
  await input.fill('?x=%E2%9C%93&bad=%zz');
  await panel.getByRole('button', { name: 'Parse Query String' }).click();
  await expect(output).toHaveValue('{\n  "x": "✓",\n  "bad": "%zz"\n}');

  await panel.getByRole('button', { name: 'Clear' }).click();
  await expect(input).toHaveValue('');
  await expect(output).toHaveCount(0);
});
