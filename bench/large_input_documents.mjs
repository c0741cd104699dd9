// Realistic documents of a given size for each tool's main text input: what a user would
// paste there (records as JSON for the JSON tools, a log for the redactor, a chain of
// certificates for the decoder, ...). Deterministic, so runs compare.

/** Repeats `piece(i)` until the text reaches `bytes`, then cuts at the last whole piece. */
function grow(bytes, piece, { open = '', close = '', join = '' } = {}) {
  const parts = [];
  let size = open.length + close.length;
  for (let i = 0; size < bytes; i += 1) {
    const separator = typeof join === 'function' ? join(i) : join;
    const next = (i ? separator : '') + piece(i);
    parts.push(next);
    size += next.length;
  }
  return open + parts.join('') + close;
}

const words = 'alpha beta gamma delta epsilon zeta theta kappa lambda omicron sigma omega'.split(' ');
const word = (i) => words[(i * 7 + 3) % words.length];
const sentence = (i) => `${word(i)} ${word(i + 1)} ${word(i + 2)} ${word(i + 5)} ${word(i + 9)} report ${i}.`;

const record = (i) =>
  `{"id":${i},"name":"user ${i}","email":"user${i}@example.com","active":${i % 3 === 0},"score":${(i * 37) % 1000 / 10},"tags":["${word(i)}","${word(i + 1)}"],"address":{"city":"City ${i % 97}","zip":"${10000 + (i % 89999)}"}}`;

const kinds = {
  text: (bytes) => grow(bytes, (i) => sentence(i), { join: (i) => (i % 8 === 0 ? '\n' : ' ') }),
  lines: (bytes) => grow(bytes, (i) => `${word(i)} line ${i} ${word(i + 3)}`, { join: '\n' }),
  json: (bytes) => grow(bytes, record, { open: '[\n', close: '\n]', join: ',\n' }),
  ndjson: (bytes) => grow(bytes, record, { join: '\n' }),
  yaml: (bytes) => grow(bytes, (i) => `- id: ${i}\n  name: user ${i}\n  email: user${i}@example.com\n  tags: [${word(i)}, ${word(i + 1)}]\n`),
  csv: (bytes) => 'id,name,email,active,score\n' + grow(bytes, (i) => `${i},user ${i},user${i}@example.com,${i % 3 === 0},${i % 1000}`, { join: '\n' }),
  xml: (bytes) => grow(bytes, (i) => `  <item id="${i}"><name>user ${i}</name><tag>${word(i)}</tag></item>`, { open: '<items>\n', close: '\n</items>', join: '\n' }),
  html: (bytes) => grow(bytes, (i) => `<div class="row" id="r${i}"><p>${sentence(i)}</p><a href="#r${i}">link ${i}</a></div>`, { open: '<main>\n', close: '\n</main>', join: '\n' }),
  svg: (bytes) => grow(bytes, (i) => `<rect x="${i % 500}" y="${(i * 7) % 500}" width="10" height="10" fill="#${(i * 2654435761 % 16777216).toString(16).padStart(6, '0')}"/>`, { open: '<svg xmlns="http://www.w3.org/2000/svg" viewBox="0 0 510 510">\n', close: '\n</svg>', join: '\n' }),
  markdown: (bytes) => grow(bytes, (i) => (i % 10 === 0 ? `## Section ${i}\n\n` : '') + `- ${sentence(i)} **${word(i)}** \`code ${i}\`\n`),
  code: (bytes) => grow(bytes, (i) => `function handler${i}(request){const value=request.items.map(x=>x*${i});if(value.length>${i % 50}){return {ok:true,value}}return null}`, { join: '\n' }),
  sql: (bytes) => grow(bytes, (i) => `CREATE TABLE t${i} (\n  id integer PRIMARY KEY,\n  name varchar(80) NOT NULL,\n  parent_id integer REFERENCES t${Math.max(0, i - 1)}(id)\n);`, { join: '\n\n' }),
  mermaid: (bytes) => 'graph TD\n' + grow(bytes, (i) => `  N${i}[Step ${i}] --> N${i + 1}`, { join: '\n' }),
  base64: (bytes) => Buffer.from(kinds.text(Math.floor((bytes * 3) / 4))).toString('base64'),
  url: (bytes) => grow(bytes, (i) => `q${i}=${encodeURIComponent(sentence(i))}`, { join: '&' }),
  regexSubject: (bytes) => grow(bytes, (i) => `user${i}@example.com sent ${i} bytes to 10.0.${i % 256}.${(i * 7) % 256}`, { join: '\n' }),
  log: (bytes) => grow(bytes, (i) => `2026-12-14T10:${String(i % 60).padStart(2, '0')}:00Z INFO user=user${i}@example.com ip=192.168.${i % 256}.${(i * 3) % 256} token=ghp_${'a'.repeat(20)}${String(i).padStart(16, '0')} path=/api/v1/items/${i}`, { join: '\n' }),
  ips: (bytes) => grow(bytes, (i) => `10.${(i >> 16) & 255}.${(i >> 8) & 255}.${i & 255}/32`, { join: '\n' }),
  headers: (bytes) => grow(bytes, (i) => `Received: from relay${i}.example.net (relay${i}.example.net [192.0.2.${i % 255}])\n\tby mx.example.org with ESMTPS id ${i}\n\tfor <user@example.org>; Mon, 14 Dec 2026 10:${String(i % 60).padStart(2, '0')}:00 +0000`, { join: '\n', close: '\nSubject: hello\nFrom: a@example.com\nTo: b@example.org\n\nbody' }),
  eml: (bytes) => 'From: Sender <a@example.com>\nTo: b@example.org\nSubject: Large message\nMIME-Version: 1.0\nContent-Type: text/plain; charset=utf-8\n\n' + kinds.text(bytes),
  har: (bytes) => grow(bytes, (i) => `{"startedDateTime":"2026-12-14T10:00:00.${String(i % 1000).padStart(3, '0')}Z","time":${i % 300},"request":{"method":"GET","url":"https://example.com/api/${i}","httpVersion":"HTTP/1.1","headers":[{"name":"Accept","value":"*/*"}],"queryString":[],"cookies":[],"headersSize":-1,"bodySize":0},"response":{"status":200,"statusText":"OK","httpVersion":"HTTP/1.1","headers":[{"name":"Content-Type","value":"application/json"}],"cookies":[],"content":{"size":${i},"mimeType":"application/json","text":"{\\"id\\":${i}}"},"redirectURL":"","headersSize":-1,"bodySize":${i}},"cache":{},"timings":{"send":0,"wait":${i % 200},"receive":1}}`, { open: '{"log":{"version":"1.2","creator":{"name":"bench","version":"1"},"entries":[\n', close: '\n]}}', join: ',\n' }),
  curl: (bytes) => `curl -X POST https://example.com/api -H 'Content-Type: application/json' --data-raw '${kinds.json(bytes - 100).replace(/'/g, '')}'`,
  jwt: (bytes) => {
    const part = (value) => Buffer.from(value).toString('base64url');
    return `${part('{"alg":"HS256","typ":"JWT"}')}.${part(kinds.json(Math.floor(bytes * 0.74)))}.${part('signature')}`;
  },
  dates: (bytes) => grow(bytes, (i) => `%Y-%m-%d %H:%M:%S ${i}`, { join: '\n' }),
  hex: (bytes) => grow(bytes, (i) => ((i * 2654435761) >>> 0).toString(16).padStart(8, '0'), { join: ' ' }),
  php: (bytes) => {
    const body = grow(bytes - 40, (i) => `i:${i};s:${`user ${i}`.length}:"user ${i}";`);
    const count = (body.match(/i:\d+;s:/g) ?? []).length;
    return `a:${count}:{${body}}`;
  },
};

