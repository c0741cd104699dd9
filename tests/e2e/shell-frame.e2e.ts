import type { Page } from '@playwright/test';
import { expect, openTool, test } from './fixtures';

const tabList = (page: Page) => page.getByRole('tablist', { name: 'Open tools' });
const tabNames = (page: Page) => tabList(page).getByRole('tab').allInnerTexts();

async function openTools(page: Page, ...ids: string[]) {
  for (const id of ids) await openTool(page, id, { navigate: false });
}

test.describe('tabs', () => {
  test.beforeEach(async ({ page }) => {
    await page.goto('/');
    await openTools(page, 'json-viewer', 'code-playground', 'regex-generator');
  });

  test('open, switch and close follow the next-active rules', async ({ page }) => {
    expect(await tabNames(page)).toEqual(['JSON Viewer', 'Code Playground', 'Regex Tester']);
    const selected = tabList(page).getByRole('tab', { selected: true });
    await expect(selected).toHaveText('Regex Tester');
    await expect(page.getByRole('tabpanel', { name: 'Regex Tester' })).toBeVisible();
    await expect(page.getByRole('heading', { name: 'Your workspace' })).toHaveCount(0);

    // Reopening selects the existing tab instead of adding one.
    await page.getByRole('navigation', { name: 'Tools' }).getByRole('button', { name: 'JSON Viewer', exact: true }).click();
    expect(await tabNames(page)).toHaveLength(3);
    await expect(selected).toHaveText('JSON Viewer');
    await expect(page.locator('#panel-regex-generator')).toBeHidden();

    // Only the active tab is in the Tab order.
    await expect(page.locator('#tab-json-viewer')).toHaveAttribute('tabindex', '0');
    await expect(page.locator('#tab-code-playground')).toHaveAttribute('tabindex', '-1');

    await page.getByRole('tab', { name: 'Code Playground' }).click();
    await page.getByRole('button', { name: 'Close Code Playground' }).click();
    await expect(selected).toHaveText('Regex Tester');
    await expect(page.locator('#tab-regex-generator')).toBeFocused();

    await page.getByRole('button', { name: 'Close Regex Tester' }).click();
    await expect(selected).toHaveText('JSON Viewer');

    await page.getByRole('tab', { name: 'JSON Viewer' }).click({ button: 'middle' });
    await expect(tabList(page).getByRole('tab')).toHaveCount(0);
    await expect(page.getByText('Workspace', { exact: true })).toBeVisible();
    await expect(page.getByRole('heading', { name: 'Your workspace' })).toBeVisible();
    await expect(page.locator('#workspace-home')).toBeFocused();
    await expect(page.locator('#workspace-home')).toHaveAttribute('aria-current', 'page');
  });

  test('arrow, Home and End keys move between tabs with wrap-around; Delete closes', async ({ page }) => {
    await page.locator('#tab-regex-generator').focus();
    await page.keyboard.press('ArrowRight');
    await expect(page.locator('#tab-json-viewer')).toBeFocused();
    await expect(page.locator('#tab-json-viewer')).toHaveAttribute('aria-selected', 'true');
    await page.keyboard.press('ArrowLeft');
    await expect(page.locator('#tab-regex-generator')).toBeFocused();
    await page.keyboard.press('Home');
    await expect(page.locator('#tab-json-viewer')).toBeFocused();
    await page.keyboard.press('End');
    await expect(page.locator('#tab-regex-generator')).toHaveAttribute('aria-selected', 'true');
    await page.keyboard.press('Delete');
    expect(await tabNames(page)).toEqual(['JSON Viewer', 'Code Playground']);
    await expect(page.locator('#tab-code-playground')).toBeFocused();
  });

  test('the context menu closes other tabs, tabs to the right, and is driven by keys', async ({ page }) => {
    await page.getByRole('tab', { name: 'Code Playground' }).click({ button: 'right' });
    const menu = page.getByRole('menu', { name: 'Code Playground tab' });
    await expect(menu).toBeVisible();
    await expect(menu.getByRole('menuitem', { name: 'Close', exact: true })).toBeFocused();
    await page.keyboard.press('ArrowUp');
    await expect(menu.getByRole('menuitem', { name: 'Close all tabs' })).toBeFocused();
    await page.keyboard.press('ArrowDown');
    await expect(menu.getByRole('menuitem', { name: 'Close', exact: true })).toBeFocused();
    await page.keyboard.press('End');
    await expect(menu.getByRole('menuitem', { name: 'Close all tabs' })).toBeFocused();
    await page.keyboard.press('Escape');
    await expect(menu).toHaveCount(0);

    // "Close tabs to the right" is disabled on the last tab and does nothing when chosen.
    await page.getByRole('tab', { name: 'Regex Tester' }).click({ button: 'right' });
    const last = page.getByRole('menu', { name: 'Regex Tester tab' });
    await expect(last.getByRole('menuitem', { name: 'Close tabs to the right' })).toHaveAttribute('aria-disabled', 'true');
    await last.getByRole('menuitem', { name: 'Close tabs to the right' }).click({ force: true });
    await expect(last).toBeVisible();
    // Down skips the disabled item.
    await page.keyboard.press('Home');
    await page.keyboard.press('ArrowDown');
    await page.keyboard.press('ArrowDown');
    await expect(last.getByRole('menuitem', { name: 'Close all tabs' })).toBeFocused();
    // A press outside closes it.
    await page.mouse.click(600, 400);
    await expect(last).toHaveCount(0);

    // On the inactive first tab: "Close other tabs" keeps it and makes it active.
    await page.getByRole('tab', { name: 'JSON Viewer' }).click({ button: 'right' });
    await page.getByRole('menuitem', { name: 'Close tabs to the right' }).click();
    expect(await tabNames(page)).toEqual(['JSON Viewer']);
    await expect(page.locator('#tab-json-viewer')).toHaveAttribute('aria-selected', 'true');
    await page.getByRole('tab', { name: 'JSON Viewer' }).click({ button: 'right' });
    await expect(page.getByRole('menuitem', { name: 'Close other tabs' })).toHaveAttribute('aria-disabled', 'true');
    await page.getByRole('menuitem', { name: 'Close all tabs' }).click();
    await expect(tabList(page).getByRole('tab')).toHaveCount(0);
  });

  test('"Close other tabs" on an inactive tab makes it the active one', async ({ page }) => {
    await page.getByRole('tab', { name: 'JSON Viewer' }).click({ button: 'right' });
    await page.getByRole('menuitem', { name: 'Close other tabs' }).click();
    expect(await tabNames(page)).toEqual(['JSON Viewer']);
    await expect(page.locator('#tab-json-viewer')).toHaveAttribute('aria-selected', 'true');
    await expect(page.locator('#panel-json-viewer')).toBeVisible();
  });

  test('the context-menu key opens the menu at the tab\'s lower left corner and Tab returns focus', async ({ page }) => {
    const tab = page.locator('#tab-regex-generator');
    await tab.focus();
    await page.keyboard.press('ContextMenu');
    const menu = page.getByRole('menu', { name: 'Regex Tester tab' });
    await expect(menu.getByRole('menuitem', { name: 'Close', exact: true })).toBeFocused();
    const [tabBox, menuBox] = [await tab.boundingBox(), await menu.boundingBox()];
    expect(Math.abs(menuBox!.y - (tabBox!.y + tabBox!.height))).toBeLessThan(1);
    const viewport = page.viewportSize()!;
    expect(menuBox!.x).toBeLessThanOrEqual(tabBox!.x);
    expect(menuBox!.x + menuBox!.width).toBeLessThanOrEqual(viewport.width - 4 + 0.5);
    await page.keyboard.press('Tab');
    await expect(menu).toHaveCount(0);
    await expect(tab).toBeFocused();
  });
});

