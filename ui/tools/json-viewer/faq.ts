import type { FaqItem } from '../../widgets';

export const JSON_VIEWER_FAQ: readonly FaqItem[] = [
  {
    q: 'What input does the JSON Viewer read?',
    a: 'It reads JSON, JSON5, and NDJSON. It also reads data literals from Python, Ruby, and JavaScript, such as a Python dict, a Ruby hash, or a JavaScript object.',
  },
  {
    q: 'What does the viewer repair?',
    a: 'It reads single quotes, unquoted keys, comments, and trailing commas. It converts True, False, None, nil, tuples, symbols, and => separators. A notice lists each repair.',
  },
  {
    q: 'When does the viewer refuse to repair input?',
    a: 'It refuses input that has more than one possible meaning. Examples are unquoted values, NaN, leading zeros, and two values on one line without a comma. The error shows the line and column.',
  },
  {
    q: 'What happens to undefined in a JavaScript object?',
    a: 'The viewer drops a property whose value is undefined. It changes an undefined array item to null. JSON.stringify does the same.',
  },
  {
    q: 'How does the viewer read NDJSON?',
    a: 'Put one JSON value on each line. The viewer reads the lines as one array.',
  },
  {
    q: 'Why does the viewer warn about large numbers?',
    a: 'JavaScript rounds integers larger than 2^53. The viewer keeps these numbers exact in every output, but other tools that read the JSON can round them.',
  },
  {
    q: 'Does my data leave this device?',
    a: 'No. The viewer reads and converts everything locally.',
  },
];
