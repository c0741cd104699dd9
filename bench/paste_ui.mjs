// Paste suggestions in headless Chromium, from the sources (Vite's development server),
// with the core loaded for the two questions the recognisers ask it:
//  1. a 200,000-character JSON document: classifying it against JSON.parse of the same
//     text (both give "JSON" / parse first, checked before timing);
//  2. a 200,000-character near miss of each recogniser: the slowest classification.
// Medians of BRAMBIX_BENCH_RUNS runs (default 9).
//   node bench/paste_ui.mjs   (after bash scripts/build.sh wasm)
// BRAMBIX_BENCH_PORT moves the two ports (default 4317 and the next).
import { launchChromium, serveInterface } from './browser.mjs';

const port = Number(process.env.BRAMBIX_BENCH_PORT ?? 4317);
const runs = Number(process.env.BRAMBIX_BENCH_RUNS ?? 9);

const servers = await serveInterface({ previewPort: port, devPort: port + 1 });
const browser = await launchChromium();
try {
  const page = await browser.newPage();
  await page.goto(`http://127.0.0.1:${port + 1}/`);
  const report = await page.evaluate(async (runs) => {
    const { detectPasteSuggestions } = await import('/shell/pasteSuggestions/detectPasteSuggestions.ts');
    const { loadCoreChecks } = await import('/shell/pasteSuggestions/coreChecks.ts');
    const { KNOWN_TOOL_IDS } = await import('/shell/pasteSuggestions/knownTools.ts');
    const { catalog } = await import('/shell/catalog/catalog.ts');
    const checks = await loadCoreChecks();
    // Every tool counts as known, so that no recogniser is skipped for a missing view.
    const allIds = new Set(catalog.map((tool) => tool.id));
    const median = (times) => times.sort((a, b) => a - b)[Math.floor(times.length / 2)];
    const time = (run) => {
      const times = [];
      for (let i = 0; i < runs; i++) {
        const started = performance.now();
        run();
        times.push(performance.now() - started);
      }
      return median(times);
    };
    const fill = (head, unit, tail = '') => {
      const room = 200_000 - head.length - tail.length;
      return head + unit.repeat(Math.ceil(room / unit.length)).slice(0, room) + tail;
    };

    // About 200,000 characters of records; the second form names "entries" and "$schema",
    // so that the document is walked for a HAR export and a schema too.
    const records = [];
    for (let i = 0; records.join(',').length < 199_800; i++) records.push(JSON.stringify({ id: i, name: `item ${i}`, ok: i % 2 === 0, tags: ['a', 'b'] }));
    const documents = {
      records: `[${records.join(',')}]`,
      'records naming "entries"': `{"$schema": "x", "entries": {}, "r": [${records.slice(1).join(',')}]}`,
    };
    const jsonTimes = {};
    for (const [name, document] of Object.entries(documents)) {
      const first = detectPasteSuggestions(document, KNOWN_TOOL_IDS, checks)[0];
      if (first?.toolId !== 'json-viewer') throw new Error(`The JSON document was read as ${first?.toolId}`);
      jsonTimes[name] = { length: document.length, parse: time(() => JSON.parse(document)), classify: time(() => detectPasteSuggestions(document, KNOWN_TOOL_IDS, checks)) };
    }

    const misses = {
      jwt: fill('eyJhbGciOiJIUzI1NiJ9.', 'a', '.x.y'),
      pem: fill('', '-----BEGIN CERTIFICATX'),
      'ssh key': fill('ssh-rsa AAAA', 'A', '!'),
      curl: fill('curl', 'x'),
      'mail headers': fill('1 x\n', 'Receivedx: x\n'),
      'strict and lenient JSON': fill('{', '"a": [1, 2, {"b": null}], ', '"c":'),
      'data literal': fill('(', "{'a': True}, ", ')]'),
      'unix timestamp': fill('', '1', 'x'),
      cron: fill('* * * * ', 'A', 'AX'),
      color: fill('rgb(', '1'),
      'number literal': fill('0x', 'f', 'g'),
      address: fill('::', '1', '/'),
      'IPv4 netmask': fill('10.0.0.0', ' ', '255.0.0.0.0'),
      chmod: fill('chmod ', '--a ', 'x'),
      'file mode': fill('drwxr-xr-x', 'x'),
      url: fill('http://', 'a', ' b'),
      'php serialized': fill('', 'a', '|x'),
      'php array': fill('<?php $a = array(', "'a', "),
      sql: fill('SELECT ', 'x ', 'y'),
      markup: fill('<divx', 'x'),
      'percent-encoded': fill('', '%zz'),
      base64: fill('', 'QUJD', '!'),
      'compressed data': fill('', 'A\n', '!'),
      toon: fill('', 'a[3]: x,y\n', 'z'),
      yaml: fill('key: v\n', 'k: v\n', 'no colon'),
      'yaml key run': fill('key: v\n', ' a', 'b'),
      toml: fill('[t]\n', 'k\n'),
      dotenv: fill('', 'A=1\n', 'a=1'),
    };
    const missTimes = {};
    for (const [name, text] of Object.entries(misses)) {
      if (text.length !== 200_000) throw new Error(`${name} is ${text.length} characters`);
      missTimes[name] = time(() => detectPasteSuggestions(text, allIds, checks));
    }
    return { jsonTimes, missTimes };
  }, runs);

  const worst = Object.entries(report.missTimes).sort((a, b) => b[1] - a[1]);
  console.log(`JSON documents (median of ${runs}): JSON.parse, detectPasteSuggestions, ratio`);
  for (const [name, { length, parse, classify }] of Object.entries(report.jsonTimes)) {
    console.log(`  ${`${name} (${length} chars)`.padEnd(44)} ${parse.toFixed(2)} ms  ${classify.toFixed(2)} ms  ${(classify / parse).toFixed(2)}x`);
  }
  console.log('200,000-character near misses, slowest first (median ms):');
  for (const [name, ms] of worst) console.log(`  ${name.padEnd(26)} ${ms.toFixed(2)}`);
} finally {
  await browser.close();
  await servers.close();
}
