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

test('a long input is converted in the worker, and Clear stops a conversion still running', async ({ page }) => {
  const started: import('@playwright/test').Worker[] = [];
  page.on('worker', (worker) => started.push(worker));
  const panel = await openTool(page, 'api-formatter');
  const paste = (text: string) =>
    panel.getByRole('textbox', { name: 'Input' }).evaluate((element: HTMLTextAreaElement, value) => {
      Object.getOwnPropertyDescriptor(HTMLTextAreaElement.prototype, 'value')!.set!.call(element, value);
      element.dispatchEvent(new Event('input', { bubbles: true }));
    }, text);
  const members = (count: number) => `[${Array.from({ length: count }, (_, i) => `{"id":${i},"name":"item ${i}"}`).join(',')}]`;

  // About 300,000 characters: over the page's share, and its formatted output over what the box holds.
  await paste(members(10_000));
  await panel.getByRole('button', { name: 'Format JSON' }).click();
  await expect(panel.getByText(/^Showing the first 200,000 characters of [\d,]+ characters\. Copy copies all of it\.$/)).toBeVisible();
  await expect(panel.getByRole('textbox', { name: 'Output' })).toHaveValue(/^\[\n {2}\{\n {4}"id": 0,/);
  const worker = started.find((entry) => entry.url().includes('apiFormatterWorker'));
  expect(worker).toBeDefined();

  // Several megabytes keep the worker busy long enough for Clear to come first.
  await panel.getByRole('button', { name: 'Clear' }).click();
  await paste(members(400_000));
  await expect(panel.getByText(/The text is too long to edit here\. Clear removes it\./)).toBeVisible();
  const closed = new Promise((resolve) => worker!.on('close', resolve));
  await panel.getByRole('button', { name: 'Format JSON' }).click();
  await panel.getByRole('button', { name: 'Clear' }).click();
  await closed;
  await expect(panel.getByRole('textbox', { name: 'Input' })).toHaveValue('');
  await expect(panel.getByRole('textbox', { name: 'Output' })).toHaveCount(0);
});
