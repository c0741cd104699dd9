// A URL split into the parts the tool shows, and the URL rebuilt from them after
// the user edits the query parameters.
export interface UrlParameter {
  key: string;
  value: string;
}

export interface ParsedUrl {
  protocol: string;
  username: string;
  password: string;
  hostname: string;
  port: string;
  pathname: string;
  hash: string;
  params: UrlParameter[];
}

export const SAMPLE_URL = 'https://example.com/path';
export const PARSE_ERROR = `Invalid URL. Include a protocol, for example ${SAMPLE_URL}.`;

/** Percent-decoded, or the text as it is when it does not decode. */
function decodedOrAsIs(text: string): string {
  try {
    return decodeURIComponent(text);
  } catch {
    return text;
  }
}

export function queryParameters(search: string): UrlParameter[] {
  const query = search.startsWith('?') ? search.slice(1) : search;
  return query
    .split('&')
    .filter((piece) => piece !== '')
    .map((piece) => {
      const equals = piece.indexOf('=');
      const [key, value] = equals < 0 ? [piece, ''] : [piece.slice(0, equals), piece.slice(equals + 1)];
      return { key: decodedOrAsIs(key.replaceAll('+', ' ')), value: decodedOrAsIs(value.replaceAll('+', ' ')) };
    });
}

export function parseUrl(text: string): { ok: true; url: ParsedUrl } | { ok: false; message: string } {
  let url: URL;
  try {
    url = new URL(text.trim());
  } catch {
    return { ok: false, message: PARSE_ERROR };
  }
  return {
    ok: true,
    url: {
      protocol: url.protocol.replace(/:$/, ''),
      username: decodedOrAsIs(url.username),
      password: decodedOrAsIs(url.password),
      hostname: url.hostname,
      port: url.port,
      pathname: url.pathname,
      hash: url.hash.replace(/^#/, ''),
      params: queryParameters(url.search),
    },
  };
}

export function rebuildUrl(url: ParsedUrl): string {
  let out = `${url.protocol}:`;
  if (url.hostname !== '') {
    out += '//';
    if (url.username !== '') {
      out += encodeURIComponent(url.username);
      if (url.password !== '') out += `:${encodeURIComponent(url.password)}`;
      out += '@';
    }
    out += url.hostname.includes(':') && !url.hostname.startsWith('[') ? `[${url.hostname}]` : url.hostname;
    if (url.port !== '') out += `:${url.port}`;
  }
  out += url.hostname !== '' && !url.pathname.startsWith('/') ? `/${url.pathname}` : url.pathname;
  const query = url.params
    .filter((param) => param.key !== '')
    .map((param) => `${encodeURIComponent(param.key)}=${encodeURIComponent(param.value)}`);
  if (query.length > 0) out += `?${query.join('&')}`;
  if (url.hash !== '') out += `#${url.hash}`;
  return out;
}