test.describe('sidebar', () => {
  test('the filter matches names, categories and keyword prefixes', async ({ page }) => {
    await page.goto('/');
    const filter = page.getByRole('textbox', { name: 'Filter tools' });
    await filter.fill('json');
    const results = page.getByRole('list', { name: 'Matching tools' }).getByRole('listitem');
    await expect(results).toHaveText([
      'JSON Viewer',
      'JSON to Code',
      'JSON Schema Validator',
      'JSON Diff',
      'CSV to JSON',
      'Config Converter',
      'PHP Tools',
    ]);
    await filter.fill('ai');
    for (const name of ['Key Pair Generator', 'Email Reader', 'Email Header Analyzer', 'Mermaid Renderer']) {
      await expect(results.filter({ hasText: name })).toHaveCount(1);
    }
    // Opening a tool from the results clears the filter.
    await results.getByRole('button', { name: 'Email Reader', exact: true }).click();
    await expect(filter).toHaveValue('');
    await expect(page.getByRole('button', { name: 'Development Tools' })).toBeVisible();

    await filter.fill('  zzz ');
    await expect(page.getByText('No tools match “zzz”.')).toBeVisible();
    await filter.press('Escape');
    await expect(filter).toHaveValue('');
    await filter.fill('zzz');
    await page.getByRole('button', { name: 'Search in the command palette' }).click();
    await expect(page.getByRole('dialog', { name: 'Command Palette' })).toBeVisible();
  });

  test('stars make favorites, counted in the sidebar and listed on the home page', async ({ page }) => {
    await page.goto('/');
    await expect(page.getByRole('heading', { name: 'Quick Access' })).toBeVisible();
    await expect(page.getByRole('heading', { name: 'Favorites' })).toHaveCount(0);
    await page.getByRole('button', { name: 'Development Tools' }).click();
    await page.getByRole('button', { name: 'Favorite JSON Diff' }).click();
    await page.getByRole('button', { name: 'Favorite Regex Tester' }).click();
    await expect(page.getByRole('button', { name: 'Favorite JSON Diff' }).first()).toHaveAttribute('aria-pressed', 'true');
    await expect(page.getByRole('navigation', { name: 'Tools' }).getByText('2 of 5 favorites')).toBeAttached();

    const home = page.getByRole('main');
    await expect(home.getByRole('heading', { name: 'Favorites' })).toBeVisible();
    const quick = home.getByRole('region', { name: 'Quick Access' }).getByRole('button');
    await expect(quick).toHaveText(['JSON Viewer', 'Code Playground', 'JSON to Code', 'JSON Schema Validator', 'X.509 Certificate Decoder', 'HTML Preview']);

    await home.getByRole('region', { name: 'Favorites' }).getByRole('button', { name: 'JSON Diff' }).click();
    await expect(page.getByRole('button', { name: 'Remove from favorites' })).toBeVisible();
    await page.getByRole('button', { name: 'Remove from favorites' }).click();
    await expect(page.getByRole('button', { name: 'Add to favorites' })).toBeVisible();
    await page.locator('#workspace-home').click();
    await expect(home.getByRole('region', { name: 'Recently Used' }).getByRole('button')).toHaveText(['JSON Diff']);
  });

  test('controls carry the names and tooltips that include the current shortcuts', async ({ page }) => {
    await page.goto('/');
    await expect(page.getByText('Browser preview')).toBeVisible();
    await page.getByRole('button', { name: 'Settings', exact: true }).hover();
    await expect(page.getByRole('tooltip')).toHaveText('Settings (Ctrl+,)');
    // Leave in small steps to a far corner, so the tooltip's grace area is crossed and left.
    await page.mouse.move(1150, 700, { steps: 10 });
    await expect(page.getByRole('tooltip')).toHaveCount(0);
    const hint = page.getByRole('button', { name: 'Open command palette, Ctrl+K' });
    await hint.hover();
    await expect(page.getByRole('tooltip')).toHaveText('Open command palette');
    await hint.click();
    await expect(page.getByRole('dialog', { name: 'Command Palette' })).toBeVisible();
  });

  test('in-app shortcuts act outside text fields only', async ({ page }) => {
    await page.goto('/');
    await page.getByRole('button', { name: 'Development Tools' }).click();
    await page.getByRole('button', { name: 'Favorite JSON Diff' }).click();
    await page.locator('body').click({ position: { x: 700, y: 600 } });
    await page.keyboard.press('Control+4');
    await expect(tabList(page).getByRole('tab')).toHaveCount(0);
    await page.keyboard.press('Control+1');
    await expect(page.locator('#tab-json-diff')).toHaveAttribute('aria-selected', 'true');

    await page.getByRole('textbox', { name: 'Filter tools' }).focus();
    await page.keyboard.press('Control+k');
    await expect(page.getByRole('dialog', { name: 'Command Palette' })).toHaveCount(0);
    await page.locator('#tab-json-diff').focus();
    await page.keyboard.press('Control+k');
    await expect(page.getByRole('dialog', { name: 'Command Palette' })).toBeVisible();
  });
});