/** The main input's kind for each tool that takes text; the rest are left out of the run. */
export const toolDocuments = {
  'json-viewer': 'json', 'regex-generator': 'regexSubject', 'json-typescript': 'json', 'json-schema': 'json',
  'json-diff': 'json', 'certificate-decoder': 'lines', 'html-preview': 'html', 'code-formatter': 'code',
  'hash-generator': 'text', 'base64': 'text', 'case-converter': 'lines', 'markdown': 'markdown', 'url-encoder': 'url',
  'csv-json': 'csv', 'yaml-json': 'yaml', 'escape-tools': 'text', 'html-to-jsx': 'html', 'svg-to-css': 'svg',
  'php-tools': 'php', 'compression': 'text', 'curl-to-code': 'curl', 'ip-cidr': 'ips', 'har-viewer': 'har',
  'email-reader': 'eml', 'email-headers': 'headers', 'date-format': 'dates', 'text-compare': 'lines',
  'jwt-decoder': 'jwt', 'api-formatter': 'json', 'string-inspector': 'text', 'line-tools': 'lines',
  'secret-redactor': 'log', 'token-counter': 'text', 'ai-text-cleaner': 'text', 'xml-inspector': 'xml',
  'checksum': 'text', 'asn1-inspector': 'hex', 'mermaid-renderer': 'mermaid', 'db-diagram': 'sql',
  'code-playground': 'code', 'semver': 'lines', 'qr-generator': 'text', 'number-base': 'lines',
};

export function documentFor(toolId, bytes) {
  const kind = toolDocuments[toolId];
  return kind ? kinds[kind](bytes) : null;
}
