// The data converters inside the desktop window: CSV to JSON saves its CSV through the
// host's real save dialog, the Config Converter runs YAML to TOML and TOON (with the
// token line) in WebKit, and PHP Tools turns serialized data into JSON and back.
import assert from 'node:assert/strict';
import { readFileSync } from 'node:fs';
import { join } from 'node:path';
import { test } from 'node:test';

import { waitFor } from './hostProcess.mjs';
import { useHostSession } from './hostSession.mjs';
import { dismissWhatsNew, savedToast, setTextAreaValue } from './pageInput.mjs';
import { saveThroughDialog } from './xInput.mjs';

const host = useHostSession({
  args: ['brambixapp://tool/csv-json'],
  env: { LC_ALL: 'C.UTF-8', LANGUAGE: '' },
});

const panel = (id) => `document.getElementById('panel-${id}')`;
/** The text of the read-only output named `label` (inputs are named by their pane's label instead). */
const valueOf = (id, label) =>
  host.eval(`return ${panel(id)}.querySelector('textarea[readonly][aria-label=${JSON.stringify(label)}]')?.value ?? null;`);
const inputOf = (id) => `${panel(id)}.querySelector('textarea:not([readonly])')`;
const clickButton = (id, name) =>
  host.eval(`
    const found = [...${panel(id)}.querySelectorAll('button, [role="tab"]')].find((b) => (b.getAttribute('aria-label') ?? b.textContent.trim()) === ${JSON.stringify(name)});
    found.click();
    return true;`);
const choose = (id, label, value) =>
  host.eval(`
    const select = ${panel(id)}.querySelector('select[aria-label=${JSON.stringify(label)}]');
    Object.getOwnPropertyDescriptor(HTMLSelectElement.prototype, 'value').set.call(select, ${JSON.stringify(value)});
    select.dispatchEvent(new Event('change', { bubbles: true }));
    return true;`);
const openFromSidebar = (name) =>
  host.eval(`
    const nav = document.querySelector('nav[aria-label="Tools"]');
    const header = [...document.querySelectorAll('button')].find((b) => b.textContent.trim() === 'Converters');
    if (header.getAttribute('aria-expanded') !== 'true') header.click();
    await new Promise((resolve) => setTimeout(resolve, 100));
    [...nav.querySelectorAll('button')].find((b) => b.textContent.trim() === ${JSON.stringify(name)}).click();
    return true;`);

test('CSV to JSON converts in WebKit and saves the CSV through the dialog', async () => {
  await waitFor('CSV to JSON from the start-up link', () => host.eval(`return ${panel('csv-json')}?.querySelector('textarea') != null`), 20_000);
  await dismissWhatsNew(host);
  await setTextAreaValue(host, inputOf('csv-json'), 'name;city\n"Doe; Jane";Köln');
  await waitFor('the JSON', () => valueOf('csv-json', 'JSON output'), 10_000);
  assert.equal(await valueOf('csv-json', 'JSON output'), '[\n  {\n    "name": "Doe; Jane",\n    "city": "Köln"\n  }\n]');
  await clickButton('csv-json', 'JSON to CSV');
  await waitFor('the CSV', () => valueOf('csv-json', 'CSV output'), 10_000);
  await clickButton('csv-json', 'Save CSV');
  const target = join(host.home, 'people.csv');
  await saveThroughDialog(host, target, 'csv-json-save-dialog.png');
  assert.match(await savedToast(host), /Saved data\.csv\./);
  assert.equal(readFileSync(target, 'utf8'), 'name,city\nDoe; Jane,Köln');
});

test('the Config Converter writes TOML and TOON with the token line in WebKit', async () => {
  await openFromSidebar('Config Converter');
  await waitFor('the Config Converter', () => host.eval(`return ${panel('yaml-json')}?.querySelector('select') != null`), 10_000);
  await choose('yaml-json', 'Target format', 'toml');
  await setTextAreaValue(host, inputOf('yaml-json'), 'rows:\n  - id: 1\n    ok: true\n  - id: 2\n    ok: false\nowner:\n  name: Brambix');
  await waitFor('the TOML', () => valueOf('yaml-json', 'TOML output'), 20_000);
  assert.equal(await valueOf('yaml-json', 'TOML output'), '[[rows]]\nid = 1\nok = true\n\n[[rows]]\nid = 2\nok = false\n\n[owner]\nname = "Brambix"\n');
  await choose('yaml-json', 'Target format', 'toon');
  await waitFor('the TOON', () => valueOf('yaml-json', 'TOON output'), 20_000);
  assert.equal(await valueOf('yaml-json', 'TOON output'), 'rows[2]{id,ok}:\n  1,true\n  2,false\nowner:\n  name: Brambix\n');
  const line = await waitFor(
    'the token line',
    () => host.eval(`return ${panel('yaml-json')}.querySelector('[title^="Tokens counted"]')?.textContent ?? null`),
    30_000,
  );
  assert.match(line, /^o200k tokens: TOON \d+, JSON \d+ minified, \d+ pretty\. TOON (saves|uses) [\d.]+% /);
  await host.screenshot(join(host.shots, 'config-converter-in-window.png'));

  // WebKit's JSON.parse gives no position; the notice still has one.
  await setTextAreaValue(host, inputOf('yaml-json'), '');
  await waitFor('the emptied output', () => host.eval(`return ${panel('yaml-json')}.textContent.includes('TOON appears here')`), 10_000);
  await choose('yaml-json', 'Source format', 'json');
  await setTextAreaValue(host, inputOf('yaml-json'), '{\n  "a" 1}');
  const notice = await waitFor('the JSON error', () => host.eval(`return ${panel('yaml-json')}.querySelector('[role="alert"]')?.textContent ?? null`), 10_000);
  console.log(`WebKit's JSON error in the Config Converter: ${notice}`);
  assert.match(notice, /^Line 2, column 7: Invalid JSON\. \S/);
});

test('PHP Tools turns serialized data into JSON and back in WebKit', async () => {
  await openFromSidebar('PHP Tools');
  await waitFor('PHP Tools', () => host.eval(`return ${panel('php-tools')}?.querySelector('textarea') != null`), 10_000);
  const serialized = 'a:2:{s:4:"name";s:5:"Alice";s:5:"ratio";d:INF;}';
  await setTextAreaValue(host, inputOf('php-tools'), serialized);
  await waitFor('the JSON', () => valueOf('php-tools', 'JSON'), 10_000);
  assert.equal(await valueOf('php-tools', 'JSON'), '{\n  "name": "Alice",\n  "ratio": {\n    "__float": "INF"\n  }\n}');
  await clickButton('php-tools', 'Swap');
  await waitFor('the serialized text again', () => valueOf('php-tools', 'Serialized'), 10_000);
  assert.equal(await valueOf('php-tools', 'Serialized'), serialized);
  await host.screenshot(join(host.shots, 'php-tools-in-window.png'));
});
