import { createServer, type Server } from 'node:http';
import type { AddressInfo } from 'node:net';
import { expect, openTool, test } from './fixtures';

// The three tools that show untrusted HTML or run untrusted code, and a server on 127.0.0.1
// that must see no request from any of them.

let server: Server;
let origin = '';
const requests: string[] = [];

test.beforeAll(async () => {
  server = createServer((request, response) => {
    requests.push(request.url ?? '');
    response.setHeader('Access-Control-Allow-Origin', '*');
    response.end('ok');
  });
  await new Promise<void>((resolve) => server.listen(0, '127.0.0.1', resolve));
  origin = `http://127.0.0.1:${(server.address() as AddressInfo).port}`;
});
test.afterAll(() => new Promise<void>((resolve) => server.close(() => resolve())));
test.beforeEach(() => {
  requests.length = 0;
});

const remoteHtml = (tag: string) => `
  <link rel="stylesheet" href="${origin}/style-${tag}.css">
  <style>@font-face{font-family:F;src:url(${origin}/font-${tag}.woff)} p{font-family:F;background:url(${origin}/bg-${tag}.png)}</style>
  <p id="p">text</p>
  <img src="${origin}/img-${tag}.png"><img id="data" src="data:image/gif;base64,R0lGODlhAQABAAAAACw=">
  <script src="${origin}/script-${tag}.js"></script>
  <script>
    document.body.dataset.ran = 'yes';
    fetch('${origin}/fetch-${tag}').catch(() => {});
    try { new WebSocket('${origin.replace('http', 'ws')}/ws-${tag}'); } catch {}
    try { new RTCPeerConnection({ iceServers: [{ urls: 'stun:127.0.0.1:${'$'}{location.port || 9}' }] }); } catch {}
    try { window.open('${origin}/open-${tag}'); } catch {}
    try { document.body.dataset.storage = String(parent.localStorage.length); } catch { document.body.dataset.storage = 'blocked'; }
  </script>`;

test('HTML Preview shows HTML offline, with scripts off and on', async ({ page }) => {
  const panel = await openTool(page, 'html-preview');
  await panel.getByRole('textbox', { name: 'HTML', exact: true }).fill(remoteHtml('a'));
  const frame = panel.frameLocator('iframe[title="HTML preview"]');
  await expect(frame.locator('#p')).toHaveText('text');
  await expect(frame.locator('body')).not.toHaveAttribute('data-ran', 'yes');
  await expect(frame.locator('#data')).toHaveJSProperty('complete', true);
  await expect(panel.getByRole('status')).toContainText('Fills the pane');
  await expect(panel.getByRole('status')).toContainText('Scripts off');

  await panel.getByRole('switch', { name: 'Run scripts' }).click();
  await expect(panel.getByRole('status')).toContainText('Scripts on');
  const scripted = frame.frameLocator('iframe[title="Preview"]');
  await expect(scripted.locator('body')).toHaveAttribute('data-ran', 'yes');
  await expect(scripted.locator('body')).toHaveAttribute('data-storage', 'blocked');

  // Navigation away, in every way a script has, is refused too.
  await panel.getByRole('textbox', { name: 'HTML', exact: true }).fill(`<p id="p">nav</p><script>
    const steps = [
      () => { location.href = '${origin}/location'; },
      () => { const m = document.createElement('meta'); m.httpEquiv = 'refresh'; m.content = '0;url=${origin}/refresh'; document.head.append(m); },
      () => { const a = document.createElement('a'); a.href = '${origin}/anchor'; a.target = '_self'; document.body.append(a); a.click(); },
      () => { const f = document.createElement('form'); f.action = '${origin}/form'; document.body.append(f); f.submit(); },
      () => { window.open('${origin}/open'); },
    ];
    steps.forEach((step, index) => setTimeout(() => { try { step(); } catch {} }, 50 * index));
  </script>`);
  // A refused navigation leaves the engine's error page in the inner frame; the server sees nothing.
  await expect(panel.locator('iframe[title="HTML preview"]')).toHaveAttribute('srcdoc', /\/location/);
  await page.waitForTimeout(1500);

  await panel.getByRole('combobox', { name: 'Device' }).selectOption('iphone-16');
  await panel.getByRole('button', { name: 'Rotate' }).click();
  await expect(panel.getByRole('status')).toContainText('852 × 393');
  await expect(panel.getByRole('combobox', { name: 'Device' })).toHaveValue('iphone-16');

  await panel.getByRole('button', { name: 'Full screen' }).click();
  const layer = page.getByRole('dialog', { name: 'HTML preview, full screen' });
  await expect(layer.getByRole('button', { name: 'Exit full screen' })).toBeFocused();
  await page.keyboard.press('Escape');
  await expect(layer).toHaveCount(0);

  await page.waitForTimeout(500);
  expect(requests).toEqual([]);

  // A script that never ends is stopped with its frame, and scripts go off.
  await panel.getByRole('textbox', { name: 'HTML', exact: true }).fill('<p>busy</p><script>setTimeout(() => { while (true) {} }, 200)</script>');
  await expect(panel.getByRole('alert')).toHaveText(
    'A preview script did not respond for 5 seconds, so it was stopped and scripts were turned off.',
    { timeout: 20_000 },
  );
  await expect(panel.getByRole('switch', { name: 'Run scripts' })).toHaveAttribute('aria-checked', 'false');
  await expect(frame.locator('p')).toHaveText('busy');
});

