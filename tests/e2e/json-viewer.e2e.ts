import type { Page } from '@playwright/test';
import { expect, openTool, test } from './fixtures';

// The JSON Viewer in the built interface, with the core's WebAssembly module doing the reading.

const PYTHON = `{'a': True, "b": None, 'c': (1, 2)}`;

// The output's text as lines, without the line numbers.
const outputLines = (page: Page) => page.locator('.json-output-code').allTextContents();
const mode = (page: Page, name: string) => page.getByRole('group', { name: 'Output' }).getByRole('button', { name, exact: true });

test('a pasted Python literal is converted, and each output mode shows its text', async ({ page, context }) => {
  await context.grantPermissions(['clipboard-read', 'clipboard-write']);
  const panel = await openTool(page, 'json-viewer');
  await page.evaluate((text) => navigator.clipboard.writeText(text), PYTHON);
  await panel.getByRole('button', { name: 'Paste', exact: true }).click();
  await expect(panel.getByRole('textbox', { name: 'JSON Input' })).toHaveValue(PYTHON);

  await expect(panel.getByText('Repaired: converted from a Python literal.', { exact: true })).toBeVisible();
  const status = panel.getByRole('status');
  await expect(status).toContainText('Converted to JSON');
  await expect(status).toContainText('object · 3 keys · depth 2');
  await expect(status).toContainText('8 lines · 55 bytes');
  await expect(mode(page, 'Format')).toHaveAttribute('aria-pressed', 'true');
  await expect.poll(() => outputLines(page)).toEqual(['{', '  "a": true,', '  "b": null,', '  "c": [', '    1,', '    2', '  ]', '}']);
  // JSON output is coloured by token.
  await expect(page.locator('.json-output .json-token-key')).toHaveText(['"a"', '"b"', '"c"']);

  await page.getByRole('combobox', { name: 'Indentation' }).selectOption({ label: '4 spaces' });
  await expect.poll(async () => (await outputLines(page))[1]).toBe('    "a": true,');

  await mode(page, 'Minify').click();
  await expect.poll(() => outputLines(page)).toEqual(['{"a":true,"b":null,"c":[1,2]}']);
  await expect(mode(page, 'Format')).toHaveAttribute('aria-pressed', 'false');

  await mode(page, 'YAML').click();
  await expect.poll(() => outputLines(page)).toEqual(['a: true', 'b: null', 'c:', '  - 1', '  - 2']);
  await expect(page.locator('.json-output [class^="json-token"]')).toHaveCount(0);

  await mode(page, 'XML').click();
  await expect.poll(() => outputLines(page)).toEqual(['<root>', '  <a>true</a>', '  <b></b>', '  <c>1</c>', '  <c>2</c>', '</root>']);

  await panel.getByRole('textbox', { name: 'JSON Input' }).fill('{"z": 1, "a": {"y": 2, "b": 3}, "10": 0, "9": 0}');
  await mode(page, 'Sort keys').click();
  await page.getByRole('combobox', { name: 'Indentation' }).selectOption({ label: 'Tab' });
  await expect
    .poll(() => outputLines(page))
    .toEqual(['{', '\t"10": 0,', '\t"9": 0,', '\t"a": {', '\t\t"b": 3,', '\t\t"y": 2', '\t},', '\t"z": 1', '}']);
  await expect(status).toContainText('Valid JSON');
});

test('a query offers the paths, runs on Enter and on every change, and reports no match', async ({ page }) => {
  const panel = await openTool(page, 'json-viewer');
  await panel.getByRole('textbox', { name: 'JSON Input' }).fill('{"tools": [{"name": "jq"}, {"name": "yq"}], "my key": 1}');
  const query = panel.getByRole('combobox', { name: 'Query' });
  await expect(query).toHaveAttribute('placeholder', '$.tools[0]');
  await expect(page.locator('datalist option')).toHaveCount(6);
  expect(await page.locator('datalist option').evaluateAll((options) => options.map((o) => o.getAttribute('value')))).toEqual([
    'tools',
    'tools[0]',
    'tools[0].name',
    'tools[1]',
    'tools[1].name',
    "['my key']",
  ]);

  await query.fill('tools[*].name');
  await expect(panel.getByRole('button', { name: 'Run query' })).toHaveAttribute('aria-pressed', 'false');
  await query.press('Enter');
  await expect(panel.getByRole('button', { name: 'Run query' })).toHaveAttribute('aria-pressed', 'true');
  await expect.poll(() => outputLines(page)).toEqual(['[', '  "jq",', '  "yq"', ']']);

  await query.fill("$['my key']");
  await expect.poll(() => outputLines(page)).toEqual(['1']);
  await query.fill('$.missing');
  await expect(panel.getByText('No match for this query.', { exact: true })).toBeVisible();
  await query.fill("$['a");
  await expect(panel.getByText('Invalid query syntax.', { exact: true })).toBeVisible();
  await expect(page.locator('.json-output-code')).toHaveCount(0);

  await mode(page, 'Format').click();
  await expect(panel.getByText('Invalid query syntax.', { exact: true })).toHaveCount(0);
  await expect(panel.getByRole('button', { name: 'Run query' })).toHaveAttribute('aria-pressed', 'false');
});