test.describe('appearance', () => {
  test('the appearance button switches and remembers the opposite appearance', async ({ page }) => {
    await page.emulateMedia({ colorScheme: 'light' });
    await page.goto('/');
    const root = page.locator('html');
    await expect(root).not.toHaveClass(/\bdark\b/);
    await page.getByRole('button', { name: 'Switch to dark appearance' }).click();
    await expect(root).toHaveClass(/\bdark\b/);
    expect(await page.evaluate(() => localStorage.getItem('brambix-theme-preference'))).toBe('dark');

    // Applied before the first paint on the next start.
    await page.reload();
    await expect(root).toHaveClass(/\bdark\b/);
    await page.getByRole('button', { name: 'Switch to light appearance' }).click();
    await expect(root).not.toHaveClass(/\bdark\b/);
    expect(await page.evaluate(() => localStorage.getItem('brambix-theme-preference'))).toBe('light');
  });

  test('"system" follows the colour scheme as it changes', async ({ page }) => {
    await page.emulateMedia({ colorScheme: 'light' });
    await page.goto('/');
    const root = page.locator('html');
    await expect(root).not.toHaveClass(/\bdark\b/);
    await page.emulateMedia({ colorScheme: 'dark' });
    await expect(root).toHaveClass(/\bdark\b/);
    await expect(page.getByRole('button', { name: 'Switch to light appearance' })).toBeVisible();
    await page.emulateMedia({ colorScheme: 'light' });
    await expect(root).not.toHaveClass(/\bdark\b/);
  });
});

