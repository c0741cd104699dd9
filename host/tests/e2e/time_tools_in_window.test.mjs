// The time tools inside the desktop window: date texts and time zones are read by the
// product's own engine (WebKit's Date and Intl), and the Stopwatch's laps are saved
// through the host's real save dialog.
import assert from 'node:assert/strict';
import { readFileSync } from 'node:fs';
import { join } from 'node:path';
import { test } from 'node:test';

import { sleep, waitFor } from './hostProcess.mjs';
import { useHostSession } from './hostSession.mjs';
import { dismissWhatsNew } from './pageInput.mjs';
import { saveThroughDialog } from './xInput.mjs';

const host = useHostSession({
  args: ['brambixapp://tool/timestamp'],
  env: { LC_ALL: 'C.UTF-8', LANGUAGE: '', TZ: 'America/New_York' },
});

const panel = (id) => `document.getElementById('panel-${id}')`;
const setInput = (selector, text) =>
  host.eval(`
    const input = ${selector};
    Object.getOwnPropertyDescriptor(HTMLInputElement.prototype, 'value').set.call(input, ${JSON.stringify(text)});
    input.dispatchEvent(new Event('input', { bubbles: true }));
    return true;`);
const clickButton = (id, name) =>
  host.eval(`
    const found = [...${panel(id)}.querySelectorAll('button')].find((b) => (b.getAttribute('aria-label') ?? b.textContent.trim()) === ${JSON.stringify(name)});
    found.click();
    return true;`);
/** Label and value of each row of the list with that accessible name. */
const rows = (id, label) =>
  host.eval(`
    const list = ${panel(id)}.querySelector('[aria-label=${JSON.stringify(label)}]');
    return list ? Object.fromEntries([...list.querySelectorAll('dt')].map((t) => [t.textContent, t.nextElementSibling.textContent])) : null;`);

const timestampInput = `${panel('timestamp')}?.querySelector('input[aria-label="Timestamp or date"]')`;

test('the Timestamp tool reads date texts and zones with WebKit', async () => {
  await waitFor('the Timestamp tool from the start-up link', () => host.eval(`return ${timestampInput} != null`), 20_000);
  await dismissWhatsNew(host);

  const engine = await host.eval(
    `const zones = Intl.supportedValuesOf('timeZone');
     return { zones: zones.length, utc: zones.includes('UTC'), kathmandu: zones.filter((z) => z.startsWith('Asia/Kat')),
       spelled: new Intl.DateTimeFormat('en-US', { timeZone: 'asia/kathmandu' }).resolvedOptions().timeZone,
       local: Intl.DateTimeFormat().resolvedOptions().timeZone }`,
  );
  console.log(`WebKit's zones: ${JSON.stringify(engine)}`);
  assert.equal(engine.local, 'America/New_York');

  for (const [text, iso, status] of [
    ['Mon, 15 Jan 2024 12:00:00 GMT', '2024-01-15T12:00:00.000Z', 'Read as a date with its own time zone.'],
    ['2024-01-15 12:00:00 UTC', '2024-01-15T12:00:00.000Z', 'Read as a date with its own time zone.'],
    ['2024-01-15T12:00:00+0530', '2024-01-15T06:30:00.000Z', 'Read as a date with its own time zone.'],
    ['2024-01-15 12:00:00', '2024-01-15T17:00:00.000Z', 'Read as a date in local time (America/New_York).'],
    ['2024-01-15', '2024-01-15T00:00:00.000Z', 'Read as a date in UTC.'],
    ['2024-01-15T12:00:00Z + 1d', '2024-01-16T12:00:00.000Z', 'Read as a date with its own time zone. Offset: +86,400 seconds.'],
  ]) {
    await setInput(timestampInput, text);
    const shown = await waitFor(
      `the reading of ${text}`,
      async () => {
        const forms = await rows('timestamp', 'Timestamp forms');
        return forms?.['ISO 8601 (UTC)'] === iso ? forms : null;
      },
      5_000,
    );
    assert.equal(await host.eval(`return ${panel('timestamp')}.querySelector('[role="status"]').textContent`), status);
    if (text === '2024-01-15 12:00:00') assert.equal(shown['ISO 8601 (local)'], '2024-01-15T12:00:00.000-05:00');
  }

  // A zone typed in any case is stored in the list's spelling; WebKit offers UTC itself or the tool does.
  assert.ok(await host.eval(`return ${panel('timestamp')}.querySelectorAll('datalist option[value="UTC"]').length === 1`));
  await setInput(`${panel('timestamp')}.querySelector('input[aria-label="Add a time zone"]')`, 'asia/kathmandu');
  await clickButton('timestamp', 'Add');
  const zones = await waitFor('the added zone', async () => {
    const found = await rows('timestamp', 'Times in zones');
    return found?.['Asia/Kathmandu'] ? found : null;
  }, 5_000);
  assert.equal(zones['Asia/Kathmandu'], '2024-01-16 17:45:00 +05:45');
  assert.equal(zones['Local (America/New_York)'], '2024-01-16 07:00:00 -05:00');
  await host.screenshot(join(host.shots, 'timestamp-in-window.png'));
});

test('the Stopwatch saves its laps through the save dialog', async () => {
  await host.eval(`
    const nav = document.querySelector('nav[aria-label="Tools"]');
    const header = [...document.querySelectorAll('button')].find((b) => b.textContent.trim() === 'Time & Date');
    if (header.getAttribute('aria-expanded') !== 'true') header.click();
    await new Promise((resolve) => setTimeout(resolve, 100));
    const button = [...nav.querySelectorAll('button')].find((b) => b.textContent.trim() === 'Stopwatch');
    button.click();
    return true;`);
  await waitFor('the Stopwatch', () => host.eval(`return ${panel('stopwatch')}?.querySelector('[role="timer"]') != null`), 10_000);
  await clickButton('stopwatch', 'Start');
  await sleep(300);
  await clickButton('stopwatch', 'Lap');
  await sleep(300);
  await clickButton('stopwatch', 'Lap');
  await clickButton('stopwatch', 'Pause');
  const table = await host.eval(
    `return [...${panel('stopwatch')}.querySelectorAll('tbody tr')].map((row) => [...row.children].map((cell) => cell.textContent))`,
  );
  assert.equal(table.length, 2);
  await clickButton('stopwatch', 'Export laps');
  const target = join(host.home, 'laps.csv');
  await saveThroughDialog(host, target);
  const saved = await waitFor('the saved laps', () => {
    try {
      return readFileSync(target, 'utf8') || null;
    } catch {
      return null;
    }
  }, 10_000);
  assert.equal(saved, ['Lap,Split,Total', ...table.map((cells) => cells.join(','))].join('\n'));
  await host.screenshot(join(host.shots, 'stopwatch-in-window.png'));
});
