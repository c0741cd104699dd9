import { beforeAll, describe, expect, it } from 'vitest';
import { utf8 } from '../../lib/core/coreModule';
import type { Core } from '../../lib/core/loadCore';
import { loadNodeCore } from '../../lib/core/nodeTestCore';
import { requestBody, responseBody, responseCopyText } from './harBodies';
import { shellQuote, toCurl } from './harCurl';
import { filterRows, sortRows } from './harFilter';
import { SAMPLE_CURL_PARTS, SAMPLE_HAR } from './harFixture';
import { formatDuration, summaryLine } from './harFormat';
import { parseHar } from './harModel';
import { BODY_REMOVED, MARKER, isSensitiveHeader, sanitizedName, sanitizeHar, sanitizeUrl } from './harSanitize';

const parsed = () => {
  const result = parseHar(JSON.stringify(SAMPLE_HAR));
  if (!result.ok) throw new Error(result.message);
  return result;
};

const decode = (text: string) => ({ ok: true as const, value: new Uint8Array(Buffer.from(text, 'base64')) });

describe('parseHar', () => {
  it.each([
    ['  ', 'The input is empty. Open a .har file or paste HAR JSON.'],
    ['[1]', 'The JSON is not a HAR file. A HAR file is an object with a log property.'],
    ['{"log": 1}', 'The JSON is not a HAR file. The log object is missing.'],
    ['\uFEFF{"log": {}}', 'The JSON is not a HAR file. The log.entries array is missing.'],
  ])('refuses %j', (text, message) => {
    expect(parseHar(text)).toEqual({ ok: false, message });
  });

  it('reports the parser message for invalid JSON', () => {
    const result = parseHar('{"log":');
    expect(result.ok).toBe(false);
    expect(!result.ok && result.message.startsWith('The input is not valid JSON. ')).toBe(true);
  });

  it('makes one row per entry with an object request, by the row rules', () => {
    const { rows, summary } = parsed();
    expect(rows.map((row) => row.index)).toEqual([0, 1, 2, 3]);
    const [post, failed, image, head] = rows;
    expect(post).toMatchObject({ method: 'POST', host: 'api.example.com', path: '/v1/items?access_token=tok123&page=2' });
    expect(post).toMatchObject({ statusClass: '2xx', mimeType: 'application/json', type: 'xhr', transferSize: 120 });
    expect(failed).toMatchObject({ statusClass: 'failed', error: 'net::ERR_FAILED', type: 'other' });
    expect(image).toMatchObject({ type: 'img', transferSize: 400, contentSize: 3 });
    expect(head).toMatchObject({ host: '', path: 'relative/path', start: null, transferSize: -1, statusClass: '3xx' });
    expect(summary).toMatchObject({ count: 4, transferred: 520, span: 1010, errors: 1 });
    expect(summaryLine(summary)).toBe(
      '4 requests · 520 B transferred · 1.01 s span · 1 error · Page: https://shop.example/?session=abc (load 1.23 s)',
    );
  });
});

describe('formatDuration', () => {
  it.each([
    [0, '0 ms'],
    [0.4, '<1 ms'],
    [999.4, '999 ms'],
    [999.6, '1.00 s'],
    [1234.4, '1.23 s'],
    [59_994, '59.99 s'],
    [59_996, '1 min 0 s'],
    [125_400, '2 min 5 s'],
    [179_600, '3 min 0 s'],
  ])('%d ms reads %s', (ms, text) => {
    expect(formatDuration(ms)).toBe(text);
  });
});

