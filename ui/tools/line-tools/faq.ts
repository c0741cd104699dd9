import type { FaqItem } from '../../widgets';

export const LINE_TOOLS_FAQ: readonly FaqItem[] = [
  {
    q: 'In which order are the options applied?',
    a: 'Trim lines, then remove empty lines, then filter, then remove duplicates, then sort, then reverse. Dedupe keeps the first copy of each line.',
  },
  {
    q: 'How does the filter work?',
    a: 'Keep lines keeps the lines that contain the text. Remove lines drops them. Turn on Regex to match a JavaScript regular expression instead. Ignore case applies to the filter too.',
  },
  {
    q: 'What does Natural sort do?',
    a: 'It compares numbers inside lines by value, so `file2` comes before `file10`. A to Z sorts by the system locale with numbers compared digit by digit.',
  },
  {
    q: 'How does Compare work?',
    a: 'Compare treats each list as a set of lines. It shows the lines only in A, only in B, in both lists, and the union. Duplicates count once. Each result keeps the order and spelling of the first copy.',
  },
  {
    q: 'What happens to Windows line endings?',
    a: 'Lines are split on LF, CRLF, and CR. The result uses CRLF if the input has any CRLF, otherwise LF. A final line break in the input is kept.',
  },
];
