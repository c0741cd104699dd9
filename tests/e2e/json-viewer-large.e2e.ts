import { expect, test, type Page } from '@playwright/test';

// A 50 MB document in the JSON Viewer: it is read and formatted in the viewer's
// worker while the page stays responsive, and a newer input abandons that work.

async function openViewer(page: Page) {
  await page.goto('/');
  const header = page.getByRole('button', { name: 'Development Tools', exact: true });
  if ((await header.getAttribute('aria-expanded')) !== 'true') await header.click();
  await page.getByRole('navigation', { name: 'Tools' }).getByRole('button', { name: 'JSON Viewer', exact: true }).click();
  const panel = page.getByRole('tabpanel', { name: 'JSON Viewer' });
  await expect(panel.getByRole('textbox', { name: 'JSON Input' })).toBeVisible();
  return panel;
}

// Puts a generated document of about `megabytes` MB into the input as a paste would.
async function pasteLargeDocument(page: Page, megabytes: number, tag: string) {
  return page.evaluate(
    ({ megabytes, tag }) => {
      const record = (i: number) => `{"id":${i},"name":"item ${i} ${tag}","tags":["a","b"],"value":${i / 7},"ok":true}`;
      const records: string[] = [];
      let length = 0;
      for (let i = 0; length < megabytes * 1e6; i++) {
        const text = record(i);
        records.push(text);
        length += text.length + 1;
      }
      const text = `[${records.join(',')}]`;
      const input = document.querySelector<HTMLTextAreaElement>('#json-viewer-input')!;
      Object.getOwnPropertyDescriptor(HTMLTextAreaElement.prototype, 'value')!.set!.call(input, text);
      input.dispatchEvent(new Event('input', { bubbles: true }));
      return { length: text.length, records: records.length };
    },
    { megabytes, tag },
  );
}

// The longest gap between animation frames over `ms`, while the page is left alone.
const longestFrameGap = (page: Page, ms: number) =>
  page.evaluate(
    (ms) =>
      new Promise<number>((resolve) => {
        let last = performance.now();
        let longest = 0;
        const end = last + ms;
        const frame = (now: number) => {
          longest = Math.max(longest, now - last);
          last = now;
          if (now < end) requestAnimationFrame(frame);
          else resolve(longest);
        };
        requestAnimationFrame(frame);
      }),
    ms,
  );

test('formatting a 50 MB document shows it working, keeps the page responsive, and then shows the output', async ({ page }) => {
  test.setTimeout(180_000);
  const panel = await openViewer(page);
  const status = panel.getByRole('status');
  const workers: string[] = [];
  page.on('worker', (worker) => workers.push(worker.url()));

  const { records } = await pasteLargeDocument(page, 50, 'first');
  await expect(status).toContainText('Working…', { timeout: 30_000 });
  // Frames keep coming while the worker reads and formats.
  // Loose on purpose: on a busy machine a frame can wait a little, but a page that
  // did the work itself stood still for many seconds.
  expect(await longestFrameGap(page, 500)).toBeLessThan(2000);
  await expect(status).toContainText('Working…');

  await expect(status).toContainText('Valid JSON', { timeout: 120_000 });
  // Too long to lay out in a text area: its start is shown read-only.
  await expect(panel.getByText(/^Showing the first 200,000 characters of [\d,]+ characters\. The text is too long to edit here/)).toBeVisible();
  await expect(panel.getByRole('textbox', { name: 'JSON Input' })).not.toBeEditable();
  await expect(status).toContainText(`array · ${(records * 5).toLocaleString('en-US')} keys · depth 3`);
  await expect(page.locator('.json-output-code').first()).toHaveText('[');
  await expect(page.locator('.json-output-code').nth(2)).toHaveText('    "id": 0,');
  expect(workers.some((url) => url.includes('jsonWorker'))).toBe(true);

  // A newer input abandons a read still going: a small document shows at once.
  await panel.getByRole('button', { name: 'Clear', exact: true }).click();
  await pasteLargeDocument(page, 50, 'second');
  await expect(status).toContainText('Working…', { timeout: 30_000 });
  await panel.getByRole('button', { name: 'Clear', exact: true }).click();
  await panel.getByRole('textbox', { name: 'JSON Input' }).fill('{"small": true}');
  await expect.poll(() => page.locator('.json-output-code').allTextContents(), { timeout: 5_000 }).toEqual([
    '{',
    '  "small": true',
    '}',
  ]);
  await expect(status).toContainText('Valid JSON');
  await expect(status).toContainText('object · 1 key · depth 1');
});
