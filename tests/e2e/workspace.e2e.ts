import { expect, test, type Page } from '@playwright/test';

const DEMO = '/dev/workspace-demo.html';

const input = (page: Page) => page.getByRole('textbox', { name: 'Input' });
const pressed = (page: Page, name: 'Side' | 'Below') =>
  page.getByRole('group', { name: 'Result layout' }).getByRole('button', { name });
const separator = (page: Page) => page.getByRole('separator', { name: 'Resize input and result' });

async function paneBoxes(page: Page) {
  const first = await page.getByRole('region', { name: 'Input' }).boundingBox();
  const second = await page.getByRole('region', { name: 'Result' }).boundingBox();
  if (!first || !second) throw new Error('panes are not laid out');
  return { first, second };
}

test.describe('result layout', () => {
  test('a chosen layout is kept per tool across reloads and rebuilds the split', async ({ page }) => {
    await page.goto(`${DEMO}?tool=demo-a`);
    await expect(pressed(page, 'Side')).toHaveAttribute('aria-pressed', 'true');
    let { first, second } = await paneBoxes(page);
    expect(second.x).toBeGreaterThan(first.x + first.width - 2);

    await pressed(page, 'Below').click();
    await expect(pressed(page, 'Below')).toHaveAttribute('aria-pressed', 'true');
    await expect(pressed(page, 'Side')).toHaveAttribute('aria-pressed', 'false');
    ({ first, second } = await paneBoxes(page));
    expect(second.y).toBeGreaterThan(first.y + first.height - 2);
    expect(Math.abs(first.height - second.height)).toBeLessThan(4);
    expect(await page.evaluate(() => localStorage.getItem('brambix-demo-a-layout'))).toBe('below');

    await page.reload();
    await expect(pressed(page, 'Below')).toHaveAttribute('aria-pressed', 'true');

    await page.goto(`${DEMO}?tool=demo-b`);
    await expect(pressed(page, 'Side')).toHaveAttribute('aria-pressed', 'true');
  });

  test('a stored value other than "below" reads as "side"', async ({ page }) => {
    await page.addInitScript(() => localStorage.setItem('brambix-demo-b-layout', 'Below'));
    await page.goto(`${DEMO}?tool=demo-b`);
    await expect(pressed(page, 'Side')).toHaveAttribute('aria-pressed', 'true');
  });
});

test.describe('split', () => {
  test('the separator moves with the keyboard and stops at 20 %', async ({ page }) => {
    await page.goto(DEMO);
    const handle = separator(page);
    await expect(handle).toHaveAttribute('aria-valuenow', '50');
    const before = (await paneBoxes(page)).first.width;

    await handle.focus();
    await page.keyboard.press('ArrowRight');
    const moved = Number(await handle.getAttribute('aria-valuenow'));
    expect(moved).toBeGreaterThan(50);
    expect((await paneBoxes(page)).first.width).toBeGreaterThan(before);

    await page.keyboard.press('Home');
    await expect(handle).toHaveAttribute('aria-valuenow', '20');
    const { first, second } = await paneBoxes(page);
    expect(first.width / (first.width + second.width)).toBeCloseTo(0.2, 1);
    await page.keyboard.press('ArrowLeft');
    await expect(handle).toHaveAttribute('aria-valuenow', '20');
  });

  test('the separator can be dragged, and a layout switch starts again at 50/50', async ({ page }) => {
    await page.goto(DEMO);
    const box = await separator(page).boundingBox();
    if (!box) throw new Error('no separator');
    const x = box.x + box.width / 2;
    const y = box.y + box.height / 2;
    await page.mouse.move(x, y);
    await page.mouse.down();
    await page.mouse.move(x - 150, y, { steps: 5 });
    await page.mouse.up();
    expect(Number(await separator(page).getAttribute('aria-valuenow'))).toBeLessThan(45);

    await pressed(page, 'Below').click();
    await expect(separator(page)).toHaveAttribute('aria-valuenow', '50');
    await expect(separator(page)).toHaveAttribute('aria-orientation', 'horizontal');
  });
});

