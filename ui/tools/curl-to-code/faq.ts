import type { FaqItem } from '../../widgets';

export const CURL_TO_CODE_FAQ: readonly FaqItem[] = [
  {
    q: 'Which curl commands can I paste?',
    a: "Paste a command from a terminal, from API docs, or from a browser's Copy as cURL menu. Both the bash and the Windows cmd formats work. Backslash and caret line continuations are joined.",
  },
  {
    q: 'Which flags are converted?',
    a: 'The URL, -X, -H, -d and its variants, --json, -F, -u, -b, -A, -e, -G, -L, -k, --compressed, -I, -m, and --http2. Output flags such as -s, -v, -i, and -o are ignored. The notice lists every flag that was not converted.',
  },
  {
    q: 'What happens with @file arguments?',
    a: 'For -d @file, the body gets a placeholder, because the tool cannot read your files. For -F name=@file, the code opens the file where the language makes that simple, and uses a placeholder in browser JavaScript.',
  },
  {
    q: 'Are tokens and passwords hidden?',
    a: 'No. The code keeps every header and password as written, so it works when you run it. To mask secrets before you share the code, use the Secret & PII Redactor tool.',
  },
];
