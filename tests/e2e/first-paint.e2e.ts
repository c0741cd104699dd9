import { expect, test, type Page, type Route } from '@playwright/test';

// The entry page draws the window's frame from its own inline styles while the interface's
// code and style sheets are still on the way, in the stored appearance, and React takes over
// only once the style sheets are on.

/** Holds back every script and style sheet of the bundle until the returned release is called. */
async function holdBundle(page: Page) {
  const held: Route[] = [];
  let released = false;
  await page.route(/\/assets\/.*\.(js|css)$/, (route) => (released ? route.continue() : void held.push(route)));
  return () => {
    released = true;
    return Promise.all(held.map((route) => route.continue()));
  };
}

const frameColours = (page: Page) =>
  page.evaluate(() => ({
    sidebar: getComputedStyle(document.querySelector('.sidebar')!).backgroundColor,
    sidebarWidth: document.querySelector('.sidebar')!.getBoundingClientRect().width,
    titleSize: getComputedStyle(document.querySelector('.home-title')!).fontSize,
  }));

test('the frame paints before the bundle arrives, as the interface then shows it', async ({ page }) => {
  await page.goto('/');
  await page.evaluate(() => localStorage.setItem('brambix-theme-preference', 'dark'));
  const release = await holdBundle(page);
  await page.goto('/', { waitUntil: 'commit' });

  await expect(page.locator('.boot-frame')).toBeVisible();
  await expect(page.getByText('Your workspace')).toBeVisible();
  expect(await page.evaluate(() => document.documentElement.classList.contains('dark'))).toBe(true);
  const painted = await frameColours(page);
  // The dark sidebar token, and the frame's own layout rather than the browser's defaults.
  expect(painted).toEqual({ sidebar: 'rgb(32, 32, 36)', sidebarWidth: 224, titleSize: '24px' });
  // Nothing of the interface has run: no style sheet has been turned on.
  expect(await page.locator('link[rel="stylesheet"][media="all"]').count()).toBe(0);

  await release();
  await expect(page.getByRole('heading', { name: 'Your workspace' })).toBeVisible();
  await expect(page.locator('.boot-frame')).toHaveCount(0);
  expect(await frameColours(page)).toEqual(painted);
  expect(await page.locator('link[rel="stylesheet"][data-deferred]:not([media="all"])').count()).toBe(0);
});

test('a stored closed sidebar stays closed in the painted frame', async ({ page }) => {
  await page.goto('/');
  await page.evaluate(() => localStorage.setItem('brambix-sidebar-on-launch', 'false'));
  const release = await holdBundle(page);
  await page.goto('/', { waitUntil: 'commit' });
  await expect(page.locator('.boot-frame')).toBeVisible();
  expect((await frameColours(page)).sidebarWidth).toBe(0);
  await release();
  await expect(page.getByRole('heading', { name: 'Your workspace' })).toBeVisible();
  expect((await frameColours(page)).sidebarWidth).toBe(0);
});
