import type { FaqItem } from '../../widgets';

export const SECRET_REDACTOR_FAQ: readonly FaqItem[] = [
  {
    q: 'Does this find every secret?',
    a: 'No. Detection is pattern-based. It finds known key formats, values of fields with secret-looking names, and common personal data. It can miss secrets in unusual formats and can flag harmless text. Review the redacted text before you share it.',
  },
  {
    q: 'Which mask style should I use with an AI assistant?',
    a: 'Placeholder gives each distinct value its own name, such as `<EMAIL_1>`, so the AI can still follow the structure. The same value always gets the same placeholder. Label shows only the type, and Partial keeps the first 4 and last 2 characters.',
  },
  {
    q: 'How does Restore work?',
    a: 'In Placeholder style, paste the AI reply into the Restore box. Each placeholder that the reply repeats exactly is replaced with the original value from the placeholder map. The map and the restored text stay on this device.',
  },
  {
    q: 'Why are some detectors off by default?',
    a: 'Phone numbers, Social Security numbers, and high-entropy strings match many harmless values such as order numbers and hashes. Turn them on when the text is likely to contain them.',
  },
];
