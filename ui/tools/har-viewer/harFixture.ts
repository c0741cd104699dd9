// A small archive for the tests: a JSON POST, a failed request, an image and a redirect.
export const SAMPLE_HAR = {
  log: {
    version: '1.2',
    pages: [{ id: 'page_1', title: 'https://shop.example/?session=abc', pageTimings: { onLoad: 1234.4 } }],
    entries: [
      {
        startedDateTime: '2024-05-01T10:00:00.000Z',
        time: 120.4,
        _resourceType: 'fetch',
        request: {
          method: 'post',
          url: 'https://api.example.com/v1/items?access_token=tok123&page=2',
          httpVersion: 'HTTP/2',
          headers: [
            { name: ':authority', value: 'api.example.com' },
            { name: 'Content-Type', value: 'application/json' },
            { name: 'Accept-Encoding', value: 'gzip, br' },
            { name: 'X-Authorization', value: 'secret-value' },
            { name: 'Author', value: 'Ada' },
            { name: 'Content-Length', value: '13' },
          ],
          queryString: [
            { name: 'access_token', value: 'tok123' },
            { name: 'page', value: '2' },
          ],
          cookies: [{ name: 'sid', value: 'c00kie' }],
          postData: { mimeType: 'application/json', text: '{"name":"it\'s"}' },
        },
        response: {
          status: 201,
          statusText: 'Created',
          headers: [{ name: 'Set-Cookie', value: 'sid=new' }],
          cookies: [{ name: 'sid', value: 'new' }],
          content: { size: 15, mimeType: 'application/json; charset=utf-8', text: '{"id":7}' },
          redirectURL: '',
          headersSize: -1,
          bodySize: 120,
          _transferSize: -1,
        },
        timings: { blocked: 1, dns: -1, connect: -1, ssl: -1, send: 0.5, wait: 100, receive: 18.9 },
      },
      {
        startedDateTime: '2024-05-01T10:00:00.500Z',
        time: 30,
        request: { method: 'DELETE', url: 'https://api.example.com/v1/items/7', headers: [] },
        response: { status: 0, statusText: '', _error: 'net::ERR_FAILED', content: { size: 0, mimeType: '' } },
      },
      {
        startedDateTime: '2024-05-01T10:00:01.000Z',
        time: 10,
        request: { method: 'GET', url: 'https://cdn.example/logo.png', headers: [] },
        response: {
          status: 200,
          content: { size: 3, mimeType: 'image/png', text: 'iVBO\nRw==', encoding: 'base64' },
          _transferSize: 400,
        },
      },
      { startedDateTime: 'not a date', request: { method: 'HEAD', url: 'relative/path' }, response: { status: 302 } },
      'not an entry',
      { response: { status: 200 } },
    ],
  },
};

/** The first entry copied as cURL, part by part. */
export const SAMPLE_CURL_PARTS = [
  "curl 'https://api.example.com/v1/items?access_token=tok123&page=2'",
  "-H 'Content-Type: application/json'",
  "-H 'Accept-Encoding: gzip, br'",
  "-H 'X-Authorization: secret-value'",
  "-H 'Author: Ada'",
  '-b sid=c00kie',
  `--data-raw '{"name":"it'\\''s"}'`,
  '--compressed',
];
