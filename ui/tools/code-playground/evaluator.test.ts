import { describe, expect, it } from 'vitest';
import { outputText } from './CodePlayground';
import { SHOWN_LINES } from './consoleLines';
import { evaluatorSource, formatValue } from './evaluator';
import { runnerDocument, RUNNER_POLICY } from './runSnippet';

describe('formatValue', () => {
  const cyclic: Record<string, unknown> = {};
  cyclic.self = cyclic;
  it.each<[unknown, string]>([
    [1, '1'],
    ['text', 'text'],
    [undefined, 'undefined'],
    [null, 'null'],
    [{ a: 1 }, '{\n  "a": 1\n}'],
    [[1, [2]], '[\n  1,\n  [\n    2\n  ]\n]'],
    [cyclic, '[object Object]'],
    [{ n: 1n }, '[object Object]'],
  ])('%s', (value, text) => {
    expect(formatValue(value)).toBe(text);
  });

  it('writes an error with its name and message, whatever its stack holds', () => {
    const full = new TypeError('bad');
    full.stack = 'TypeError: bad\n    at f (x.js:1:1)';
    const framesOnly = new RangeError('far');
    framesOnly.stack = 'f@x.js:1:1\n@x.js:2:1';
    const noStack = new Error('boom');
    noStack.stack = undefined;
    expect(formatValue(full)).toBe('TypeError: bad\n    at f (x.js:1:1)');
    expect(formatValue(framesOnly)).toBe('RangeError: far\nf@x.js:1:1\n@x.js:2:1');
    expect(formatValue(noStack)).toBe('Error: boom');
  });
});

describe('runner document', () => {
  it('carries the policy first and the evaluator as a self-contained program', () => {
    const doc = runnerDocument();
    expect(doc).toContain(`<meta http-equiv="Content-Security-Policy" content="${RUNNER_POLICY}">`);
    expect(doc.indexOf('Content-Security-Policy')).toBeLessThan(doc.indexOf('<script>'));
    expect(doc.match(/<\/script/gi)).toHaveLength(1);
    expect(() => new Function(evaluatorSource())).not.toThrow();
  });
});

describe('output text', () => {
  const run = { state: 'idle' as const, logs: [] as string[], result: undefined, error: null, overflow: false };
  const many = Array.from({ length: SHOWN_LINES + 5 }, (_, i) => `line ${i}`);
  it.each([
    [run, 'Output will appear here...'],
    [{ ...run, state: 'running' as const }, 'Running...'],
    [{ ...run, state: 'done' as const }, 'Code executed successfully'],
    [{ ...run, state: 'done' as const, result: '42' }, '42'],
    [{ ...run, state: 'done' as const, result: '42', logs: ['a', 'b'] }, 'a\nb'],
    [{ ...run, state: 'done' as const, logs: many }, many.slice(0, SHOWN_LINES).join('\n')],
  ])('%j', (state, text) => {
    expect(outputText(state)).toBe(text);
  });
});
