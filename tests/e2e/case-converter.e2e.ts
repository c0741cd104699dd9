import { expect, openTool, test } from './fixtures';

// The Case Converter in the built interface: every style and the slug, line by line.

test('styles, acronyms, lines and the slug options', async ({ page }) => {
  const panel = await openTool(page, 'case-converter');
  await expect(panel.getByRole('status')).toContainText('Ready');
  await panel.getByRole('textbox', { name: 'Input', exact: true }).fill('HTTPServerID\n\nCrème Brûlée');
  await expect(panel.getByRole('textbox', { name: 'snake_case', exact: true })).toHaveValue('http_server_id\n\ncrème_brûlée');
  await expect(panel.getByRole('textbox', { name: 'PascalCase', exact: true })).toHaveValue('HttpServerId\n\nCrèmeBrûlée');
  await expect(panel.getByRole('textbox', { name: 'slug', exact: true })).toHaveValue('httpserverid\n\ncreme-brulee');
  await expect(panel.getByRole('status')).toContainText('2 lines');

  await panel.getByRole('switch', { name: 'Keep acronyms' }).click();
  await expect(panel.getByRole('textbox', { name: 'Title Case', exact: true })).toHaveValue('HTTP Server ID\n\nCrème Brûlée');

  await panel.getByRole('textbox', { name: 'Input', exact: true }).fill('Hello wonderful World');
  await panel.getByRole('tab', { name: 'Underscore' }).click();
  await panel.getByRole('switch', { name: 'Keep case' }).click();
  await expect(panel.getByRole('textbox', { name: 'slug', exact: true })).toHaveValue('Hello_wonderful_World');
  await panel.getByRole('spinbutton', { name: 'Max length', exact: true }).fill('10');
  await expect(panel.getByRole('textbox', { name: 'slug', exact: true })).toHaveValue('Hello');
  await expect(panel.getByRole('textbox', { name: 'lowercase', exact: true })).toHaveValue('hello wonderful world');
});
