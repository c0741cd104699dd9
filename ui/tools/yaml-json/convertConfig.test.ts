import * as toon from '@toon-format/toon';
import * as toml from 'smol-toml';
import { beforeAll, describe, expect, it } from 'vitest';
import { loadNodeCore } from '../../lib/core/nodeTestCore';
import { configCore } from './configCore';
import { convertConfig, firstNullPath, jsonReadFailure, toonIndentSize, type ConfigCoreCalls, type ConvertRequest } from './convertConfig';
import { formatsAfterDetection, pickFormats, type FormatId } from './formats';
import { savedPercent, tokenLineText } from './tokenLine';

// The conversions over the real core module (bash scripts/build.sh wasm).
let core: ConfigCoreCalls;
beforeAll(async () => {
  core = configCore(await loadNodeCore());
});

const libraries = { toml, toon };
const convert = (text: string, source: FormatId, target: FormatId, options: Partial<ConvertRequest> = {}) =>
  convertConfig({ text, source, target, indent: 2, separator: '__', delimiter: ',', ...options }, libraries, core);

const outputOf = (...args: Parameters<typeof convert>) => {
  const result = convert(...args);
  if (!result.ok) throw new Error(`unexpected failure: ${result.message}`);
  return result;
};

const messageOf = (...args: Parameters<typeof convert>) => {
  const result = convert(...args);
  if (result.ok) throw new Error(`unexpected output: ${result.output}`);
  return result;
};

describe('reading and writing', () => {
  it.each<[string, FormatId, FormatId, string]>([
    ['a: 1', 'yaml', 'json', '{\n  "a": 1\n}'],
    ['---', 'yaml', 'json', 'null'],
    ['# only a comment', 'yaml', 'yaml', 'null\n'],
    ['a: 1\n---\nb: 2', 'yaml', 'yaml', 'a: 1\n---\nb: 2\n'],
    ['a: 1\n---\n---\nb: 2', 'yaml', 'json', '[\n  {\n    "a": 1\n  },\n  {\n    "b": 2\n  }\n]'],
    ['PORT=3000', 'env', 'yaml', 'PORT: "3000"\n'],
    ['{"database":{"maxPool":10}}', 'json', 'env', 'DATABASE__MAX_POOL=10\n'],
    ['{"a b":"x y"}', 'json', 'env', "A_B='x y'\n"],
    ['servers[0]=x', 'properties', 'json', '{\n  "servers": [\n    "x"\n  ]\n}'],
    ['[a]\nb = 1979-05-27', 'toml', 'json', '{\n  "a": {\n    "b": "1979-05-27"\n  }\n}'],
    ['[a]\nb = 1979-05-27', 'toml', 'toml', '[a]\nb = 1979-05-27\n'],
    ['{"when":"x","n":[1,2]}', 'json', 'toml', 'when = "x"\nn = [ 1, 2 ]\n'],
    ['{"x":{"y":Infinity}}'.replace('Infinity', '1e400'), 'json', 'properties', 'x.y=Infinity\n'],
    ['users:\n  - id: 1\n    name: A\n  - id: 2\n    name: B', 'yaml', 'toon', 'users[2]{id,name}:\n  1,A\n  2,B\n'],
    ['users[2|]{id|name}:\n    1|A\n    2|B', 'toon', 'json', '{\n  "users": [\n    {\n      "id": 1,\n      "name": "A"\n    },\n    {\n      "id": 2,\n      "name": "B"\n    }\n  ]\n}'],
  ])('%j from %s to %s', (text, source, target, expected) => {
    expect(outputOf(text, source, target).output).toBe(expected);
  });

  it('writes with the chosen indent, nesting separator and TOON delimiter', () => {
    expect(outputOf('{"a":{"b":1}}', 'json', 'yaml', { indent: 4 }).output).toBe('a:\n    b: 1\n');
    expect(outputOf('{"database":{"maxPool":10}}', 'json', 'env', { separator: '_' }).output).toBe('DATABASE_MAX_POOL=10\n');
    expect(outputOf('{"t":[1,2]}', 'json', 'toon', { delimiter: '\t' }).output).toBe('t[2\t]: 1\t2\n');
  });

  it('counts documents and gives the texts whose tokens are compared', () => {
    const two = outputOf('a: 1\n---\nb: 2', 'yaml', 'toon');
    expect(two.documents).toBe(2);
    expect(two.tokenTexts).toEqual({ toon: '[2]:\n  - a: 1\n  - b: 2', minified: '[{"a":1},{"b":2}]', pretty: '[\n  {\n    "a": 1\n  },\n  {\n    "b": 2\n  }\n]' });
    expect(outputOf('a: 1', 'yaml', 'json').tokenTexts).toBeNull();
    expect(outputOf('a: 1\n\n', 'toon', 'json').tokenTexts?.toon).toBe('a: 1');
  });
});

