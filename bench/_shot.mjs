import { launchChromium, serveInterface } from '/work/wt/cleaner/bench/browser.mjs';
const servers = await serveInterface({ previewPort: 4331, devPort: 4332 });
const browser = await launchChromium();
try {
  const page = await browser.newPage({ viewport: { width: 1280, height: 820 } });
  await page.goto('http://127.0.0.1:4331/');
  await page.getByRole('button', { name: 'AI Tools', exact: true }).click();
  await page.getByRole('navigation', { name: 'Tools' }).getByRole('button', { name: 'AI Text Cleaner', exact: true }).click();
  const panel = page.getByRole('tabpanel', { name: 'AI Text Cleaner' });
  await panel.getByRole('textbox', { name: 'Text', exact: true }).waitFor();
  await page.screenshot({ path: '/tmp/cleaner-empty.png' });
  await panel.getByRole('switch', { name: 'Remove Markdown' }).click();
  await panel.getByRole('switch', { name: 'Replace dashes' }).click();
  await panel.getByRole('textbox', { name: 'Text', exact: true }).fill('## Summary\n\nThe **sky** is blue.[1][2] See [the docs](https://x.io)[3]\u200b \u201cok\u201d \u2014 fine\u2026\n\n```\nx = arr[1]\n```\nFamily: 👨\u200d👩\u200d👧   \n\n\n\n');
  await page.waitForTimeout(600);
  await page.screenshot({ path: '/tmp/cleaner-full.png' });
} finally { await browser.close(); await servers.close(); }
