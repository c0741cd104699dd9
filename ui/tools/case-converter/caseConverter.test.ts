import { describe, expect, it } from 'vitest';
import { slugLines, slugOf, maxLengthOf } from './slug';
import { contentLines, convertLines, STYLES, type Style } from './styles';
import { splitWords } from './words';

const all = (line: string, keep = false) =>
  Object.fromEntries(STYLES.map((style) => [style, convertLines(line, style, keep)])) as Record<Style, string>;

describe('words', () => {
  it.each([
    ['HTTPServerID', ['HTTP', 'Server', 'ID']],
    ['userIDs', ['user', 'IDs']],
    ['URLsList', ['URLs', 'List']],
    ['XMLHttpRequest', ['XML', 'Http', 'Request']],
    ['base64Encode', ['base64', 'Encode']],
    ['2ndPlace v2', ['2nd', 'Place', 'v2']],
    ['user_name--ID.x', ['user', 'name', 'ID', 'x']],
    ['東京タワー2 ǅemal', ['東京タワー2', 'ǅ', 'emal']],
  ])('%s', (line, words) => {
    expect(splitWords(line, false).map((word) => word.original)).toEqual(words);
  });
});

describe('styles', () => {
  it('builds every style, with and without acronyms kept', () => {
    expect(all('HTTPServerID')).toMatchObject({
      camelCase: 'httpServerId',
      PascalCase: 'HttpServerId',
      snake_case: 'http_server_id',
      UPPER_SNAKE_CASE: 'HTTP_SERVER_ID',
      'kebab-case': 'http-server-id',
      'Train-Case': 'Http-Server-Id',
      'dot.case': 'http.server.id',
      'Title Case': 'Http Server Id',
      'Sentence case': 'Http server id',
    });
    expect(all('HTTPServerID', true)).toMatchObject({
      camelCase: 'httpServerID',
      PascalCase: 'HTTPServerID',
      'Train-Case': 'HTTP-Server-ID',
      'Title Case': 'HTTP Server ID',
      'Sentence case': 'HTTP server ID',
    });
  });

  it('handles plurals, digits and lines in capitals', () => {
    expect(convertLines('userIDs', 'snake_case', false)).toBe('user_ids');
    expect(convertLines('userIDs', 'PascalCase', true)).toBe('UserIDs');
    expect(convertLines('base64Encode', 'snake_case', false)).toBe('base64_encode');
    expect(convertLines('user_ID', 'PascalCase', true)).toBe('UserID');
    expect(convertLines('USER_ID', 'PascalCase', true)).toBe('UserId');
    expect(convertLines('Hello, World!', 'lowercase', false)).toBe('hello, world!');
    expect(convertLines('straße', 'UPPERCASE', false)).toBe('STRASSE'); // the engine's full case mapping
  });

  it('converts each line and keeps blank ones', () => {
    expect(convertLines('  fooBar \n\r\nbaz_qux', 'kebab-case', false)).toBe('foo-bar\n\nbaz-qux');
    expect(contentLines('a\n \nb')).toBe(2);
  });
});

describe('slug', () => {
  const options = { separator: '-', keepCase: false, maxLength: 0 } as const;
  it.each([
    ['Crème Brûlée', 'creme-brulee'],
    ['Straße', 'strasse'],
    ['Ærø Łódź', 'aero-lodz'],
    ["Don't ‘stop’ 東京 now", 'dont-stop-now'],
    ['ﬁ ①', 'fi-1'], // compatibility forms decompose
  ])('%s gives %s', (line, slug) => {
    expect(slugOf(line, options)).toBe(slug);
  });

  it('keeps case with the underscore and cuts at a word boundary', () => {
    expect(slugOf('Hello World', { separator: '_', keepCase: true, maxLength: 0 })).toBe('Hello_World');
    expect(slugOf('hello wonderful world', { ...options, maxLength: 10 })).toBe('hello');
    expect(slugOf('extraordinarily', { ...options, maxLength: 10 })).toBe('extraordin');
    expect(slugOf('ab cd ef', { ...options, maxLength: 5 })).toBe('ab-cd');
    expect(slugLines('a b\n\nc', options)).toBe('a-b\n\nc');
    expect([maxLengthOf(''), maxLengthOf('10.9'), maxLengthOf('-3'), maxLengthOf('x')]).toEqual([0, 10, 0, 0]);
  });
});
