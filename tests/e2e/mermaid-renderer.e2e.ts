import type { Locator } from '@playwright/test';
import { expect, openTool, test } from './fixtures';

// The Mermaid Renderer in the built interface: the real diagram library, loaded on first render.

const svgOf = (image: Locator) =>
  image.evaluate((element: HTMLImageElement) => decodeURIComponent(element.src.slice(element.src.indexOf(',') + 1)));

const loaded = (image: Locator) => image.evaluate((element: HTMLImageElement) => element.complete && element.naturalWidth);

test('every template renders as an image with its size in the status line', async ({ page }) => {
  const panel = await openTool(page, 'mermaid-renderer');
  const template = panel.getByRole('combobox', { name: 'Template' });
  const labels = (await template.locator('option').allTextContents()).slice(1);
  expect(labels).toEqual(['Flowchart', 'Sequence', 'Class', 'Entity relationship', 'State', 'Gantt', 'Mind map', 'Pie', 'Git graph']);
  let previous = '';
  for (const label of labels) {
    await template.selectOption({ label });
    const image = panel.getByRole('img', { name: /^Rendered .+ diagram$/ });
    await expect(async () => {
      const svg = await svgOf(image);
      expect(svg).not.toBe(previous);
      previous = svg;
    }).toPass();
    await expect.poll(() => loaded(image)).toBeGreaterThan(0);
    await expect(panel.getByRole('status')).toContainText(/^\S+ · \d+ × \d+ · Fit/);
    await expect(panel.getByRole('alert')).toHaveCount(0);
  }
});

test('directives cannot bring back HTML labels, scripts, click handlers or link targets', async ({ page }) => {
  const panel = await openTool(page, 'mermaid-renderer');
  const text = panel.getByRole('textbox', { name: 'Mermaid' });
  const image = panel.getByRole('img', { name: /^Rendered .+ diagram$/ });
  for (const [round, head] of [
    '%%{init: {"securityLevel": "loose", "htmlLabels": true, "flowchart": {"htmlLabels": true}, "secure": []}}%%',
    '---\nconfig:\n  securityLevel: loose\n  htmlLabels: true\n  flowchart:\n    htmlLabels: true\n---',
  ].entries()) {
    await text.fill(
      `${head}\nflowchart LR\n  A["<b>bold${round}</b><img src=x onerror=alert(1)>"] --> B["<script>alert(2)</script>"]\n` +
        '  click A href "javascript:alert(3)"\n  click B call alert(4)',
    );
    // The label's markup shows as text, and the click lines leave no link target or handler.
    await expect.poll(() => svgOf(image)).toContain(`bold${round}`);
    expect(await svgOf(image)).toContain('&lt;b&gt;');
    const svg = await svgOf(image);
    expect(svg).not.toMatch(/<foreignObject|<script|<img|javascript:|href=|\son[a-z]+=/i);
  }
});

test('an invalid diagram keeps the last image dimmed under the error, and saves name their files', async ({ page }) => {
  const panel = await openTool(page, 'mermaid-renderer');
  const image = panel.getByRole('img', { name: 'Rendered flowchart-v2 diagram' });
  await expect.poll(() => loaded(image)).toBeGreaterThan(0);

  const svgDownload = page.waitForEvent('download');
  await panel.getByRole('button', { name: 'Save SVG' }).click();
  expect((await svgDownload).suggestedFilename()).toBe('diagram.svg');
  const pngDownload = page.waitForEvent('download');
  await panel.getByRole('button', { name: 'Save PNG' }).click();
  const png = await pngDownload;
  expect(png.suggestedFilename()).toBe('diagram.png');
  const stream = await png.createReadStream();
  const chunks: Buffer[] = [];
  for await (const chunk of stream) chunks.push(chunk as Buffer);
  const bytes = Buffer.concat(chunks);
  expect(bytes.subarray(1, 4).toString()).toBe('PNG');
  const { width, height } = await image.evaluate((element: HTMLImageElement) => ({ width: element.naturalWidth, height: element.naturalHeight }));
  expect(bytes.readUInt32BE(16)).toBe(width * 2);
  expect(bytes.readUInt32BE(20)).toBe(height * 2);

  await panel.getByRole('textbox', { name: 'Mermaid' }).fill('flowchart TD\n  A --> ');
  await expect(panel.getByText('The preview shows the last diagram that rendered.')).toBeVisible();
  await expect(image).toBeVisible();
  await expect(image.locator('..')).toHaveClass(/mermaid-dimmed/);
});

test('Draw mode edits rewrite the text', async ({ page }) => {
  const panel = await openTool(page, 'mermaid-renderer');
  const text = panel.getByRole('textbox', { name: 'Mermaid' });
  await text.fill('graph LR; A-->B; B---C');
  await panel.getByRole('button', { name: 'Draw', exact: true }).click();
  await expect(panel.getByRole('status')).toContainText('3 nodes · 2 links');

  await panel.getByRole('button', { name: 'Add node' }).click();
  await expect(text).toHaveValue('graph LR\n    A --> B\n    B --- C\n    D[New node]');
  await expect(panel.getByRole('region', { name: 'Node D' })).toBeVisible();
  const label = panel.getByRole('region', { name: 'Node D' }).getByRole('textbox', { name: 'Label' });
  await label.fill('Done "ok"');
  await label.press('Enter');
  await expect(text).toHaveValue('graph LR\n    A --> B\n    B --- C\n    D["Done #quot;ok#quot;"]');

  await panel.getByRole('region', { name: 'Node D' }).getByRole('combobox', { name: 'Shape' }).selectOption({ label: 'Decision' });
  await expect(text).toHaveValue(/D\{"Done #quot;ok#quot;"\}$/);
  await panel.getByRole('button', { name: 'Add linked node' }).click();
  await expect(text).toHaveValue(/ {4}D\{"Done #quot;ok#quot;"\} --> E\[New node\]$/m);

  await panel.getByRole('combobox', { name: 'Direction' }).selectOption({ label: 'Top to bottom' });
  await expect(text).toHaveValue(/^graph TD\n/);
  await panel.getByRole('button', { name: 'Close the inspector' }).click();

  await panel.locator('.react-flow__node[data-id="E"]').click();
  await page.keyboard.press('Delete');
  await expect(text).not.toHaveValue(/E\[/);
  await expect(panel.getByRole('status')).toContainText('4 nodes · 2 links');
});