test.describe('code text area history', () => {
  test('typing without a pause is one step; a pause starts another; redo and the buttons follow', async ({ page }) => {
    await page.goto(DEMO);
    const undo = page.getByRole('button', { name: 'Undo' });
    const redo = page.getByRole('button', { name: 'Redo' });
    await expect(undo).toBeDisabled();

    await input(page).click();
    await page.keyboard.type('hello');
    await page.waitForTimeout(1200);
    await page.keyboard.type(' world');
    await expect(undo).toBeEnabled();

    await page.keyboard.press('Control+z');
    await expect(input(page)).toHaveValue('hello');
    await page.keyboard.press('Control+z');
    await expect(input(page)).toHaveValue('');
    await expect(undo).toBeDisabled();

    await page.keyboard.press('Control+Shift+z');
    await expect(input(page)).toHaveValue('hello');
    await page.keyboard.press('Control+y');
    await expect(input(page)).toHaveValue('hello world');
    await expect(redo).toBeDisabled();

    await undo.click();
    await expect(input(page)).toHaveValue('hello');
    await expect(input(page)).toBeFocused();
    await expect(redo).toBeEnabled();
    await page.keyboard.type('!');
    await expect(redo).toBeDisabled();
    await expect(input(page)).toHaveValue('hello!');

    // The system's own undo and redo commands go through the same history.
    await page.evaluate(() => document.execCommand('undo'));
    await expect(input(page)).toHaveValue('hello');
    await expect(redo).toBeEnabled();
    await page.evaluate(() => document.execCommand('redo'));
    await expect(input(page)).toHaveValue('hello!');
  });

  test('undo restores the selection, a click breaks the typing group, and tool changes are steps', async ({ page }) => {
    await page.goto(DEMO);
    await input(page).click();
    await page.keyboard.type('abc def');
    await page.keyboard.press('Shift+ArrowLeft');
    await page.keyboard.press('Shift+ArrowLeft');
    await page.keyboard.press('Shift+ArrowLeft');
    await page.keyboard.type('XYZ');
    await expect(input(page)).toHaveValue('abc XYZ');
    // The selection moved, but the edit still joined the typing step started by "abc def".
    await page.keyboard.press('Control+z');
    await expect(input(page)).toHaveValue('');

    await page.keyboard.type('one two');
    await page.waitForTimeout(1200);
    await page.keyboard.press('Shift+Home');
    await page.keyboard.type('three');
    await page.keyboard.press('Control+z');
    await expect(input(page)).toHaveValue('one two');
    // The replaced text comes back selected, as it was just before the edit.
    expect(await input(page).evaluate((el: HTMLTextAreaElement) => [el.selectionStart, el.selectionEnd])).toEqual([0, 7]);
    await page.keyboard.press('Control+z');
    await expect(input(page)).toHaveValue('');

    await page.keyboard.type('one');
    await input(page).click();
    await page.keyboard.type(' two');
    await page.keyboard.press('Control+z');
    await expect(input(page)).toHaveValue('one');

    await page.getByRole('button', { name: 'Sample' }).click();
    await expect(input(page)).toHaveValue(/quick brown fox/);
    await page.getByRole('button', { name: 'Undo' }).click();
    await expect(input(page)).toHaveValue('one');
  });
});

test.describe('copy button', () => {
  test('is disabled while empty, says "Copied" for 1500 ms, and a second click restarts the time', async ({ page, context }) => {
    await context.grantPermissions(['clipboard-read', 'clipboard-write']);
    await page.clock.install();
    await page.goto(DEMO);
    const copy = page.getByRole('region', { name: 'Result' }).getByRole('button', { name: 'Copy' });
    await expect(copy).toBeDisabled();

    await input(page).fill('copy me');
    await page.clock.runFor(200);
    await copy.click();
    const copied = page.getByRole('region', { name: 'Result' }).getByRole('button', { name: 'Copied' });
    await expect(copied).toBeVisible();
    expect(await page.evaluate(() => navigator.clipboard.readText())).toBe('copy me');

    await page.clock.runFor(1000);
    await copied.click();
    await page.clock.runFor(1000);
    await expect(copied).toBeVisible();
    await page.clock.runFor(600);
    await expect(copy).toBeVisible();
  });

  test('a refused copy shows the error notification and leaves the label', async ({ page }) => {
    await page.addInitScript(() => {
      navigator.clipboard.writeText = () => Promise.reject(new DOMException('Write permission denied.', 'NotAllowedError'));
    });
    await page.goto(DEMO);
    await input(page).fill('copy me');
    const copy = page.getByRole('region', { name: 'Result' }).getByRole('button', { name: 'Copy' });
    await copy.click();
    await expect(page.getByText('Could not copy. Select the text and copy it manually.')).toBeVisible();
    await expect(copy).toBeVisible();
  });
});

