import { expect, openTool, test } from './fixtures';

// SVG to CSS in the built interface: the engine's XML parser, and svgo loaded into its worker.

test('the placeholder is optimised into data URIs and CSS; turning SVGO off shows the cleaned SVG', async ({ page }) => {
  const panel = await openTool(page, 'svg-to-css');
  const svg = panel.getByRole('textbox', { name: 'SVG', exact: true });
  await svg.fill((await svg.getAttribute('placeholder')) ?? '');
  const optimized = panel.getByRole('textbox', { name: 'Optimized SVG' });
  await expect(optimized).toHaveValue(/^<svg xmlns="http:\/\/www.w3.org\/2000\/svg" viewBox="0 0 24 24"><path/);
  await expect(panel.getByRole('textbox', { name: 'URL-encoded data URI' })).toHaveValue(/^data:image\/svg\+xml,%3Csvg xmlns='http:\/\/www.w3.org\/2000\/svg'/);
  await expect(panel.getByRole('textbox', { name: 'HTML img tag' })).toHaveValue(/ alt="" width="24" height="24">$/);
  await expect(panel.getByText('24 × 24')).toBeVisible();
  await expect(panel.getByRole('status')).toContainText(/ in · .* URL-encoded · .* Base64/);
  // The preview decodes: a broken image has no natural size.
  await expect.poll(() => panel.getByRole('img', { name: 'Preview of the SVG' }).evaluate((image: HTMLImageElement) => image.naturalWidth)).toBeGreaterThan(0);

  await panel.getByRole('switch', { name: 'Optimize with SVGO' }).click();
  await expect(panel.getByRole('textbox', { name: 'Cleaned SVG' })).toHaveValue(
    '<svg xmlns="http://www.w3.org/2000/svg" viewBox="0 0 24 24"><path d="M12 2 22 20H2z" fill="#7cc4fa"/></svg>',
  );
  await expect(panel.getByText('Cleaned', { exact: true })).toBeVisible();
});

test('scripts and handlers are removed and reported; bad markup and oversized files are refused', async ({ page }) => {
  const panel = await openTool(page, 'svg-to-css');
  const svg = panel.getByRole('textbox', { name: 'SVG', exact: true });
  await svg.fill('<svg viewBox="0 0 8 8"><script>alert(1)</script><rect onclick="x()" width="8" height="8"/></svg>');
  await expect(panel.getByText(/^The SVG contained 1 script and 1 event handler or javascript: link\. The outputs do not include them\. Added the SVG namespace\./)).toBeVisible();
  await expect(panel.getByRole('textbox', { name: 'Optimized SVG' })).not.toHaveValue(/script|onclick/);

  await svg.fill('<svg><g></svg>');
  await expect(panel.getByRole('status')).toContainText('Invalid SVG');
  await expect(panel.getByRole('alert')).not.toBeEmpty();
  await expect(panel.getByText('Fix the SVG to see the outputs')).toBeVisible();

  const chooser = page.waitForEvent('filechooser');
  await panel.getByRole('button', { name: 'Open file' }).click();
  await (await chooser).setFiles({ name: 'big.svg', mimeType: 'image/svg+xml', buffer: Buffer.alloc(6 * 1024 * 1024, 32) });
  await expect(page.getByText('The file is 6.00 MB. Open an SVG of 5 MB or less.')).toBeVisible();
  await expect(svg).toHaveValue('<svg><g></svg>');
});
