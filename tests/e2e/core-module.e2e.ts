import { readFileSync } from 'node:fs';
import { resolve } from 'node:path';
import { expect, test } from '@playwright/test';

// The WebAssembly build of the core, checked in the browser against the tables a
// JavaScript engine wrote, and against the browser's own engine where it has the
// routine. The module is imported from source through the development server.
const root = resolve(import.meta.dirname, '../..');
const table = (name: string) => JSON.parse(readFileSync(resolve(root, 'core/lib/tests/tables', name), 'utf8'));

test('the core in WebAssembly agrees with the engine tables', async ({ page }) => {
  await page.goto('/');
  const tables = {
    numbers: table('number_to_text.json'),
    toFixed: table('to_fixed.json'),
    rounds: table('math_round.json'),
    quotes: table('json_quote.json'),
    trims: table('whitespace.json').trim,
    sizes: table('byte_size.json'),
  };
  const mismatches = await page.evaluate(async ({ root, tables }) => {
    const { loadCore } = await import(`/@fs${root}/ui/lib/core/loadCore.ts`);
    const core = await loadCore();
    const fromBits = (hex: string) => new Float64Array(new BigUint64Array([BigInt(hex)]).buffer)[0];
    const text = (units: number[]) => String.fromCharCode(...units);
    const found: string[] = [];
    const check = (what: string, got: unknown, want: unknown) => {
      if (!Object.is(got, want)) found.push(`${what}: got ${JSON.stringify(got)}, want ${JSON.stringify(want)}`);
    };
    for (const [bits, want] of tables.numbers) {
      const value = fromBits(bits);
      check(`String(${bits})`, core.callText('libNumberToText', value).value, want);
      check(`String(${bits}) in this engine`, String(value), want);
    }
    for (const [bits, digits, want] of tables.toFixed) {
      check(`toFixed(${bits}, ${digits})`, core.callText('libToFixed', fromBits(bits), digits).value, want);
    }
    for (const [bits, want] of tables.rounds) check(`round(${bits})`, core.callNumber('libMathRound', fromBits(bits)), fromBits(want));
    for (const [input, want] of tables.quotes) check(`quote ${input}`, core.callText('libQuoteJsonString', text(input)).value, text(want));
    for (const [input, want] of tables.trims) check(`trim ${input}`, core.callText('libTrimJs', text(input)).value, text(want));
    for (const [bits, want] of tables.sizes) check(`size ${bits}`, core.callText('libFormatByteSize', fromBits(bits)).value, want);
    return found.slice(0, 20);
  }, { root, tables });
  expect(mismatches).toEqual([]);
});

test('a lone surrogate and the character after it cross both ways, in the page and in a worker', async ({ page }) => {
  await page.goto('/');
  const results = await page.evaluate(async (root) => {
    const { loadCore } = await import(`/@fs${root}/ui/lib/core/loadCore.ts`);
    const { CoreWorker } = await import(`/@fs${root}/ui/lib/core/coreWorkerClient.ts`);
    const core = await loadCore();
    const worker = new CoreWorker();
    const inputs = [' A\uD800B ', '\u3000\uDC00z\u00a0', 'x\uD83D', '\uD83D\uDE00\uD800'];
    const out = [];
    for (const input of inputs) {
      out.push({
        want: input.trim(),
        page: core.callText('libTrimJs', input).value,
        worker: (await worker.call('libTrimJs', [input])).value,
        quoted: core.callText('libQuoteJsonString', input).value === JSON.stringify(input),
      });
    }
    worker.terminate();
    return out;
  }, root);
  for (const result of results) {
    expect(result.page).toBe(result.want);
    expect(result.worker).toBe(result.want);
    expect(result.quoted).toBe(true);
  }
});
