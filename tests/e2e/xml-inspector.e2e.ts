import { expect, openTool, test } from './fixtures';

// The XML Inspector on the engine's own parser, XPath evaluator and serialiser.

test('formats the example, queries it with XPath, and resolves namespaces', async ({ page }) => {
  const panel = await openTool(page, 'xml-inspector');
  await panel.getByRole('button', { name: 'Example' }).click();
  const result = panel.getByLabel('Result text');
  await expect(result).toHaveText('<root>\n  <item id="1">Hello</item>\n  <item id="2">World</item>\n</root>');
  await expect(panel.getByRole('status')).toContainText('63 characters · XPath 1.0');

  await panel.getByRole('combobox', { name: 'XML mode' }).selectOption('minify');
  await expect(result).toHaveText('<root><item id="1">Hello</item><item id="2">World</item></root>');

  await panel.getByRole('combobox', { name: 'XML mode' }).selectOption('xpath');
  const expression = panel.getByRole('textbox', { name: 'XPath expression' });
  for (const [query, expected] of [
    ['count(//item)', '2'],
    ['//item/@id', '1\n2'],
    ['//item[1]', '<item id="1">Hello</item>'],
    ['//missing', 'No matches'],
  ]) {
    await expression.fill(query);
    await expect(result).toHaveText(expected);
  }

  const xml = panel.getByRole('textbox', { name: 'XML', exact: true });
  await xml.fill('<list xmlns="urn:example"><item>a</item><item>b</item></list>');
  await expression.fill('//x:item');
  await expect(panel.getByRole('alert')).not.toBeEmpty();
  await panel.getByRole('textbox', { name: 'Namespace prefixes' }).fill('x=urn:example');
  await expect(result).toHaveText('<item xmlns="urn:example">a</item>\n<item xmlns="urn:example">b</item>');
});

test('reports parse errors and refuses DTDs, but not its own parsererror element', async ({ page }) => {
  const panel = await openTool(page, 'xml-inspector');
  const xml = panel.getByRole('textbox', { name: 'XML', exact: true });
  await xml.fill('<a><b></a>');
  const alert = panel.getByRole('alert');
  await expect(alert).toContainText(/line 1/i);
  await expect(panel.getByText('Check your XML')).toBeVisible();

  await xml.fill('<!DOCTYPE a [<!ENTITY x "y">]><a>&x;</a>');
  await expect(alert).toHaveText('DTD and entity declarations are not supported. Remove them before inspecting XML.');

  await xml.fill('<!-- <!DOCTYPE a> --><a><parsererror xmlns="http://www.w3.org/1999/xhtml">mine</parsererror></a>');
  await expect(panel.getByLabel('Result text')).toContainText('mine');
  await expect(alert).toHaveCount(0);
});
