import type { FaqItem } from '../../widgets';

export const JSON_DIFF_FAQ: readonly FaqItem[] = [
  {
    q: 'How is this different from Text Compare?',
    a: 'Text Compare compares lines. JSON Diff reads both documents and compares the values. The tool ignores key order, indentation, and line breaks. Each change shows the path to the value, such as `$.users[2].email`.',
  },
  {
    q: 'How do I compare arrays that changed order?',
    a: 'Select By key and type the id field, such as `id`. Items with the same id are compared, at any position. Each item must have a unique id. If not, the tool compares that array by index. For arrays of strings or numbers, turn on Ignore order.',
  },
  {
    q: 'Which input can I paste?',
    a: 'Paste JSON, JSON5, NDJSON, or a Python, Ruby, or JavaScript data literal. Text that is not JSON is read as YAML. Large integers stay exact, so 12345678901234567890 and 12345678901234567891 are different.',
  },
  {
    q: 'How do I use the JSON Patch?',
    a: 'Click Copy JSON Patch to get RFC 6902 operations. Apply them in order to the original to get the modified document. In By key mode, the patch adds new items at the end of the array and does not move items.',
  },
  {
    q: 'Is a number the same as the same number in a string?',
    a: 'No. The tool compares types. `1` and `"1"` show as a type change. `1.0` and `1` are the same number.',
  },
];