describe('filterRows and sortRows', () => {
  it('holds every set criterion and sorts stably with rows without start last', () => {
    const { rows } = parsed();
    expect(filterRows(rows, { text: ' ITEMS ', method: '', status: '', type: '' }).map((r) => r.index)).toEqual([0, 1]);
    expect(filterRows(rows, { text: '', method: 'DELETE', status: 'failed', type: '' }).map((r) => r.index)).toEqual([1]);
    expect(filterRows(rows, { text: 'image/png', method: '', status: '2xx', type: 'img' }).map((r) => r.index)).toEqual([2]);
    expect(sortRows(rows, 'start', 'asc').map((r) => r.index)).toEqual([0, 1, 2, 3]);
    expect(sortRows(rows, 'start', 'desc').map((r) => r.index)).toEqual([3, 2, 1, 0]);
    expect(sortRows(rows, 'size', 'desc').map((r) => r.index)).toEqual([2, 0, 1, 3]);
    expect(sortRows([...rows, { ...rows[2], index: 9 }], 'status', 'asc').map((r) => r.index)).toEqual([1, 2, 9, 0, 3]);
    // Input already in order is taken as it is; one pair out of order is sorted in full.
    expect(sortRows([rows[0], rows[2], rows[1], rows[3]], 'start', 'asc').map((r) => r.index)).toEqual([0, 1, 2, 3]);
    expect(sortRows([rows[3], rows[2], rows[0], rows[1]], 'start', 'desc').map((r) => r.index)).toEqual([3, 2, 1, 0]);
    expect(sortRows(rows, 'url', 'asc').map((r) => r.host + r.path)).toEqual(
      rows.map((r) => r.host + r.path).sort(new Intl.Collator().compare),
    );
  });
});

describe('bodies', () => {
  it('reads request forms and text and response images, binary and text', () => {
    const { rows } = parsed();
    expect(requestBody(rows[0].entry)).toEqual({ kind: 'text', mimeType: 'application/json', text: '{\n  "name": "it\'s"\n}', json: true });
    expect(requestBody({ request: { postData: { mimeType: 'application/x-www-form-urlencoded', text: 'a=1&b=x%20y' } } })).toEqual({
      kind: 'form',
      mimeType: 'application/x-www-form-urlencoded',
      params: [
        { name: 'a', value: '1' },
        { name: 'b', value: 'x y' },
      ],
    });
    expect(requestBody({ request: { postData: { params: [{ name: 'f', fileName: 'a.txt' }] } } })).toMatchObject({
      params: [{ name: 'f', value: '(file) a.txt' }],
    });
    expect(responseBody(rows[2].entry, decode)).toEqual({ kind: 'image', mimeType: 'image/png', dataUrl: 'data:image/png;base64,iVBORw==', size: 3 });
    expect(responseCopyText(rows[2].entry, decode)).toBe('iVBO\nRw==');
    const base64 = (mimeType: string, text: string) => ({ response: { content: { mimeType, text, encoding: 'base64' } } });
    expect(responseBody(base64('application/octet-stream', 'AAEC'), decode)).toEqual({ kind: 'binary', mimeType: 'application/octet-stream', size: 3 });
    expect(responseBody(base64('text/plain', '//79'), decode)).toEqual({ kind: 'binary', mimeType: 'text/plain', size: 3 });
    expect(responseBody(base64('text/plain', 'aGk='), decode)).toEqual({ kind: 'text', mimeType: 'text/plain', text: 'hi', json: false });
    expect(responseCopyText(rows[0].entry, decode)).toBe('{\n  "id": 7\n}');
  });
});

describe('toCurl', () => {
  it('quotes only what needs it and leaves out pseudo and transport headers', () => {
    const { rows } = parsed();
    expect(toCurl(rows[0].entry)).toBe(SAMPLE_CURL_PARTS.join(' \\\n  '));
    expect(toCurl(rows[1].entry)).toBe('curl https://api.example.com/v1/items/7 \\\n  -X DELETE');
    expect(toCurl(rows[3].entry)).toBe('curl relative/path \\\n  --head');
    expect(shellQuote("a'b")).toBe("'a'\\''b'");
  });

  it('never makes curl read a local file', () => {
    const entry = {
      request: {
        method: 'POST',
        url: '-o/etc/x',
        headers: [{ name: '@/etc/passwd', value: '' }],
        postData: {
          mimeType: 'multipart/form-data; boundary=x',
          params: [
            { name: 'text', value: '@/etc/passwd' },
            { name: 'other', value: '</etc/shadow' },
            { name: 'upload', fileName: '../../home/me/.ssh/id_rsa' },
          ],
        },
      },
    };
    expect(toCurl(entry)).toBe(
      ['curl --url -o/etc/x', '--form-string text=@/etc/passwd', "--form-string 'other=</etc/shadow'", '-F upload=@path/to/id_rsa'].join(
        ' \\\n  ',
      ),
    );
  });
});