describe('failures', () => {
  it.each<[string, FormatId, FormatId, string, number?, number?]>([
    ['a: 1\n---\nb: 2', 'yaml', 'toml', 'TOML needs one YAML document. This input has 2.'],
    ['[1,2]', 'json', 'env', '.env needs an object at the top level. The input is an array.'],
    ['null', 'json', 'properties', '.properties needs an object at the top level. The input is empty.'],
    ['"x"', 'json', 'toml', 'TOML needs an object at the top level. The input is a single value.'],
    ['{"a":null}', 'json', 'toml', 'TOML has no null value. Remove or replace "a".'],
    ['{"a":{"b":[1,{"c":null}]}}', 'yaml', 'toml', 'TOML has no null value. Remove or replace "a.b[1].c".'],
    ['{"a":{"b":1},"a_b":2}', 'json', 'env', '"a.b" and "a_b" both become A_B. Rename one of them.'],
    ['a=1\na.b=2', 'properties', 'json', 'Key "a.b" conflicts with "a". A key cannot hold both a value and nested keys.'],
    ['A="x" y', 'env', 'json', 'Unexpected text after the closing quote of A.', 1, 6],
    ['a: [1\nb: 2', 'yaml', 'json', 'Flow sequence in block collection must be sufficiently indented and end with a ]', 2, 1],
    ['a = ', 'toml', 'json', 'Invalid TOML document: invalid value', 1, 5],
    ['a[2]: 1\n  b: [', 'toon', 'json', 'Expected 2 inline-form values, but got 1', 1, 1],
  ])('%j from %s to %s', (text, source, target, message, line, column) => {
    const failure = messageOf(text, source, target, { separator: '_' });
    expect(failure.message).toBe(message);
    if (line !== undefined) expect([failure.line, failure.column]).toEqual([line, column]);
  });

  it('stops a YAML alias bomb', () => {
    const lines = ['a: &a [x, x, x, x, x, x, x, x, x, x]'];
    for (let i = 1; i < 6; i++) lines.push(`${String.fromCharCode(97 + i)}: &${String.fromCharCode(97 + i)} [${Array(10).fill(`*${String.fromCharCode(96 + i)}`).join(', ')}]`);
    expect(convert(lines.join('\n'), 'yaml', 'json')).toMatchObject({ ok: false, message: 'The YAML uses more than 1000 aliases.' });
  });

  it('expands 1000 YAML aliases and refuses 1001', () => {
    const uses = (count: number) => `a: &x 1\nb:\n${'  - *x\n'.repeat(count)}`;
    const thousand = convert(uses(1000), 'yaml', 'json');
    expect(thousand.ok && JSON.parse(thousand.output).b).toHaveLength(1000);
    expect(convert(uses(1001), 'yaml', 'json')).toEqual({ ok: false, message: 'The YAML uses more than 1000 aliases.' });
  });

  it('words JSON errors without the engine position and places them from it', () => {
    expect(jsonReadFailure('{\n  "a" 1}', "Expected ':' after property name in JSON at position 8 (line 2 column 7)")).toEqual({
      ok: false,
      message: "Invalid JSON. Expected ':' after property name",
      line: 2,
      column: 7,
    });
    expect(jsonReadFailure('[\n1,]', 'Unexpected token ] in JSON at position 4')).toMatchObject({ line: 2, column: 3 });
    expect(jsonReadFailure('{', "JSON Parse error: Expected '}'")).toEqual({ ok: false, message: "Invalid JSON. JSON Parse error: Expected '}'" });
    // WebKit's messages carry no position: the core's strict reader places them.
    expect(core.jsonErrorPosition('{\n  "a" 1}')).toEqual({ line: 2, column: 7 });
    expect(core.jsonErrorPosition('{"a": 1}')).toBeNull();
    const real = messageOf('{"a" 1}', 'json', 'yaml');
    expect(real.message.startsWith('Invalid JSON. ')).toBe(true);
    expect(real.message).not.toMatch(/position/);
  });
});

describe('rules', () => {
  it('picks TOON indentation from the input', () => {
    expect(toonIndentSize('a:\n    b: 1\n        c: 2')).toBe(4);
    expect(toonIndentSize('a:\n    b: 1\n  c: 2')).toBe(2);
    expect(toonIndentSize('a: 1')).toBe(2);
  });

  it('finds the first null depth first in key order', () => {
    expect(firstNullPath({ a: [1, { b: null }], c: null })).toBe('a[1].b');
    expect(firstNullPath({ a: 1 })).toBeNull();
  });

  it('swaps formats that would clash', () => {
    expect(pickFormats({ source: 'yaml', target: 'json' }, 'source', 'json')).toEqual({ source: 'json', target: 'yaml' });
    expect(pickFormats({ source: 'yaml', target: 'json' }, 'target', 'yaml')).toEqual({ source: 'json', target: 'yaml' });
    expect(pickFormats({ source: 'yaml', target: 'json' }, 'target', 'toml')).toEqual({ source: 'yaml', target: 'toml' });
    expect(formatsAfterDetection('json', 'json')).toEqual({ source: 'json', target: 'yaml' });
    expect(formatsAfterDetection('toml', 'toml')).toEqual({ source: 'toml', target: 'json' });
    expect(formatsAfterDetection('env', 'yaml')).toEqual({ source: 'env', target: 'yaml' });
  });

  it('writes the token line with separators and the sign of the saving', () => {
    expect(tokenLineText({ toon: 1200, minified: 2000, pretty: 3500 })).toBe(
      'o200k tokens: TOON 1,200, JSON 2,000 minified, 3,500 pretty. TOON saves 40% against minified JSON.',
    );
    expect(tokenLineText({ toon: 11, minified: 10, pretty: 14 })).toBe(
      'o200k tokens: TOON 11, JSON 10 minified, 14 pretty. TOON uses 10% more than minified JSON.',
    );
    expect(savedPercent({ toon: 2, minified: 3, pretty: 4 })).toBe(33.3);
    expect(savedPercent({ toon: 2, minified: 0, pretty: 0 })).toBe(0);
  });
});