test('Markdown renders a sanitised preview and loads remote images only when asked', async ({ page }) => {
  const panel = await openTool(page, 'markdown');
  const frame = panel.frameLocator('iframe[title="Markdown preview"]');
  await expect(frame.locator('h1')).toHaveText('Markdown Preview');
  const editor = panel.getByRole('textbox', { name: 'Markdown', exact: true });
  await editor.fill(`# Doc\n\n![a](${origin}/one.png) ![b](${origin}/two.png)\n\n<script>document.title='x'</script><img src=x onerror="document.body.dataset.ran=1">\n\n- [ ] task`);
  await expect(panel.getByText('2 remote images are blocked.')).toBeVisible();
  await expect(frame.locator('input[type=checkbox]')).toBeDisabled();
  await expect(frame.locator('script')).toHaveCount(0);
  await page.waitForTimeout(500);
  expect(requests).toEqual([]);

  await panel.getByRole('button', { name: 'Load images' }).click();
  await expect(panel.getByText('Remote images are loaded.')).toBeVisible();
  await expect.poll(() => [...requests].sort()).toEqual(['/one.png', '/two.png']);

  await editor.fill('word');
  await editor.press('Control+a');
  await editor.press('Control+b');
  await expect(editor).toHaveValue('**word**');
  await expect(panel.getByRole('button', { name: 'Bold' })).toHaveAttribute('aria-pressed', 'true');
  await panel.getByRole('button', { name: 'Clear' }).click();
  await expect(panel.getByText('The preview appears here')).toBeVisible();
  await panel.getByRole('button', { name: 'Undo' }).click();
  await expect(editor).toHaveValue('**word**');
});

test('Code Playground runs snippets in an offline sandbox and stops endless loops', async ({ page }) => {
  test.setTimeout(90_000);
  const panel = await openTool(page, 'code-playground');
  const code = panel.getByRole('textbox', { name: 'Code', exact: true });
  const output = panel.getByLabel('Output');
  const run = panel.getByRole('button', { name: 'Run' });

  await run.click();
  await expect(output).toHaveText("Hello, World!\nDoubled: [\n  2,\n  4,\n  6,\n  8,\n  10\n]\nResponse: {\n  \"status\": \"ok\"\n}");

  for (const [snippet, shown] of [
    ['console.log(1, {a: 1})', '1 {\n  "a": 1\n}'],
    ['return 6 * 7', '42'],
    ["await new Promise(r => setTimeout(r, 100)); return 'ok'", 'ok'],
    ['console.log("<b>x</b>"); return 1', '<b>x</b>'],
    ['let x = 1', 'Code executed successfully'],
    ['console.log(new TypeError("t").toString())', 'TypeError: t'],
  ]) {
    await code.fill(snippet);
    await run.click();
    await expect(output).toHaveText(shown);
  }

  await code.fill("throw new Error('boom')");
  await run.click();
  await expect(panel.getByRole('alert')).toContainText('boom');

  await code.fill(
    `const tries = [];\ntry { await fetch('${origin}/fetch'); tries.push('fetched'); } catch { tries.push('no fetch'); }\n` +
      `try { importScripts('${origin}/import.js'); tries.push('imported'); } catch { tries.push('no import'); }\n` +
      `try { parent.postMessage('x', '*'); tries.push('parent'); } catch { tries.push('no parent'); }\nreturn tries.join(', ')`,
  );
  await run.click();
  await expect(output).toHaveText('no fetch, no import, no parent');

  await code.fill('while (true) {}');
  await run.click();
  await expect(output).toHaveText('Running...');
  // The interface answers while the loop runs.
  await panel.getByRole('combobox', { name: 'Language' }).focus();
  await code.fill('while (true) {}');
  await expect(code).toHaveValue('while (true) {}');
  await run.click();
  await expect(panel.getByRole('alert')).toContainText('The code ran for more than 5 seconds and was stopped. Look for a loop that never ends.', { timeout: 15_000 });
  await expect(page.locator('iframe[title="Code runner"]')).toHaveCount(0);
  expect(requests).toEqual([]);
});

test('Code Playground shows the first 1,000 lines of a long output, counts the rest and copies all of it', async ({ page, context }) => {
  await context.grantPermissions(['clipboard-read', 'clipboard-write']);
  const panel = await openTool(page, 'code-playground');
  const code = panel.getByRole('textbox', { name: 'Code', exact: true });
  const output = panel.getByLabel('Output');

  await code.fill("for (let i = 0; i < 100000; i++) console.log('line ' + i);\nreturn 'done'");
  await panel.getByRole('button', { name: 'Run' }).click();
  await expect(panel.getByText('99,000 more lines')).toBeVisible();
  const shown = (await output.textContent())!.split('\n');
  expect(shown).toHaveLength(1000);
  expect(shown.at(-1)).toBe('line 999');
  await panel.getByRole('button', { name: 'Copy all' }).click();
  const copied = (await page.evaluate(() => navigator.clipboard.readText())).split('\n');
  expect(copied).toHaveLength(100_000);
  expect(copied.at(-1)).toBe('line 99999');
  await expect(panel.getByRole('alert')).toHaveCount(0);

  // Output past its budget stops the run with its own message and keeps what came before.
  await code.fill("const line = 'x'.repeat(1000000);\nfor (;;) console.log(line);");
  await panel.getByRole('button', { name: 'Run' }).click();
  await expect(panel.getByRole('alert')).toHaveText('The code printed more than 10 MB and was stopped. The output up to that point is shown.');
  await expect(panel.getByText('8 more lines')).toBeVisible();
  await expect(page.locator('iframe[title="Code runner"]')).toHaveCount(0);
});
