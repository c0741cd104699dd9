// The Mermaid Renderer and the DB Diagram inside the desktop window (WebKit):
// Mermaid renders at the strict level even when a directive asks for less, a
// script in a label and a click line run nothing, and Save SVG and Save PNG go
// through the host's dialog; the DB Diagram opens, takes a canvas edit, and its
// diagram is saved through the dialog.
import assert from 'node:assert/strict';
import { existsSync, readFileSync } from 'node:fs';
import { join } from 'node:path';
import { test } from 'node:test';

import { sleep, waitFor } from './hostProcess.mjs';
import { useHostSession } from './hostSession.mjs';
import { dismissWhatsNew, setTextAreaValue } from './pageInput.mjs';
import { saveThroughDialog } from './xInput.mjs';

const host = useHostSession({ args: ['brambixapp://tool/mermaid-renderer'], env: { LC_ALL: 'C.UTF-8', LANGUAGE: '' } });

const clickButton = (panel, label) =>
  host.eval(`[...${panel}.querySelectorAll('button')].find((b) => b.textContent.trim() === ${JSON.stringify(label)}).click(); return true;`);

test('Mermaid stays strict in WebKit and saves SVG and PNG through the dialog', async () => {
  const panel = `document.getElementById('panel-mermaid-renderer')`;
  const image = `${panel}.querySelector('img[alt^="Rendered"]')`;
  await waitFor('the Mermaid Renderer from the start-up link', () => host.eval(`return ${panel}?.querySelector('textarea') != null`), 20_000);
  await dismissWhatsNew(host);

  await setTextAreaValue(
    host,
    `${panel}.querySelector('textarea')`,
    '%%{init: {"securityLevel": "loose", "flowchart": {"htmlLabels": true}}}%%\n' +
      'flowchart LR\n  A["<b>go now</b><img src=x onerror=alert(1)>"] --> B["<script>window.__ran = 2</script>"]\n' +
      '  click A href "javascript:window.__ran = 3"\n  click B call alert(4)',
  );
  const svg = await waitFor(
    'the rendered diagram',
    () => host.eval(`const img = ${image}; if (!img || !img.complete || !img.naturalWidth) return null; const src = img.src; const svg = decodeURIComponent(src.slice(src.indexOf(',') + 1)); return svg.includes('now') ? svg : null;`),
    30_000,
  );
  await host.screenshot(join(host.shots, 'mermaid-strict.png'));
  // The label's markup shows as text (Mermaid writes each word in its own span).
  assert.match(svg, /&lt;b&gt;/);
  assert.doesNotMatch(svg, /<foreignObject|<script|<img|javascript:|href=|\son[a-z]+=/i);
  // Clicking the picture reaches no handler: it is an image.
  await host.eval(`${image}.click(); return true;`);
  assert.equal(await host.eval('return window.__ran ?? null'), null);

  await clickButton(panel, 'Save SVG');
  const svgFile = join(host.home, 'flow.svg');
  await saveThroughDialog(host, svgFile, 'mermaid-save-svg-dialog.png');
  await waitFor('the saved SVG', () => existsSync(svgFile) && readFileSync(svgFile, 'utf8').includes('<svg'), 10_000);

  // A second dialog right after the first does not come up while the first is still closing.
  await sleep(2_000);
  await clickButton(panel, 'Save PNG');
  const pngFile = join(host.home, 'flow.png');
  await saveThroughDialog(host, pngFile, 'mermaid-save-png-dialog.png');
  await waitFor('the saved PNG', () => existsSync(pngFile) && readFileSync(pngFile).subarray(1, 4).toString() === 'PNG', 10_000);
});

test('the DB Diagram opens, takes a canvas edit and saves its diagram through the dialog', async () => {
  const panel = `document.getElementById('panel-db-diagram')`;
  // Opened from the sidebar, beside the Mermaid Renderer's tab.
  await host.eval(`
    const buttons = () => [...document.querySelectorAll('nav[aria-label="Tools"] button')];
    const category = buttons().find((b) => b.textContent.trim() === 'Development Tools');
    if (category?.getAttribute('aria-expanded') === 'false') category.click();
    return true;`);
  await waitFor('the DB Diagram in the sidebar', () =>
    host.eval(`const b = [...document.querySelectorAll('nav[aria-label="Tools"] button')].find((b) => b.textContent.trim() === 'DB Diagram'); b?.click(); return b != null;`), 10_000);
  await waitFor('the DB Diagram canvas', () => host.eval(`return ${panel}?.querySelector('.db-table') != null`), 30_000);

  // Select the tags table and rename it in the inspector.
  await host.eval(`[...${panel}.querySelectorAll('.db-table-header')].find((h) => h.textContent === 'tags').click(); return true;`);
  const name = `${panel}.querySelector('section[aria-label="Table"] input')`;
  await waitFor('the table inspector', () => host.eval(`return ${name}?.value ?? null`), 10_000);
  await host.eval(`
    const input = ${name};
    Object.getOwnPropertyDescriptor(HTMLInputElement.prototype, 'value').set.call(input, 'labels');
    input.dispatchEvent(new Event('input', { bubbles: true }));
    input.dispatchEvent(new KeyboardEvent('keydown', { key: 'Enter', bubbles: true }));
    return true;`);
  const text = await waitFor(
    'the renamed table in the DBML',
    () => host.eval(`const value = ${panel}.querySelector('textarea').value; return value.includes('Table labels {') ? value : null;`),
    10_000,
  );
  assert.match(text, /Ref: post_tags\.tag_id > labels\.id/);
  await host.screenshot(join(host.shots, 'db-diagram-edited.png'));

  await clickButton(panel, 'Save SVG');
  const svgFile = join(host.home, 'schema.svg');
  await saveThroughDialog(host, svgFile, 'db-diagram-save-svg-dialog.png');
  await waitFor('the saved SVG', () => existsSync(svgFile) && readFileSync(svgFile, 'utf8').includes('>labels</text>'), 10_000);
});
