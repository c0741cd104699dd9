import { describe, expect, it, vi } from 'vitest';
import { convert, type Mode } from './conversions';

const parsed = (mode: Mode, input: string) => {
  const result = convert(mode, input);
  if (!result.ok) throw new Error(result.message);
  return JSON.parse(result.output) as unknown;
};

describe('form data', () => {
  it.each([
    ['values stay strings, "+" is a space', 'name=John&age=30&city=New+York', { name: 'John', age: '30', city: 'New York' }],
    ['a repeated name keeps its last value', 'a=1&a=2', { a: '2' }],
    ['percent escapes as UTF-8', '?x=%E2%9C%93', { x: '✓' }],
    ['bad escapes are kept', 'a=%zz&b=100%', { a: '%zz', b: '100%' }],
    ['invalid UTF-8 becomes U+FFFD', 'a=%FF', { a: '\ufffd' }],
    ['no "=" is an empty value; empty pieces are skipped', 'flag&&=x&b=1=2', { flag: '', '': 'x', b: '1=2' }],
    ['an escaped name', 'a%20b=c%26d', { 'a b': 'c&d' }],
    ['a name like __proto__ is a member', '__proto__=x', { ['__proto__']: 'x' }],
  ])('%s', (_name, input, expected) => {
    expect(parsed('url', input)).toEqual(expected);
    expect(parsed('query', input)).toEqual(expected);
  });

  it('keeps a repeated name at its first place and puts index-like names first', () => {
    const result = convert('url', 'b=1&z=2&b=3&10=x&2=y&-1=z&01=w');
    expect(result).toEqual({ ok: true, output: '{\n  "2": "y",\n  "10": "x",\n  "b": "3",\n  "z": "2",\n  "-1": "z",\n  "01": "w"\n}' });
  });

  it('drops one leading "?" in URL Encoded and two in Query String', () => {
    expect(parsed('url', '??a=1')).toEqual({ '?a': '1' });
    expect(parsed('query', '??a=1')).toEqual({ a: '1' });
    expect(parsed('query', '???a=1')).toEqual({ '?a': '1' });
  });
});

describe('JSON', () => {
  it.each([
    ['format', '{"a":[1,{"b":null}],"c":"x"}', '{\n  "a": [\n    1,\n    {\n      "b": null\n    }\n  ],\n  "c": "x"\n}'],
    ['minify', ' { "a" : [ 1 , 2 ] ,\n "b" : { } } ', '{"a":[1,2],"b":{}}'],
    ['minify', '[1.0, 1e2, -0, 1E-7, 0.1]', '[1,100,0,1e-7,0.1]'],
    ['minify', '{"b":1,"2":2,"a":3,"1":4}', '{"1":4,"2":2,"b":1,"a":3}'],
    ['minify', '"\\u00e9\\ud800"', '"é\\ud800"'],
  ] as const)('%s %s', (mode, input, output) => {
    expect(convert(mode, input)).toEqual({ ok: true, output });
  });

  it.each(['{a:1}', "{'a':1}", '[1,]', '01', 'NaN', '{"a":1} x'])('rejects %s', (input) => {
    vi.spyOn(console, 'error').mockImplementation(() => {});
    expect(convert('format', input)).toEqual({ ok: false, message: 'Invalid JSON' });
    expect(convert('minify', input)).toEqual({ ok: false, message: 'Invalid JSON' });
  });
});

it.each([
  ['format', 'Please enter JSON to format'],
  ['minify', 'Please enter JSON to minify'],
  ['url', 'Please enter URL-encoded data'],
  ['query', 'Please enter a query string'],
] as const)('blank input in %s', (mode, message) => {
  expect(convert(mode, '')).toEqual({ ok: false, message });
  expect(convert(mode, ' \n\t')).toEqual({ ok: false, message });
});
