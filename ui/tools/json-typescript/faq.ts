import type { FaqItem } from '../../widgets';

export const JSON_TO_CODE_FAQ: readonly FaqItem[] = [
  { q: 'Is my JSON uploaded?', a: 'No. The types are generated on this device. Nothing is sent over the network.' },
  {
    q: 'How are arrays of objects handled?',
    a: 'The tool merges every object in the array into one type. A field that is missing from some objects becomes optional. A field that holds both integers and decimals becomes a float type.',
  },
  {
    q: 'Why does a field have an unknown or any type?',
    a: 'The sample did not show the type. This happens for empty arrays and for values that are always null. A comment marks each such field. Add a real value to the sample to get a precise type.',
  },
  {
    q: 'What happens to keys that are not valid names?',
    a: 'Each language gets its usual naming style, for example snake_case in Rust and Python and camelCase in Swift and Kotlin. Reserved words are escaped. When a name differs from the JSON key, the output maps it back with a rename attribute, a tag, or CodingKeys.',
  },
];
