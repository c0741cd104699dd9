import type { FaqItem } from '../../widgets';

export const URL_ENCODER_FAQ: readonly FaqItem[] = [
  {
    q: 'What does URL encoding do?',
    a: 'URL encoding replaces reserved or unsafe characters with percent-encoded bytes such as `%20`. That makes text safe to place in query strings, form values, and path segments.',
  },
  {
    q: 'Is URL encoding the same as Base64?',
    a: 'No. URL encoding preserves text meaning while escaping special characters for URLs, whereas Base64 rewrites data into a different text alphabet for transport.',
  },
  {
    q: 'Why do spaces become `%20`?',
    a: 'A space is not safe to include literally in many URL contexts, so it is percent-encoded as `%20`. HTML forms use `+` instead. Turn on Spaces as + to match form encoding.',
  },
  {
    q: 'What does Parse URL do?',
    a: 'It splits a full URL into protocol, credentials, host, port, path, hash, and query parameters. You can edit the parameters and copy the rebuilt URL. Parameter names and values are shown decoded and are encoded again when the URL is rebuilt.',
  },
  {
    q: 'When should I use Full URL instead of Component?',
    a: 'Use Full URL (`encodeURI`) when you already have a full URL and want to keep structural characters like `:`, `/`, `?`, and `#` intact. Use Component (`encodeURIComponent`) for individual pieces of a URL, such as one query value.',
  },
];
