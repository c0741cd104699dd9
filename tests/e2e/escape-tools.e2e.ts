import { expect, openTool, test } from './fixtures';

// The Escape Tools in the built interface: the core's codecs and Punycode in the page.

test('HTML, backslash and hex through the core, with swap and errors', async ({ page }) => {
  const panel = await openTool(page, 'escape-tools');
  await panel.getByRole('textbox', { name: 'Text', exact: true }).fill('<a href="x">Tom & Jerry</a>');
  const escaped = panel.getByRole('textbox', { name: 'Escaped text', exact: true });
  await expect(escaped).toHaveValue('&lt;a href=&quot;x&quot;&gt;Tom &amp; Jerry&lt;/a&gt;');
  await expect(panel.getByRole('status')).toContainText('27 → 53 characters');

  await panel.getByRole('button', { name: 'Swap' }).click();
  await expect(panel.getByRole('textbox', { name: 'Unescaped text', exact: true })).toHaveValue('<a href="x">Tom & Jerry</a>');

  await panel.getByRole('tab', { name: 'Backslash' }).click();
  await panel.getByRole('textbox', { name: 'Escaped text', exact: true }).fill('abc\\');
  await expect(panel.getByText('The text ends with a lone backslash at position 4.')).toBeVisible();
  await expect(panel.getByRole('status')).toContainText('Invalid input');

  await panel.getByRole('tab', { name: 'Hex' }).click();
  await panel.getByRole('textbox', { name: 'Hex', exact: true }).fill('0x48,0x69');
  await expect(panel.getByRole('textbox', { name: 'Unescaped text', exact: true })).toHaveValue('Hi');
  await panel.getByRole('textbox', { name: 'Hex', exact: true }).fill('ff');
  await expect(panel.getByText('The bytes are not valid UTF-8 text.')).toBeVisible();

  await panel.getByRole('tab', { name: 'Encode' }).click();
  await panel.getByRole('tab', { name: 'Unicode' }).click();
  await panel.getByRole('switch', { name: 'Use \\u{…}' }).click();
  await panel.getByRole('textbox', { name: 'Text', exact: true }).fill('é😀');
  await expect(panel.getByRole('textbox', { name: 'Escaped text', exact: true })).toHaveValue('\\u00E9\\u{1F600}');
});

test('Punycode converts the host of each line', async ({ page }) => {
  const panel = await openTool(page, 'escape-tools');
  await panel.getByRole('tab', { name: 'Punycode' }).click();
  await panel.getByRole('textbox', { name: 'Domain', exact: true }).fill('bücher.example\nhttps://me@münchen.example:8080/ä?q=1');
  await expect(panel.getByRole('textbox', { name: 'ASCII text', exact: true })).toHaveValue(
    'xn--bcher-kva.example\nhttps://me@xn--mnchen-3ya.example:8080/ä?q=1',
  );
  await panel.getByRole('tab', { name: 'Decode' }).click();
  await panel.getByRole('textbox', { name: 'Punycode domain', exact: true }).fill('xn--abc');
  await expect(panel.getByText('Invalid Punycode label "xn--abc". It decodes to control, space, or dot characters.')).toBeVisible();
});