test('invalid input shows the located error with its context, and "Show in input" selects the character', async ({ page }) => {
  const panel = await openTool(page, 'json-viewer');
  const input = panel.getByRole('textbox', { name: 'JSON Input' });
  await input.fill('{\n  "list": [1, 2],\n  "n": 012\n}');
  const alert = panel.getByRole('alert');
  await expect(alert).toContainText(
    'Invalid JSON. Line 3, column 8: Leading zeros are ambiguous: some languages read them as octal.',
  );
  await expect(alert.getByLabel('Error context')).toHaveText('  "n": 012\n       ^');
  await expect(panel.getByRole('status')).toContainText('Check input');
  await expect(panel.getByText('Results appear here.')).toBeVisible();

  await alert.getByRole('button', { name: 'Show in input' }).click();
  await expect(input).toBeFocused();
  expect(await input.evaluate((el: HTMLTextAreaElement) => [el.selectionStart, el.selectionEnd])).toEqual([27, 28]);

  // The end of the input: the message says so, and the caret stands after the text.
  await input.fill('{"a": [1, 2');
  await expect(panel.getByRole('alert')).toContainText('Line 1, column 12: Expected "," or "]", but the input ended.');
  await expect(panel.getByRole('alert').getByLabel('Error context')).toHaveText('{"a": [1, 2\n           ^');

  // A clipboard that cannot be read leaves the input as it was.
  await page.evaluate(() => {
    navigator.clipboard.readText = () => Promise.reject(new DOMException('Read permission denied.', 'NotAllowedError'));
  });
  await panel.getByRole('button', { name: 'Paste', exact: true }).click();
  await expect(page.getByText('Clipboard unavailable. Paste directly into the input instead.')).toBeVisible();
  await expect(input).toHaveValue('{"a": [1, 2');
});

test('large numbers stay exact and are pointed out; the layout is kept under its own key', async ({ page }) => {
  const panel = await openTool(page, 'json-viewer');
  await panel.getByRole('textbox', { name: 'JSON Input' }).fill('[12345678901234567890, 9007199254740991]');
  await expect(
    panel.getByText('1 number is larger than 2^53. The output keeps them exact, but JavaScript and many JSON tools round them.'),
  ).toBeVisible();
  await mode(page, 'Minify').click();
  await expect.poll(() => outputLines(page)).toEqual(['[12345678901234567890,9007199254740991]']);

  await page.getByRole('group', { name: 'Result layout' }).getByRole('button', { name: 'Below' }).click();
  expect(await page.evaluate(() => localStorage.getItem('brambix-json-layout'))).toBe('below');
  expect(await page.evaluate(() => localStorage.getItem('brambix-json-viewer-layout'))).toBeNull();
  const input = await panel.getByRole('region', { name: 'JSON Input' }).boundingBox();
  const output = await panel.getByRole('region', { name: 'Output' }).boundingBox();
  expect(output!.y).toBeGreaterThan(input!.y + input!.height - 2);

  await page.reload();
  await openTool(page, 'json-viewer');
  await expect(page.getByRole('group', { name: 'Result layout' }).getByRole('button', { name: 'Below' })).toHaveAttribute(
    'aria-pressed',
    'true',
  );
});

test('a large output is drawn a screen at a time, scrolls to its last line, and copies whole', async ({ page, context }) => {
  await context.grantPermissions(['clipboard-read', 'clipboard-write']);
  const panel = await openTool(page, 'json-viewer');
  const input = panel.getByRole('textbox', { name: 'JSON Input' });
  // 500,000 numbers, one line each once formatted, with a non-ASCII string at each end.
  const expected = await input.evaluate((element: HTMLTextAreaElement) => {
    const value = ['zürich 😀', ...Array.from({ length: 500_000 }, (_, i) => i), '東京 end'];
    const text = JSON.stringify(value);
    Object.getOwnPropertyDescriptor(HTMLTextAreaElement.prototype, 'value')!.set!.call(element, text);
    element.dispatchEvent(new Event('input', { bubbles: true }));
    return JSON.stringify(value, null, 2);
  });
  const status = panel.getByRole('status');
  await expect(status).toContainText('500,004 lines · ');
  await expect(status).toContainText(`${new TextEncoder().encode(expected).length.toLocaleString('en')} bytes`);
  await expect.poll(async () => (await outputLines(page)).slice(0, 3)).toEqual(['[', '  "zürich 😀",', '  0,']);
  // Only about a screenful of lines is on the page.
  expect(await page.locator('.json-output-line').count()).toBeLessThan(100);

  const scroller = page.locator('.json-output');
  await scroller.evaluate((element) => element.scrollTo(0, element.scrollHeight));
  await expect.poll(async () => (await outputLines(page)).slice(-3)).toEqual(['  499999,', '  "東京 end"', ']']);
  const box = (await scroller.boundingBox())!;
  const last = (await page.locator('.json-output-line').last().boundingBox())!;
  expect(last.y + last.height).toBeLessThanOrEqual(box.y + box.height);
  await expect(page.locator('.json-output-line').last().locator('.json-output-number')).toHaveText('500004');

  await panel.getByRole('region', { name: 'Output' }).getByRole('button', { name: 'Copy' }).click();
  await expect(panel.getByRole('region', { name: 'Output' }).getByRole('button', { name: 'Copied' })).toBeVisible();
  expect(await page.evaluate(() => navigator.clipboard.readText()) === expected).toBe(true);
});