test.describe('narrow window', () => {
  test('below 640 px the sidebar starts closed, floats when opened and closes when a tool opens', async ({ page }) => {
    await page.setViewportSize({ width: 600, height: 700 });
    await page.goto('/');
    const toggle = page.getByRole('button', { name: 'Toggle sidebar' });
    await expect(toggle).toHaveAttribute('aria-expanded', 'false');
    await expect(page.getByRole('textbox', { name: 'Filter tools' })).toHaveCount(0);

    await toggle.click();
    await expect(page.getByRole('button', { name: 'Close sidebar' })).toBeVisible();
    await page.mouse.click(580, 400);
    await expect(toggle).toHaveAttribute('aria-expanded', 'false');

    await toggle.click();
    // The sliding sidebar must have finished opening before its own close button is pressed.
    await expect(page.getByRole('complementary', { name: 'Sidebar' })).toHaveJSProperty('offsetWidth', 224);
    await page.getByRole('button', { name: 'Close sidebar' }).click();
    await expect(toggle).toHaveAttribute('aria-expanded', 'false');

    await toggle.click();
    await page.getByRole('textbox', { name: 'Filter tools' }).fill('uuid');
    await page.getByRole('button', { name: 'UUID Generator', exact: true }).click();
    await expect(toggle).toHaveAttribute('aria-expanded', 'false');
    await expect(page.locator('#tab-uuid-generator')).toHaveAttribute('aria-selected', 'true');
  });

  test('layout rules at 900, 850 and 540 px', async ({ page }) => {
    await page.goto('/');
    const columns = () =>
      page.locator('.home-grid').first().evaluate((grid) => getComputedStyle(grid).gridTemplateColumns.split(' ').length);
    expect(await columns()).toBe(2);
    await page.setViewportSize({ width: 900, height: 700 });
    expect(await columns()).toBe(1);

    await page.getByRole('region', { name: 'Quick Access' }).getByRole('button', { name: 'Code Playground' }).click();
    await page.setViewportSize({ width: 850, height: 700 });
    const padding = () => page.locator('#panel-code-playground > *').evaluate((column) => getComputedStyle(column).padding);
    expect(await padding()).toBe('24px 20px');
    await page.setViewportSize({ width: 1200, height: 700 });
    expect(await padding()).toBe('28px 32px');

    const close = page.getByRole('button', { name: 'Close Code Playground' });
    await page.mouse.move(1100, 500);
    await expect(close).toBeHidden();
    await page.setViewportSize({ width: 540, height: 700 });
    await expect(close).toBeVisible();
  });
});

