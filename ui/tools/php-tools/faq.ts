import type { FaqItem } from '../../widgets';

export const PHP_FAQ: readonly FaqItem[] = [
  {
    q: 'Can it fix serialized data that a search-and-replace broke?',
    a: 'Yes. When a string length does not match its text, the tool finds the real end of the string and says how many lengths it repaired. Swap the result and serialize it again to get data with correct lengths.',
  },
  {
    q: 'How are PHP objects and enums shown in JSON?',
    a: 'An object gets a `__class` key with its class name. An enum becomes `{"__enum": "Suit:Hearts"}`. Private and protected properties keep PHP\'s `\\u0000` prefix, so the JSON serializes back to the same data.',
  },
  {
    q: 'Which PHP array input can I paste?',
    a: 'Short `[...]` and long `array(...)` syntax, a full config file with `<?php` and `return`, an assignment such as `$config = [...];`, and var_export() output. Comments are ignored. Constants, variables, and function calls are not evaluated.',
  },
  {
    q: 'Why does the JSON keep keys in an unusual order?',
    a: 'PHP arrays keep the order you insert keys in, even integer keys. The tool keeps that order, and it keeps 64-bit integers exact.',
  },
  {
    q: 'Can I paste PHP session data?',
    a: 'Yes. Session files in the default `name|value` format convert to a JSON object with one key per session variable.',
  },
];
