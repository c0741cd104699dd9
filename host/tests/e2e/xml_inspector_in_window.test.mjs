// The XML Inspector inside the desktop window, where WebKit's parser, XPath evaluator
// and serialiser do the work: WebKit reports a parse error in its own place and
// namespace, a document's own parsererror element is not one, prefixes resolve from
// the prefix lines and from the document element, and Save goes through the host's dialog.
import assert from 'node:assert/strict';
import { existsSync, readFileSync } from 'node:fs';
import { join } from 'node:path';
import { test } from 'node:test';

import { waitFor } from './hostProcess.mjs';
import { useHostSession } from './hostSession.mjs';
import { dismissWhatsNew, setTextAreaValue } from './pageInput.mjs';
import { saveThroughDialog } from './xInput.mjs';

const host = useHostSession({
  args: ['brambixapp://tool/xml-inspector'],
  env: { LC_ALL: 'C.UTF-8', LANGUAGE: '' },
});

const panel = `document.getElementById('panel-xml-inspector')`;
// In XPath mode the prefix lines are a text area too, above the document's.
const xml = `${panel}.querySelector('textarea:not([aria-label="Namespace prefixes"])')`;
const resultText = () => host.eval(`return ${panel}.querySelector('[aria-label="Result text"]')?.textContent ?? null`);
const alertText = () => host.eval(`return ${panel}.querySelector('[role="alert"]')?.textContent ?? null`);

/** Sets an input's or a select's value the way the user does, so React hears it. */
function setField(selector, value, kind) {
  const [type, event] = kind === 'select' ? ['HTMLSelectElement', 'change'] : ['HTMLInputElement', 'input'];
  return host.eval(`
    const field = ${panel}.querySelector(${JSON.stringify(selector)});
    Object.getOwnPropertyDescriptor(${type}.prototype, 'value').set.call(field, ${JSON.stringify(value)});
    field.dispatchEvent(new Event(${JSON.stringify(event)}, { bubbles: true }));
    return true;`);
}

async function inspect(text, expected, what) {
  await setTextAreaValue(host, xml, text);
  return waitFor(what, async () => {
    const [result, alert] = [await resultText(), await alertText()];
    return expected(result, alert) ? { result, alert } : null;
  }, 15_000);
}

test('WebKit parse errors, namespaces and the save dialog', async () => {
  await waitFor('the XML Inspector from the start-up link', () => host.eval(`return ${panel}?.querySelector('textarea') != null`), 20_000);
  await dismissWhatsNew(host);

  const broken = await inspect('<a><b></a>', (_, alert) => Boolean(alert), 'the parse error');
  assert.match(broken.alert, /line 1/i);
  const own = await inspect(
    '<a><parsererror xmlns="http://www.w3.org/1999/xhtml">mine</parsererror></a>',
    (result) => result?.includes('mine'),
    "the document's own parsererror element formatted",
  );
  assert.equal(own.alert, null);

  await setField('select[aria-label="XML mode"]', 'xpath', 'select');
  await setField('input[aria-label="XPath expression"]', '//p:i', 'input');
  const inScope = await inspect('<r xmlns:p="urn:p"><p:i>1</p:i></r>', (result) => result?.startsWith('<p:i'), 'a prefix from the document element');
  assert.equal(inScope.result, '<p:i xmlns:p="urn:p">1</p:i>');

  await setField('input[aria-label="XPath expression"]', '//x:item', 'input');
  await setTextAreaValue(host, `${panel}.querySelector('textarea[aria-label="Namespace prefixes"]')`, 'x=urn:example');
  const declared = await inspect(
    '<list xmlns="urn:example"><item>a</item><item>b</item></list>',
    (result) => result?.startsWith('<item'),
    'a prefix from the prefix lines',
  );
  assert.equal(declared.result, '<item xmlns="urn:example">a</item>\n<item xmlns="urn:example">b</item>');
  await host.screenshot(join(host.shots, 'xml-inspector-xpath.png'));

  await host.eval(`[...${panel}.querySelectorAll('button')].find((b) => b.textContent.trim() === 'Save').click(); return true;`);
  const target = join(host.home, 'xpath-result.txt');
  await saveThroughDialog(host, target, 'xml-inspector-save-dialog.png');
  await waitFor('the saved file', () => existsSync(target) && readFileSync(target, 'utf8') === declared.result, 10_000);
  assert.equal(await alertText(), null);
});
