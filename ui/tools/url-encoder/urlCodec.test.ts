import { describe, expect, it } from 'vitest';
import { parseUrl, queryParameters, rebuildUrl, type ParsedUrl } from './parsedUrl';
import table from '../../../core/tools/url-encoder/url_codec.twin.json';
import { twinText } from '../../lib/testing/twinText';
import { decodeUrlText, encodeUrlText, type Scope } from './urlCodec';

// The command line's codec (core/tools/url-encoder) runs the same table.
describe('encode and decode', () => {
  const answer = (row: { error?: string }, value?: string) =>
    row.error === undefined ? { ok: true, text: value } : { ok: false, message: row.error };

  it.each(table.encode)('encodes $text ($scope, plus $plus)', (row) => {
    expect(encodeUrlText(twinText(row.text), row.scope as Scope, row.plus)).toEqual(answer(row, row.encoded));
  });

  it.each(table.decode)('decodes $text ($scope, plus $plus)', (row) => {
    expect(decodeUrlText(row.text, row.scope as Scope, row.plus)).toEqual(answer(row, row.decoded));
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
