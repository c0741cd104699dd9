import { expect, openTool, test } from './fixtures';

// HTML to JSX in the built interface, parsing with the engine's own HTML parser.

test('the placeholder converts, handlers are counted, and the component wrapper checks its name', async ({ page }) => {
  const panel = await openTool(page, 'html-to-jsx');
  const html = panel.getByRole('textbox', { name: 'HTML', exact: true });
  await html.fill((await html.getAttribute('placeholder')) ?? '');
  const jsx = panel.getByRole('textbox', { name: 'JSX', exact: true });
  await expect(jsx).toHaveValue(
    [
      '<div className="card" style={{ marginTop: "8px" }}>',
      '  <label htmlFor="email">Email</label>',
      '  <input id="email" type="email" required />',
      '  <button onClick={() => {} /* send() */}>Send</button>',
      '</div>',
    ].join('\n'),
  );
  await expect(panel.getByRole('status')).toContainText('5 lines · 1 event handler needs code');

  await panel.getByRole('switch', { name: 'Wrap in a component' }).click();
  await expect(jsx).toHaveValue(/^export function Component\(\) \{\n {2}return \(\n {4}<div className="card"/);
  await panel.getByRole('textbox', { name: 'Name' }).fill('card');
  await expect(panel.getByRole('alert')).toHaveText('The component name must start with a capital letter and use only letters, digits, $, or _.');
  await expect(panel.getByRole('status')).toContainText('Invalid name');

  // The engine parses the markup without running or loading anything.
  await panel.getByRole('switch', { name: 'Wrap in a component' }).click();
  await html.fill('<img src="/missing.png" onerror="window.ran = 1"><script>window.ran = 2</script>');
  await expect(jsx).toHaveValue('<>\n  <img src="/missing.png" onError={() => {} /* window.ran = 1 */} />\n  <script>{`window.ran = 2`}</script>\n</>');
  expect(await page.evaluate(() => (window as { ran?: number }).ran)).toBeUndefined();
});
