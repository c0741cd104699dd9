import type { Locator, Page } from '@playwright/test';
import { expect, test } from './fixtures';

// Each kind of tool used with the keyboard alone: open it from the palette, give it input, change
// its main option, copy the result. Every stop of the Tab key must show where the focus is.

test.beforeEach(async ({ page, context }) => {
  await context.grantPermissions(['clipboard-read', 'clipboard-write']);
  await page.goto('/');
  // Transitions would let a focus ring fade in after it is measured.
  await page.addStyleTag({ content: '*, *::before, *::after { transition: none !important; animation: none !important; }' });
});

/** Whether the focused element (or the box drawn around it) looks different from its unfocused self. */
async function focusShows(page: Page): Promise<string | null> {
  return page.evaluate(() => {
    const element = document.activeElement as HTMLElement | null;
    if (!element || element === document.body) return null;
    const boxes = [element, element.parentElement, element.parentElement?.parentElement].filter((box): box is HTMLElement => !!box);
    const look = () =>
      boxes
        .map((box) => {
          const style = getComputedStyle(box);
          return [style.outlineStyle, style.outlineWidth, style.outlineColor, style.boxShadow, style.borderColor, style.backgroundColor].join('|');
        })
        .join(';');
    const focused = look();
    element.blur();
    const unfocused = look();
    element.focus();
    if (focused !== unfocused) return null;
    const name = element.getAttribute('aria-label') ?? element.textContent?.trim().slice(0, 40) ?? '';
    return `${element.tagName.toLowerCase()} "${name}"`;
  });
}

/** Presses Tab until `target` has the focus, checking that every stop on the way shows its focus. */
async function tabTo(page: Page, target: Locator, { backwards = false, limit = 60 } = {}) {
  const unseen: string[] = [];
  for (let presses = 0; presses < limit; presses++) {
    await page.keyboard.press(backwards ? 'Shift+Tab' : 'Tab');
    const hidden = await focusShows(page);
    if (hidden) unseen.push(hidden);
    if (await target.evaluate((element) => element === document.activeElement)) {
      expect(unseen, 'focus stops without a visible focus').toEqual([]);
      return;
    }
  }
  throw new Error(`${String(target)} was not reached with ${limit} presses of Tab`);
}

async function openFromPalette(page: Page, name: string): Promise<Locator> {
  await page.keyboard.press('Control+k');
  const palette = page.getByRole('dialog', { name: 'Command Palette' });
  await expect(palette.getByRole('combobox', { name: 'Search tools' })).toBeFocused();
  await page.keyboard.type(name);
  await expect(palette.getByRole('option').first()).toContainText(name);
  await page.keyboard.press('Enter');
  await expect(palette).toHaveCount(0);
  const panel = page.getByRole('tabpanel', { name });
  await expect(panel).toBeVisible();
  await expect(panel.getByText(`Loading ${name}…`)).toHaveCount(0);
  return panel;
}

const clipboard = (page: Page) => page.evaluate(() => navigator.clipboard.readText());

test('an editor tool: type, switch an option, copy (Base64)', async ({ page }) => {
  const panel = await openFromPalette(page, 'Base64');
  const input = panel.getByRole('textbox', { name: 'Text' });
  await tabTo(page, input);
  await page.keyboard.type('??>');
  await expect(panel.getByRole('textbox', { name: 'Base64 output' })).toHaveValue('Pz8+');
  const urlSafe = panel.getByRole('switch', { name: 'URL-safe' });
  await tabTo(page, urlSafe, { backwards: true });
  await page.keyboard.press('Space');
  await expect(urlSafe).toHaveAttribute('aria-checked', 'true');
  await expect(panel.getByRole('textbox', { name: 'Base64 output' })).toHaveValue('Pz8-');
  await tabTo(page, panel.getByRole('button', { name: /^Copy/ }).first());
  await page.keyboard.press('Enter');
  await expect.poll(() => clipboard(page)).toBe('Pz8-');
});

test('a form tool: type, switch an option, copy (chmod Calculator)', async ({ page }) => {
  const panel = await openFromPalette(page, 'chmod Calculator');
  const octal = panel.getByLabel('Octal', { exact: true });
  await tabTo(page, octal);
  await page.keyboard.press('Control+a');
  await page.keyboard.type('640');
  await expect(panel.getByLabel('Symbolic', { exact: true })).toHaveValue('rw-r-----');
  const othersRead = panel.getByRole('checkbox', { name: 'Others read' });
  await tabTo(page, othersRead);
  await page.keyboard.press('Space');
  await expect(othersRead).toBeChecked();
  await expect(panel.getByLabel('Symbolic', { exact: true })).toHaveValue('rw-r--r--');
  await tabTo(page, panel.getByRole('button', { name: /^Copy/ }).first());
  await page.keyboard.press('Enter');
  await expect.poll(() => clipboard(page)).toMatch(/644|rw-r--r--/);
});

test('a file tool: open a file, switch the preset, copy (Checksum)', async ({ page }) => {
  const panel = await openFromPalette(page, 'Checksum');
  await tabTo(page, panel.getByRole('button', { name: 'Open file' }));
  const chooser = page.waitForEvent('filechooser');
  await page.keyboard.press('Enter');
  await (await chooser).setFiles({ name: 'digits.txt', mimeType: 'text/plain', buffer: Buffer.from('123456789') });
  const result = panel.getByRole('region', { name: 'Result' });
  await expect(result).toContainText('CBF43926');
  const preset = panel.getByRole('combobox', { name: 'CRC preset' });
  await tabTo(page, preset, { backwards: true });
  await page.keyboard.press('ArrowDown');
  await expect(result).not.toContainText('CBF43926');
  const shown = (await result.locator('output').innerText()).trim();
  await tabTo(page, panel.getByRole('button', { name: 'Copy result' }));
  await page.keyboard.press('Enter');
  await expect.poll(() => clipboard(page)).toBe(shown);
});

test('dialogs keep the focus inside and give it back when they close', async ({ page }) => {
  const opener = page.getByRole('button', { name: 'Open a tool' });
  await tabTo(page, opener);
  await page.keyboard.press('Enter');
  const palette = page.getByRole('dialog', { name: 'Command Palette' });
  await expect(palette.getByRole('combobox', { name: 'Search tools' })).toBeFocused();
  await page.keyboard.press('Escape');
  await expect(palette).toHaveCount(0);
  await expect(opener).toBeFocused();

  await page.keyboard.press('Control+,');
  const settings = page.getByRole('dialog', { name: 'Settings' });
  await expect(settings).toBeVisible();
  // However often Tab is pressed, the focus stays in the dialog and stays visible.
  for (let presses = 0; presses < 25; presses++) {
    await page.keyboard.press(presses % 5 === 4 ? 'Shift+Tab' : 'Tab');
    expect(await settings.evaluate((dialog) => dialog.contains(document.activeElement))).toBe(true);
    expect(await focusShows(page)).toBeNull();
  }
  await page.keyboard.press('Escape');
  await expect(settings).toHaveCount(0);
  await expect(opener).toBeFocused();
});
