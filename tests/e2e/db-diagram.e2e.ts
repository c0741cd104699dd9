import type { Locator, Page } from '@playwright/test';
import { expect, openTool, test } from './fixtures';

// The DB Diagram in the built interface: the DBML library, the canvas, the converter worker.

// The converter's first load takes a while on a busy machine.
test.describe.configure({ timeout: 120_000 });

const dbml = (panel: Locator) => panel.getByRole('textbox', { name: 'DBML' });
const tableHeader = (panel: Locator, name: string) => panel.locator('.db-table-header', { hasText: new RegExp(`^${name}$`) });

async function downloaded(page: Page, click: () => Promise<void>) {
  const download = page.waitForEvent('download');
  await click();
  const file = await download;
  const chunks: Buffer[] = [];
  for await (const chunk of await file.createReadStream()) chunks.push(chunk as Buffer);
  return { name: file.suggestedFilename(), bytes: Buffer.concat(chunks) };
}

test('the Blog schema draws; a dragged table keeps its place through a reload; removing the comment lays out again', async ({ page }) => {
  const panel = await openTool(page, 'db-diagram');
  await expect(panel.getByRole('status')).toContainText('5 tables · 5 references');
  const users = tableHeader(panel, 'users');
  await expect(users).toBeVisible();

  const before = (await users.boundingBox())!;
  await users.hover();
  await page.mouse.down();
  await page.mouse.move(before.x + 40, before.y + 160, { steps: 6 });
  await page.mouse.up();
  await expect(dbml(panel)).toHaveValue(/\/\* @brambix-layout\n\{"version": 1, "tables": \{\n {2}"comments": \{"x": -?\d+, "y": -?\d+\},\n/);
  const text = await dbml(panel).inputValue();
 // The draft is written 250 ms after a change.
  await expect.poll(() => page.evaluate(() => localStorage.getItem('brambix-db-diagram-draft'))).toBe(text);
  const moved = /"users": \{"x": (-?\d+), "y": (-?\d+)\}/.exec(text)!;

  await page.reload();
  const again = await openTool(page, 'db-diagram');
  await expect(dbml(again)).toHaveValue(text);
  await expect(again.getByRole('status')).toContainText('5 tables · 5 references');

  const placed = JSON.stringify(await tableHeader(again, 'users').boundingBox());
  await dbml(again).fill(text.slice(0, text.indexOf('/* @brambix-layout')));
  // Without the comment the tables are laid out again, so users leaves the place it was dragged to.
  await expect.poll(async () => JSON.stringify(await tableHeader(again, 'users').boundingBox())).not.toBe(placed);
  // A drag of another table writes the laid-out positions again, without the earlier move.
  const posts = tableHeader(again, 'posts');
  const box = (await posts.boundingBox())!;
  await posts.hover();
  await page.mouse.down();
  await page.mouse.move(box.x + 10, box.y + 10, { steps: 3 });
  await page.mouse.up();
  await expect(dbml(again)).toHaveValue(/@brambix-layout/);
  expect(await dbml(again).inputValue()).not.toContain(`"users": {"x": ${moved[1]}, "y": ${moved[2]}}`);
});

test('canvas edits rewrite the DBML and keep comments', async ({ page }) => {
  const panel = await openTool(page, 'db-diagram');
  await tableHeader(panel, 'tags').click();
  const inspector = panel.getByRole('region', { name: 'Table' });
  const name = inspector.getByRole('textbox', { name: 'Name', exact: true });
  await name.fill('labels');
  await name.press('Enter');
  await expect(dbml(panel)).toHaveValue(/Table labels \{/);
  await expect(dbml(panel)).toHaveValue(/Ref: post_tags.tag_id > labels.id/);
  await expect(dbml(panel)).toHaveValue(/^\/\/ Type DBML here/);

  await inspector.getByRole('textbox', { name: 'New column name' }).fill('slug');
  await inspector.getByRole('button', { name: 'Add column' }).click();
  await expect(dbml(panel)).toHaveValue(/ {2}name varchar \[unique, not null\]\n {2}slug varchar\n\}/);

  await panel.locator('[data-column="slug"]').click();
  const column = panel.getByRole('region', { name: 'Column' });
  await column.getByRole('checkbox', { name: 'Not null' }).check();
  await expect(dbml(panel)).toHaveValue(/ {2}slug varchar \[not null\]\n/);

  await column.getByRole('button', { name: 'Back to table labels' }).click();
  await panel.getByRole('region', { name: 'Table' }).getByRole('button', { name: 'Delete table' }).click();
  await page.getByRole('dialog', { name: 'Delete table' }).getByText('Delete labels and its reference?').waitFor();
  await page.getByRole('button', { name: 'Delete', exact: true }).click();
  await expect(dbml(panel)).not.toHaveValue(/labels/);
  await expect(panel.getByRole('status')).toContainText('4 tables · 4 references');

  await panel.getByRole('button', { name: 'Add table' }).click();
  await expect(dbml(panel)).toHaveValue(/Table table_1 \{\n {2}id integer \[pk\]\n\}/);
  await expect(panel.getByRole('region', { name: 'Table' }).getByRole('textbox', { name: 'Name', exact: true })).toHaveValue('table_1');

  await dbml(panel).fill('Table a {\n  id int\n');
  await expect(panel.getByText('The diagram shows the last DBML that was valid.')).toBeVisible();
  await expect(panel.getByText(/^Line 3, column 1: /)).toBeVisible();
});

test('SQL and Mermaid imports replace the DBML, and Undo brings it back', async ({ page }) => {
  const panel = await openTool(page, 'db-diagram');
  const original = await dbml(panel).inputValue();
  await panel.getByRole('button', { name: 'Import' }).click();
  let dialog = page.getByRole('dialog', { name: 'Import' });
  await dialog.getByRole('combobox', { name: 'Import format' }).selectOption('sqlite');
  await dialog
    .getByRole('textbox', { name: 'SQL' })
    .fill("CREATE TABLE notes (\n  id INTEGER PRIMARY KEY AUTOINCREMENT,\n  kind TEXT DEFAULT 'autoincrement' -- no AUTOINCREMENT here\n);");
  await dialog.getByRole('button', { name: 'Import', exact: true }).click();
  // The converter (a large library) loads in its worker at this first use.
  await expect(dialog).toHaveCount(0, { timeout: 60_000 });
  await expect(dbml(panel)).toHaveValue(/Table "notes" \{\n {2}"id" INTEGER \[pk\]\n {2}"kind" TEXT \[default: 'autoincrement'\]\n\}\n/);

  await panel.getByRole('button', { name: 'Import' }).click();
  dialog = page.getByRole('dialog', { name: 'Import' });
  await dialog.getByRole('textbox', { name: 'SQL' }).fill('SELECT 1;');
  await dialog.getByRole('button', { name: 'Import', exact: true }).click();
  await expect(dialog.getByText('The SQL has no CREATE TABLE statements.')).toBeVisible();
  await dialog.getByRole('combobox', { name: 'Import format' }).selectOption('mermaid');
  await dialog.getByRole('textbox', { name: 'Mermaid' }).fill('erDiagram\n  CUSTOMER ||--o{ ORDER : places\n');
  await dialog.getByRole('button', { name: 'Import', exact: true }).click();
  await expect(dbml(panel)).toHaveValue(/Ref: ORDER.customer_id \?> CUSTOMER.id \/\/ places/);
  await expect(panel.getByRole('status')).toContainText('2 tables · 1 reference');

  await panel.getByRole('button', { name: 'Undo' }).click();
  await expect(dbml(panel)).toHaveValue(/Table "notes"/);
  expect(original).toContain('Table users');
});

test('every export, and the diagram saved as SVG and PNG', async ({ page }) => {
  const panel = await openTool(page, 'db-diagram');
  await panel.getByRole('button', { name: 'Export' }).click();
  const dialog = page.getByRole('dialog', { name: 'Export' });
  const format = dialog.getByRole('combobox', { name: 'Export format' });
  const output = dialog.getByRole('textbox', { name: 'Exported text' });
  for (const [id, pattern] of [
    ['postgres', /CREATE TABLE "users"/],
    ['mysql', /CREATE TABLE `users`/],
    ['mssql', /CREATE TABLE \[users\]/],
    ['oracle', /CREATE TABLE "users"/],
    ['mermaid', /^erDiagram\n {2}users \{\n {4}integer id PK\n/],
    ['json', /"position": \{\n\s+"x": -?\d+/],
  ] as const) {
    await format.selectOption(id);
    await expect(output).toHaveValue(pattern, { timeout: 60_000 });
  }
  const json = JSON.parse(await output.inputValue()) as { tables: { position: unknown }[] };
  expect(json.tables.every((table) => table.position !== null)).toBe(true);
  const saved = await downloaded(page, () => dialog.getByRole('button', { name: 'Save .json' }).click());
  expect(saved.name).toBe('schema.json');
  await page.keyboard.press('Escape');
  await expect(dialog).toHaveCount(0);

  const svg = await downloaded(page, () => panel.getByRole('button', { name: 'Save SVG' }).click());
  expect(svg.name).toBe('schema.svg');
  const text = svg.bytes.toString();
  expect(text).toMatch(/^<svg xmlns="http:\/\/www.w3.org\/2000\/svg" width="(\d+)" height="(\d+)"/);
  const [, width, height] = /width="(\d+)" height="(\d+)"/.exec(text)!;
  const png = await downloaded(page, () => panel.getByRole('button', { name: 'Save PNG' }).click());
  expect(png.name).toBe('schema.png');
  expect(png.bytes.readUInt32BE(16)).toBe(Number(width) * 2);
  expect(png.bytes.readUInt32BE(20)).toBe(Number(height) * 2);
});

test('the reference dialog filters its sections', async ({ page }) => {
  const panel = await openTool(page, 'db-diagram');
  await panel.getByRole('button', { name: 'Reference', exact: true }).click();
  const dialog = page.getByRole('dialog', { name: 'DBML reference' });
  await dialog.getByRole('textbox', { name: 'Filter the reference' }).fill('cascade delete');
  await expect(dialog.getByRole('region')).toHaveCount(1);
  await expect(dialog.getByRole('button', { name: 'Copy the reference settings example' })).toBeVisible();
  await dialog.getByRole('textbox', { name: 'Filter the reference' }).fill('zzz');
  await expect(dialog.getByText('No section matches “zzz”.')).toBeVisible();
  await dialog.getByRole('button', { name: 'Close dbml reference' }).click();
  await expect(dialog).toHaveCount(0);
});