describe('sanitizeHar', () => {
  it('replaces credentials, counts each once and keeps the rest', () => {
    const { archive } = parsed();
    const { archive: clean, redacted } = sanitizeHar(archive, { removeResponseBodies: false });
    const [entry] = clean.log.entries;
    expect(entry.request.url).toBe('https://api.example.com/v1/items?access_token=%5BREDACTED%5D&page=2');
    expect(entry.request.queryString).toEqual([
      { name: 'access_token', value: MARKER },
      { name: 'page', value: '2' },
    ]);
    const header = (name: string) => entry.request.headers.find((h: { name: string }) => h.name === name).value;
    expect(header('X-Authorization')).toBe(MARKER);
    expect(header('Author')).toBe('Ada');
    expect(entry.request.cookies[0].value).toBe(MARKER);
    expect(entry.response.headers[0].value).toBe(MARKER);
    expect(clean.log.pages[0].title).toBe('https://shop.example/?session=%5BREDACTED%5D');
    // URL token 1, X-Authorization 1, request cookie 1, Set-Cookie 1, response cookie 1, page title 1.
    expect(redacted).toBe(6);
    expect(archive.log.entries[0].request.url).toContain('tok123');
  });

  it('removes response bodies when asked, one count each', () => {
    const { archive } = parsed();
    const { archive: clean, redacted } = sanitizeHar(archive, { removeResponseBodies: true });
    const image = clean.log.entries[2].response.content;
    expect(image).toEqual({ size: 3, mimeType: 'image/png', comment: BODY_REMOVED });
    expect(redacted).toBe(8);
  });

  it.each([
    ['https://u:p@e.com/a?key=1&x=2#f', 'https://e.com/a?key=%5BREDACTED%5D&x=2#f', 2],
    ['/path?private_key=k&pwd=p&author=me', '/path?private_key=%5BREDACTED%5D&pwd=%5BREDACTED%5D&author=me', 2],
    ['?authorization=x', '/?authorization=%5BREDACTED%5D', 1],
    ['//e.com/?token=x', '//e.com/?token=x', 0],
    ['plain text token=x', 'plain text token=x', 0],
  ])('rewrites the URL %s', (url, expected, count) => {
    expect(sanitizeUrl(url)).toEqual({ url: expected, count });
  });

  it('tells sensitive header names', () => {
    expect(['X-Authorization', 'x-access-key', 'Private_Key', 'X-Pwd', 'Cookie'].every(isSensitiveHeader)).toBe(true);
    expect(['Author', 'Access-Control-Allow-Credentials', 'Keyboard', 'Accept'].some(isSensitiveHeader)).toBe(false);
  });

  it('names the saved file', () => {
    expect(sanitizedName('Trace.HAR')).toBe('Trace.sanitized.har');
    expect(sanitizedName('net.json')).toBe('net.sanitized.har');
    expect(sanitizedName(null)).toBe('archive.sanitized.har');
  });
});

describe('toCurl through the curl reader', () => {
  let core: Core;
  beforeAll(async () => {
    core = await loadNodeCore();
  });

  it('reads back the same request', () => {
    const entry = {
      request: {
        method: 'PUT',
        url: "https://e.com/a?q=it's $HOME",
        headers: [
          { name: 'X-Quote', value: `a'b"c\`d\\e` },
          { name: 'Accept-Encoding', value: 'gzip' },
        ],
        postData: { mimeType: 'text/plain', text: "line one\nit's $(id) `x`" },
      },
    };
    const result = core.callText('curlConvert', utf8(toCurl(entry)), 0, 0);
    expect(result.ok).toBe(true);
    const { request } = JSON.parse(result.ok ? result.value : '{}');
    expect(request.method).toBe('PUT');
    expect(request.url).toBe("https://e.com/a?q=it's $HOME");
    expect(request.headers.slice(0, 2)).toEqual(entry.request.headers);
    expect(request.body.text).toBe(entry.request.postData.text);
    expect(request.unknownFlags).toEqual([]);
  });
});
