import type { FaqItem } from '../../widgets';

export const CSV_JSON_FAQ: readonly FaqItem[] = [
  {
    q: 'How are nested objects written to CSV?',
    a: 'With Flatten nested objects on, each nested value gets its own column with a dot key, such as user.address.city. Array items use their index, such as tags.0 and tags.1. Every cell then holds one plain value that a spreadsheet can sort and filter. Turn the option off to write nested values as JSON text in one cell.',
  },
  {
    q: 'How do I get nested JSON back from a flattened CSV?',
    a: 'Turn on Nest dot keys. Columns such as user.name become nested objects, and columns such as tags.0 become arrays. Empty cells under an array index are dropped, so shorter arrays do not get blank items.',
  },
  {
    q: 'What does Detect types convert?',
    a: 'Numbers, true, false and null (in any case), and cells that hold a JSON array or object. Numbers with leading zeros, such as 007, stay text. Integers too large to be stored exactly as numbers stay text too, and so does any number whose digits would change.',
  },
  {
    q: 'Why does Excel show broken characters in my CSV file?',
    a: 'Excel reads a CSV file as a legacy encoding unless the file starts with a UTF-8 byte order mark (BOM). Turn on Add BOM for Excel before you save the file. The option changes only the saved file. Copied text never gets a BOM, because some tools read it as part of the first header.',
  },
];
