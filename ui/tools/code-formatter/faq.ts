import type { FaqItem } from '../../widgets';

export const CODE_FORMATTER_FAQ: readonly FaqItem[] = [
  {
    q: 'Is my code sent anywhere?',
    a: 'No. The code is formatted on this device. Nothing is uploaded, and the tool works offline.',
  },
  {
    q: 'What does Minify do?',
    a: 'Minify removes comments and extra whitespace to make the code smaller. It does not rename variables or rewrite code, so the result behaves the same as the input.',
  },
  {
    q: 'Why does minified JavaScript still have some line breaks?',
    a: 'JavaScript can insert semicolons at line breaks. The minifier keeps a line break wherever removing it could change how the code runs.',
  },
  {
    q: 'Why do I see a parse error for SQL?',
    a: 'The SQL formatter reads the statement before it formats it. Check the line and column in the message. If you use database-specific syntax, select the matching dialect.',
  },
];
