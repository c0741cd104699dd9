import { describe, expect, it } from 'vitest';
import { parseUrl, queryParameters, rebuildUrl, type ParsedUrl } from './parsedUrl';
import { decodeUrlText, encodeUrlText, INVALID_PERCENT, UNPAIRED_SURROGATE } from './urlCodec';

describe('encode and decode', () => {
  it.each([
    ['Hello World! @#$', 'component', false, 'Hello%20World!%20%40%23%24'],
    ['Hello World! @#$', 'component', true, 'Hello+World!+%40%23%24'],
    ['Hello World! @#$', 'full', true, 'Hello%20World!%20@#$'], // Spaces as + is for components only
  ] as const)('encodes %j (%s, plus %s)', (text, scope, plus, expected) => {
    expect(encodeUrlText(text, scope, plus)).toEqual({ ok: true, text: expected });
  });

  it.each([
    ['a+b', 'component', false, 'a+b'],
    ['a+b', 'component', true, 'a b'],
    ['%2F%20', 'full', false, '%2F '],
  ] as const)('decodes %j (%s, plus %s)', (text, scope, plus, expected) => {
    expect(decodeUrlText(text, scope, plus)).toEqual({ ok: true, text: expected });
  });

  it('reports bad escapes and lone surrogates with the tool messages', () => {
    expect(decodeUrlText('%E0%A4%A', 'component', false)).toEqual({ ok: false, message: INVALID_PERCENT });
    expect(decodeUrlText('100%', 'full', false)).toEqual({ ok: false, message: INVALID_PERCENT });
    expect(encodeUrlText('a\uD800', 'component', false)).toEqual({ ok: false, message: UNPAIRED_SURROGATE });
  });
});

describe('parse and rebuild', () => {
  const parsed = (text: string): ParsedUrl => {
    const result = parseUrl(text);
    if (!result.ok) throw new Error(result.message);
    return result.url;
  };

  it('splits the parts and the query, decoding names and values', () => {
    const url = parsed(' https://us%20er:p%40ss@example.com:8080/a/b?tag=a+b&tag=b&flag&&bad=%E0#frag ');
    expect(url).toMatchObject({ protocol: 'https', username: 'us er', password: 'p@ss', hostname: 'example.com', port: '8080', pathname: '/a/b', hash: 'frag' });
    expect(url.params).toEqual([
      { key: 'tag', value: 'a b' },
      { key: 'tag', value: 'b' },
      { key: 'flag', value: '' },
      { key: 'bad', value: '%E0' }, // does not decode: kept as it is
    ]);
    expect(rebuildUrl(url)).toBe('https://us%20er:p%40ss@example.com:8080/a/b?tag=a%20b&tag=b&flag=&bad=%25E0#frag');
  });

  it('drops parameters without a name, brackets IPv6 hosts and keeps hostless URLs', () => {
    const url = parsed('http://[::1]:3000/x?a=1&b=2');
    expect(url.hostname).toBe('[::1]');
    expect(rebuildUrl({ ...url, params: [{ key: '', value: '1' }, { key: 'b', value: '2' }] })).toBe('http://[::1]:3000/x?b=2');
    expect(rebuildUrl({ ...url, hostname: '::1' })).toBe('http://[::1]:3000/x?a=1&b=2');
    expect(rebuildUrl(parsed('mailto:someone@example.com'))).toBe('mailto:someone@example.com');
    expect(queryParameters('?=v')).toEqual([{ key: '', value: 'v' }]);
  });

  it('refuses text without a protocol', () => {
    expect(parseUrl('example.com/path')).toEqual({ ok: false, message: 'Invalid URL. Include a protocol, for example https://example.com/path.' });
  });
});
