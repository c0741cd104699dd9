import type { FaqItem } from '../../widgets';

export const HAR_VIEWER_FAQ: readonly FaqItem[] = [
  {
    q: 'How do I get a HAR file?',
    a: 'Open the browser developer tools and select the Network tab. Load the page, then right-click a request and select Save all as HAR. Firefox and Safari have the same command in the Network panel.',
  },
  {
    q: 'Is my HAR file uploaded?',
    a: 'No. The tool reads and parses the file on this device. A HAR file can contain cookies, tokens, and passwords, so do not paste it into online viewers.',
  },
  {
    q: 'What does Save sanitized HAR remove?',
    a: 'It replaces the values of Authorization, Cookie, Set-Cookie, X-API-Key, and other credential headers. It also replaces all cookie values and query or form values with names such as token, key, or password. Keys and tokens in bodies are found with the Secret Redactor rules. Turn on Remove response bodies to remove all response content. Examine the file before you share it.',
  },
  {
    q: 'Why do some timings show n/a?',
    a: 'The HAR format uses -1 for a phase that does not apply. For example, a reused connection has no DNS, connect, or TLS time. TLS time is part of the connect time.',
  },
  {
    q: 'Why do the transferred and content sizes differ?',
    a: 'Transferred is the number of bytes on the network, with headers and compression. Content is the size of the decoded body. A response from the cache can show 0 B transferred.',
  },
];
