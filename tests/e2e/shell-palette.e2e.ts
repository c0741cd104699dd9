import { expect, test, type Page } from '@playwright/test';

const palette = (page: Page) => page.getByRole('dialog', { name: 'Command Palette' });
const rows = (page: Page) => palette(page).getByRole('listbox', { name: 'Tools' }).getByRole('option');
const field = (page: Page) => palette(page).getByRole('combobox', { name: 'Search tools' });

test.beforeEach(async ({ page }) => {
  await page.goto('/');
  await expect(page.getByRole('heading', { name: 'Your workspace' })).toBeVisible();
});

test('the home page search opens the palette; a query ranks tools and Enter opens the first', async ({ page }) => {
  await page.getByRole('button', { name: /Find a tool…/ }).click();
  await expect(field(page)).toBeFocused();
  await expect(rows(page)).toHaveCount(10);
  await expect(rows(page).first()).toContainText('AI Text Cleaner');

  await page.keyboard.type('json');
  await expect(rows(page)).toHaveText([
    /JSON Diff/,
    /JSON Viewer/,
    /JSON to Code/,
    /JSON Schema Validator/,
    /PHP Tools/,
    /CSV to JSON/,
    /Config Converter/,
  ]);
  await expect(rows(page).first()).toHaveAttribute('aria-selected', 'true');
  await expect(field(page)).toHaveAttribute('aria-activedescendant', 'palette-result-0');

  await page.keyboard.press('Enter');
  await expect(palette(page)).toHaveCount(0);
  await expect(page.getByRole('tab', { name: /JSON Diff/ })).toHaveAttribute('aria-selected', 'true');
  await expect(page.locator('#panel-json-diff')).toBeVisible();

  // The tool just opened leads the empty-query list next time.
  await page.getByRole('button', { name: 'Open a tool' }).click();
  await expect(rows(page).first()).toContainText('JSON Diff');
});

test('the shortcut opens the palette; arrows wrap, Escape closes and gives focus back', async ({ page }) => {
  const home = page.locator('#workspace-home');
  await home.focus();
  await page.keyboard.press('Control+k');
  await expect(palette(page)).toBeVisible();
  await expect(field(page)).toBeFocused();

  await page.keyboard.press('ArrowUp');
  await expect(rows(page).last()).toHaveAttribute('aria-selected', 'true');
  await expect(field(page)).toHaveAttribute('aria-activedescendant', 'palette-result-9');
  await page.keyboard.press('ArrowDown');
  await expect(rows(page).first()).toHaveAttribute('aria-selected', 'true');

  await page.keyboard.type('zzqx');
  await expect(palette(page).getByText('No tools matched “zzqx”.')).toBeVisible();
  await expect(rows(page)).toHaveCount(0);

  await page.keyboard.press('Escape');
  await expect(palette(page)).toHaveCount(0);
  await expect(home).toBeFocused();

  // Opening again starts empty.
  await page.keyboard.press('Control+k');
  await expect(field(page)).toHaveValue('');
});

test('the pointer selects and opens rows; the backdrop closes', async ({ page }) => {
  await page.getByRole('button', { name: 'Open a tool' }).click();
  await page.keyboard.type('cron');
  await expect(rows(page)).toHaveCount(3);
  await rows(page).nth(1).hover();
  await expect(rows(page).nth(1)).toHaveAttribute('aria-selected', 'true');
  await rows(page).nth(1).click();
  await expect(page.getByRole('tab', { name: /Compression/ })).toBeVisible();

  await page.getByRole('button', { name: 'Open a tool' }).click();
  await page.mouse.click(5, 5);
  await expect(palette(page)).toHaveCount(0);
});

test('Tab stays between the search field and the rows', async ({ page }) => {
  await page.getByRole('button', { name: 'Open a tool' }).click();
  await page.keyboard.type('cron');
  await page.keyboard.press('Shift+Tab');
  await expect(rows(page).nth(2)).toBeFocused();
  await page.keyboard.press('Tab');
  await expect(field(page)).toBeFocused();
  await page.keyboard.press('Tab');
  await expect(rows(page).first()).toBeFocused();
  await page.keyboard.press('Enter');
  await expect(page.getByRole('tab', { name: /Cron Calculator/ })).toBeVisible();
});