test.describe('notifications', () => {
  const toasts = (page: Page) => page.locator('[data-sonner-toast][data-visible="true"]');

  test('at most three show, the newest ones, and they expire after 4000 ms', async ({ page }) => {
    // The page's clock stands still from here on, so a slow machine's clicks spend none of the 4000 ms.
    const start = new Date('2026-01-01T00:00:00Z');
    await page.clock.install({ time: start });
    await page.goto(DEMO);
    await page.clock.pauseAt(new Date(start.getTime() + 60_000));
    const notify = page.getByRole('button', { name: 'Notify', exact: true });
    for (let i = 0; i < 4; i++) await notify.click();
    await page.clock.runFor(100); // the toasts' entry
    await expect(toasts(page)).toHaveCount(3);
    await expect(toasts(page).filter({ hasText: 'Notification 1' })).toHaveCount(0);
    await expect(toasts(page).filter({ hasText: 'Notification 4' })).toHaveCount(1);

    const box = await toasts(page).first().boundingBox();
    const viewport = page.viewportSize()!;
    expect(box!.x).toBeGreaterThan(viewport.width / 2);
    expect(box!.y).toBeGreaterThan(viewport.height / 2);

    // Still there well before 4000 ms; gone, exit included, soon after.
    await page.clock.runFor(3300);
    await expect(toasts(page)).toHaveCount(3);
    await page.clock.runFor(2000);
    await expect(page.locator('[data-sonner-toast]')).toHaveCount(0);
  });

  test('dismissing all clears every notification at once', async ({ page }) => {
    await page.goto(DEMO);
    const notify = page.getByRole('button', { name: 'Notify', exact: true });
    await notify.click();
    await notify.click();
    await expect(toasts(page)).toHaveCount(2);
    await page.getByRole('button', { name: 'Dismiss all' }).click();
    await expect(page.locator('[data-sonner-toast]')).toHaveCount(0);
  });

  test('a notification with the same id replaces the first, and its action runs', async ({ page }) => {
    await page.goto(DEMO);
    await input(page).fill('some text');
    const once = page.getByRole('button', { name: 'Notify once' });
    await once.click();
    await once.click();
    const draft = page.locator('[data-sonner-toast]').filter({ hasText: 'Saved the draft' });
    await expect(draft).toHaveCount(1);
    await expect(draft).toContainText('Version 2');

    await draft.getByRole('button', { name: 'Clear input' }).click();
    await expect(input(page)).toHaveValue('');
    await expect(draft).toHaveCount(0);
  });
});

test.describe('file input', () => {
  test('a chosen file becomes the input', async ({ page }) => {
    await page.goto(DEMO);
    await expect(page.getByRole('status')).toHaveText(/^Ready/);
    const chooser = page.waitForEvent('filechooser');
    await page.getByRole('button', { name: 'Open a text file' }).click();
    await (await chooser).setFiles({ name: 'notes.txt', mimeType: 'text/plain', buffer: Buffer.from('from the chooser') });
    await expect(input(page)).toHaveValue('from the chooser');
    await expect(page.getByText('Opened notes.txt (16 B).')).toBeVisible();
    await expect(page.getByRole('status')).toContainText('16 characters');
  });

  test('a dragged file lights the prompt and a drop becomes the input', async ({ page }) => {
    await page.goto(DEMO);
    const prompt = page.getByRole('button', { name: 'Open a text file' });
    const idle = await prompt.evaluate((el) => getComputedStyle(el).borderTopColor);
    const transfer = await page.evaluateHandle(() => {
      const data = new DataTransfer();
      data.items.add(new File(['dropped text'], 'drop.txt', { type: 'text/plain' }));
      return data;
    });

    await prompt.dispatchEvent('dragenter', { dataTransfer: transfer });
    await expect(page.locator('.workspace')).toHaveAttribute('data-dragging', 'true');
    await page.mouse.move(0, 0);
    await expect.poll(() => prompt.evaluate((el) => getComputedStyle(el).borderTopColor)).not.toBe(idle);

    await prompt.dispatchEvent('drop', { dataTransfer: transfer });
    await expect(input(page)).toHaveValue('dropped text');
    await expect(page.locator('.workspace')).not.toHaveAttribute('data-dragging');
  });
});
