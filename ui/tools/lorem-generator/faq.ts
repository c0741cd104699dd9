import type { FaqItem } from '../../widgets';

export const LOREM_FAQ: readonly FaqItem[] = [
  {
    q: 'Which fake data can I make?',
    a: 'Titles, full names, emails, and URLs. The names come from a small built-in list. Everything is made on your device.',
  },
  {
    q: 'Are the emails and URLs real?',
    a: 'No. They use example.com, example.org and example.net, the domains reserved for examples, so no message or request can reach a real person.',
  },
  {
    q: 'Can I use the emails in a column with a unique constraint?',
    a: 'Yes. The emails in one list are always unique: when a name comes up again, a number is added to the part before "@".',
  },
  {
    q: 'How do I paste the output into a fixture or a spreadsheet?',
    a: 'Choose JSON array for a list of strings in a code or JSON fixture. For a CSV column or an SQL script, choose Text with titles, names, emails or URLs: Text puts one item on each line.',
  },
  {
    q: 'What does Regenerate do?',
    a: 'It makes a new random list with the same options. The list also changes when you change an option.',
  },
];
