import { describe, expect, it, vi } from 'vitest';
import { catalog } from '../catalog/catalog';
import { detectPasteSuggestions, type CoreChecks } from './detectPasteSuggestions';

const ALL_IDS = new Set(catalog.map((tool) => tool.id));
const base64Url = (text: string) => btoa(text).replace(/\+/g, '-').replace(/\//g, '_').replace(/=+$/, '');
const JWT = `${base64Url('{"alg":"HS256","typ":"JWT"}')}.${base64Url('{"sub":"1"}')}.c2lnbmF0dXJl`;

function checks(lenient = false, block = true): CoreChecks {
  return { readsLenientJson: vi.fn(() => lenient), acceptsBlock: vi.fn(() => block) };
}

/** "toolId: label" of each suggestion, best first. */
function names(text: string, options: { lenient?: boolean; block?: boolean; known?: ReadonlySet<string> } = {}) {
  return detectPasteSuggestions(text, options.known ?? ALL_IDS, checks(options.lenient, options.block)).map(
    (suggestion) => `${suggestion.toolId}: ${suggestion.label}`,
  );
}

describe('detectPasteSuggestions', () => {
  it.each<[string, string, string[]]>([
    ['a JWT, and nothing else', JWT, ['jwt-decoder: a JWT']],
    ['a JWT-shaped text whose header has no "alg"', `${base64Url('{"typ":"JWT"}')}.e30.x`, []],
    ['four dot parts', `${JWT}.x`, []],
    ['a certificate', '-----BEGIN CERTIFICATE-----\nMIIBszCCAVmgAwIBAgIU\n-----END CERTIFICATE-----', ['certificate-decoder: a certificate']],
    ['a CSR', '-----BEGIN CERTIFICATE REQUEST-----\nMIIB\n-----END CERTIFICATE REQUEST-----', ['certificate-decoder: a certificate']],
    ['a PEM key', 'x\n-----BEGIN RSA PRIVATE KEY-----\nMIIE\n-----END RSA PRIVATE KEY-----', ['key-generator: a key']],
    ['another PEM label', '-----BEGIN DSA PRIVATE KEY-----\nMIIE\n-----END DSA PRIVATE KEY-----', []],
    ['an SSH key with a comment', 'ssh-ed25519 AAAAC3NzaC1lZDI1NTE5AAAAIOMq user@host', ['key-generator: an SSH public key']],
    ['an ECDSA SSH key', 'ecdsa-sha2-nistp384 AAAAE2VjZHNhLXNoYTI=', ['key-generator: an SSH public key']],
    ['an SSH key of an unlisted curve', 'ecdsa-sha2-nistp192 AAAAE2VjZHNh', []],
    ['a cURL command', 'CURL\t-X POST https://example.com', ['curl-to-code: a cURL command']],
    ['a word starting with curl', 'curly', []],
    ['mail headers (also YAML-shaped)', 'Delivered-To: a@example.com\nreceived: from mx', ['email-headers: email headers', 'yaml-json: YAML']],
    ['one mail header line', 'Received: from mx', []],
    ['a UUID in capitals', '123E4567-E89B-12D3-A456-426614174000', ['uuid-generator: a UUID']],
    ['a ULID', '01ARZ3NDEKTSV4RRFFQ69G5FAV', ['uuid-generator: a ULID']],
    ['a ULID past its first digit', '81ARZ3NDEKTSV4RRFFQ69G5FAV', []],
    ['a ULID with a U', '01ARZ3NDEKTSV4RRFFQ69G5FAU', []],
    ['a colour of 3 digits', '#FFF', ['color-palette: a color']],
    ['a colour of 8 digits', '#ff00ff80', ['color-palette: a color']],
    ['5 hex digits', '#fffff', []],
    ['a colour function', 'OKLCH(0.7 0.1 200)', ['color-palette: a color']],
    ['a colour function of 4 characters', 'rgb(1,2)', []],
    ['a colour function of 41 characters', `rgb(${'1'.repeat(41)})`, []],
    ['a hex literal with separators', '-0xFF_FF', ['number-base: a number literal']],
    ['an octal literal', '0o17', ['number-base: a number literal']],
    ['a bad octal digit', '0o18', []],
    ['a leading separator', '0x_1', []],
    ['a chmod command', 'sudo chmod -R u+x,g-w ./dir', ['chmod-calculator: a chmod command']],
    ['a numeric chmod with a long option', 'chmod --recursive 0644 a.txt', ['chmod-calculator: a chmod command']],
    ['a chmod without a target', 'chmod 755', []],
    ['a file mode', 'drwxr-xr-x', ['chmod-calculator: a file mode']],
    ['a file mode with an attribute mark', '-rw-r--r--@', ['chmod-calculator: a file mode']],
    ['a file mode too long', 'drwxr-xr-xx', []],
    ['a URL (its escapes are not proposed again)', 'HTTPS://example.com/a%20b', ['url-encoder: a URL']],
    ['another scheme', 'ftp://example.com', []],
    ['percent-encoded text', 'a%2Fb%3Dc', ['url-encoder: URL-encoded text']],
    ['percent escapes among words', 'a %2F b', []],
    ['PHP serialized data', 'a:2:{i:0;s:1:"a";i:1;s:1:"b";}', ['php-tools: PHP serialized data']],
    ['a PHP object', 'O:8:"stdClass":0:{}', ['php-tools: PHP serialized data']],
    ['a PHP session', 'user|s:3:"ada";', ['php-tools: PHP serialized data']],
    ['a PHP array', "<?php\nreturn array ('a' => 1);", ['php-tools: a PHP array']],
    ['a PHP variable', "$config = ['a' => 1];", ['php-tools: a PHP array']],
    ['SQL', '  select id from users', ['code-formatter: SQL']],
    ['SQL without a second keyword', 'SELECT 1', []],
    ['SQL keywords inside words', 'SELECTED FROMAGE', []],
    ['HTML', '<!DOCTYPE html>\n<html><body></body></html>', ['code-formatter: HTML']],
    ['SVG inside HTML', '<div><svg viewBox="0 0 1 1"></svg></div>', ['svg-to-css: SVG']],
    ['a longer tag name', '<divider>', []],
    ['GZIP data', 'H4sIAAAAAAAAA8tIzcnJBwCGphA2BQAAAA==', ['compression: GZIP data']],
    ['zlib data', 'eJzLSM3JyQcABiwCFQ==', ['compression: zlib data']],
    ['wrapped GZIP data', 'H4sIAAAAAAAA\nA8tIzcnJBwCG\nphA2BQAAAA==', ['compression: GZIP data']],
    ['Base64 text', 'SGVsbG8sIHdvcmxkIQ==', ['base64: Base64']],
    ['hex digits only', 'deadbeefdeadbeefdeadbeef', []],
    ['letters only', 'abcdefghijklmnopqrstuvwx', []],
    ['Base64 of binary bytes', 'AAECAwQFBgcICQoLDA0ODw==', []],
    ['TOON with a field list', 'users[2]{id,name}:\n  1,Ada\n  2,Bob', ['yaml-json: TOON']],
    ['TOON whose count matches its pipe-separated values', 'tags[3|]: a|b|c\nmore', ['yaml-json: TOON']],
    ['a count that does not match, read as YAML', 'tags[2]: a,b,c\nname: x', ['yaml-json: YAML']],
    ['YAML', 'name: demo\nversion: 1\n  nested: x', ['yaml-json: YAML']],
    ['YAML with a list item', 'name: demo\n- x', []],
    ['TOML', '[server]\nport = 8080', ['yaml-json: TOML']],
    ['a TOML array of tables', '[[products]]\nname = "x"', ['yaml-json: TOML']],
    ['a dotenv file', 'API_KEY=abc\n# comment\n\n  export DEBUG=1', ['yaml-json: .env']],
    ['a dotenv line in lower case', 'API_KEY=abc\nlower=1', []],
  ])('%s', (_name, text, expected) => {
    expect(names(text)).toEqual(expected);
  });

  it('reads JSON documents, HAR exports and schemas in score order', () => {
    expect(names('{"a": 1}')).toEqual(['json-viewer: JSON', 'json-typescript: JSON']);
    expect(names('{ "log": {"version": "1.2", "entries": []}}')).toEqual([
      'har-viewer: a HAR file',
      'json-viewer: JSON',
      'json-typescript: JSON',
    ]);
    // "log" must come first, and "entries" must hold an array.
    expect(names('{"entries": [], "log": {}}')).toEqual(['json-viewer: JSON', 'json-typescript: JSON']);
    expect(names('{"log": {"entries": {}}}')).toEqual(['json-viewer: JSON', 'json-typescript: JSON']);
    for (const address of ['https://json-schema.org/draft/2020-12/schema', 'http://json-schema.org/draft-07/schema#']) {
      expect(names(`{"$schema": "${address}", "type": "object"}`)[0]).toBe('json-schema: a JSON Schema');
    }
    expect(names('{"$schema": "https://example.com/schema"}')).toEqual(['json-viewer: JSON', 'json-typescript: JSON']);
  });

  it('asks the lenient reader only about texts strict JSON rejects, and only while the JSON Viewer can be named', () => {
    const literal = "{'a': True}";
    expect(names(literal, { lenient: true })).toEqual(['json-viewer: a data literal']);
    expect(names(literal, { lenient: false })).toEqual([]);
    const asked = checks(true);
    detectPasteSuggestions('{"a": 1}', ALL_IDS, asked);
    detectPasteSuggestions(literal, new Set(['json-typescript']), asked);
    detectPasteSuggestions('hello', ALL_IDS, asked);
    expect(asked.readsLenientJson).not.toHaveBeenCalled();
  });

  it.each<[string, string[]]>([
    ['1700000000', ['timestamp: a Unix timestamp']],
    ['1700000000000000000', ['timestamp: a Unix timestamp']],
    ['1700000000123', ['timestamp: a Unix timestamp']],
    ['946684800', []],
    ['17000000000', []],
    ['0946684800', []],
    ['0946684801', ['timestamp: a Unix timestamp']],
    ['4102444799', ['timestamp: a Unix timestamp']],
    ['4102444800', []],
  ])('timestamp %s', (text, expected) => {
    expect(names(text)).toEqual(expected);
  });

  it.each<[string, boolean]>([
    ['*/5 * * * * /usr/local/bin/job', true],
    ['1 2 3 4 5', false],
    ['* * * *', false],
    ['@daily', true],
    ['@DAILY /bin/run', true],
    ['@dailyish', false],
    ['0 15 10 ? * MON-FRI', true],
    ['0 0 L * *', true],
    ['0 0 1W,15W * *', true],
    ['0 0 * * 5#3', true],
    ['0 0 * * JAN,FEB#3 2030', true],
    ['* * * * * * * *', true],
    ['0 0 * * * run --now', true],
    ['0 0 * * 1-', false],
    ['0 0 * * ,1', false],
    ['0 0 * * X', false],
    ['* * * * 1?', false],
  ])('cron %s', (text, fires) => {
    expect(names(text)).toEqual(fires ? ['cron-calculator: a cron expression'] : []);
  });

  it('reads a long run of letters in a cron field in linear time', () => {
    const started = performance.now();
    // Names of three letters cannot make up 100,001 letters.
    expect(names(`* * * * ${'A'.repeat(100_001)}`)).toEqual([]);
    expect(names(`* * * * ${'A'.repeat(99_999)}`)).toEqual(['cron-calculator: a cron expression']);
    expect(performance.now() - started).toBeLessThan(1000);
  });

  it.each<[string, string[]]>([
    ['10.0.0.0/8', ['ip-cidr: a CIDR block']],
    ['10.0.0.1', []],
    ['2001:db8::1', ['ip-cidr: an IPv6 address']],
    ['2001:db8::/32', ['ip-cidr: a CIDR block']],
    ['1:2:3:4:5:6:7:8', ['ip-cidr: an IPv6 address']],
    ['1:2:3:4:5:6:7', []],
    ['192.168.1.0 255.255.255.0', ['ip-cidr: an IPv4 address and netmask']],
    ['192.168.1.0 0.0.0.255', []],
  ])('address %s', (text, expected) => {
    expect(names(text)).toEqual(expected);
  });

  it('proposes an address only when the block reader accepts it', () => {
    expect(names('999.0.0.0/8', { block: false })).toEqual([]);
    const asked = checks();
    detectPasteSuggestions('10.0.0.1', ALL_IDS, asked);
    detectPasteSuggestions('10.0.0.0/8', new Set(['json-viewer']), asked);
    expect(asked.acceptsBlock).not.toHaveBeenCalled();
  });

  it('proposes only known tools, each once, by its first proposal', () => {
    expect(names('{"a": 1}', { known: new Set(['json-typescript']) })).toEqual(['json-typescript: JSON']);
    expect(names(JWT, { known: new Set(['base64']) })).toEqual([]);
    // The UUID rule names the tool first, so the ULID reading of the same tool is never taken;
    // and TOON hides the YAML reading of the same text.
    expect(names('users[1]: ada\nname: x')).toEqual(['yaml-json: TOON']);
  });

  it('ranks by score, keeps table order on ties, and keeps three', () => {
    // A data literal (70, rule 7) and a PHP array (70, rule 19) tie.
    expect(names("['a' => 1]", { lenient: true })).toEqual(['json-viewer: a data literal', 'php-tools: a PHP array']);
    // PHP serialized data (85) comes later in the table than the data literal (70).
    expect(names('[a|s:1:"b";]', { lenient: true })).toEqual(['php-tools: PHP serialized data', 'json-viewer: a data literal']);
    const everything = '{"log": {"entries": []}, "$schema": "https://json-schema.org/draft-07/schema#"}';
    expect(names(everything)).toEqual(['har-viewer: a HAR file', 'json-schema: a JSON Schema', 'json-viewer: JSON']);
  });

  it('classifies trimmed text of up to 200,000 characters', () => {
    const atLimit = `[${'1,'.repeat(99_998)}11]`;
    expect(atLimit).toHaveLength(200_000);
    expect(names(`  ${atLimit}\n`)).toEqual(['json-viewer: JSON', 'json-typescript: JSON']);
    expect(names(`[${'1,'.repeat(99_998)}111]`)).toEqual([]);
    expect(names(' \n\t ')).toEqual([]);
  });
});