test('a crowded tab strip is marked as overflowing and keeps the active tab in view', async ({ page }) => {
  await page.setViewportSize({ width: 800, height: 600 });
  await page.goto('/');
  const strip = page.locator('.tab-strip');
  await openTools(page, 'json-viewer', 'code-playground');
  await expect(strip).not.toHaveAttribute('data-overflowing');
  await openTools(page, 'regex-generator', 'json-typescript', 'json-schema', 'json-diff', 'html-preview');
  await expect(strip).toHaveAttribute('data-overflowing', 'true');

  const inView = async (id: string) => {
    const [box, tab] = [await strip.boundingBox(), await page.locator(`#tab-${id}`).boundingBox()];
    return tab!.x >= box!.x - 1 && tab!.x + tab!.width <= box!.x + box!.width + 1;
  };
  expect(await inView('html-preview')).toBe(true);
  expect(await inView('json-viewer')).toBe(false);
  await page.locator('#tab-html-preview').focus();
  await page.keyboard.press('Home');
  await expect.poll(() => inView('json-viewer')).toBe(true);

  // Measured again when the strip is resized and when tabs close.
  await page.setViewportSize({ width: 2200, height: 600 });
  await expect(strip).not.toHaveAttribute('data-overflowing');
  await page.setViewportSize({ width: 800, height: 600 });
  await expect(strip).toHaveAttribute('data-overflowing', 'true');
  await page.getByRole('tab', { name: 'JSON Viewer' }).click({ button: 'right' });
  await page.getByRole('menuitem', { name: 'Close tabs to the right' }).click();
  await expect(strip).not.toHaveAttribute('data-overflowing');
});

test.describe('overlays', () => {
  test('Settings traps focus, closes on Escape and gives focus back', async ({ page }) => {
    await page.goto('/');
    const gear = page.getByRole('button', { name: 'Settings', exact: true });
    await gear.click();
    const dialog = page.getByRole('dialog', { name: 'Settings' });
    await expect(dialog).toBeVisible();
    const focusables = dialog.locator('button:not([disabled]), input:not([disabled]), select, textarea, [tabindex="0"]');
    await expect(focusables.first()).toBeFocused();
    await page.keyboard.press('Shift+Tab');
    await expect(focusables.last()).toBeFocused();
    await page.keyboard.press('Tab');
    await expect(focusables.first()).toBeFocused();
    await page.keyboard.press('Escape');
    await expect(dialog).toHaveCount(0);
    await expect(gear).toBeFocused();
  });

  test('in-app shortcuts rest while the palette is open; opening a tool closes it', async ({ page }) => {
    await page.goto('/');
    await page.getByRole('button', { name: 'Open a tool' }).click();
    await expect(page.getByRole('dialog', { name: 'Command Palette' })).toBeVisible();
    await page.keyboard.press('Control+,');
    await expect(page.getByRole('dialog', { name: 'Command Palette' })).toBeVisible();
    await page.keyboard.press('Escape');
    await page.locator('#workspace-home').focus();
    await page.keyboard.press('Control+,');
    await expect(page.getByRole('dialog', { name: 'Settings' })).toBeVisible();
    await page.keyboard.press('Escape');

    await page.getByRole('button', { name: /^Find a tool/ }).click();
    await page.getByRole('combobox', { name: 'Search tools' }).fill('jwt');
    await page.keyboard.press('Enter');
    await expect(page.getByRole('dialog', { name: 'Command Palette' })).toHaveCount(0);
    await expect(page.locator('#tab-jwt-decoder')).toHaveAttribute('aria-selected', 'true');
  });
});
