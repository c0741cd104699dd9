import type { FaqItem } from '../../widgets';

export const CHEAT_SHEET: readonly { syntax: string; meaning: string }[] = [
  { syntax: '.', meaning: 'Any character except a line break' },
  { syntax: '\\d \\w \\s', meaning: 'Digit, word character, whitespace' },
  { syntax: '\\D \\W \\S', meaning: 'Not a digit, word character, whitespace' },
  { syntax: '[abc] [^abc]', meaning: 'One of a, b, c / none of them' },
  { syntax: '^ $', meaning: 'Start / end of text (of line with m)' },
  { syntax: '\\b', meaning: 'Word boundary' },
  { syntax: '* + ?', meaning: '0 or more, 1 or more, 0 or 1' },
  { syntax: '{2,5}', meaning: '2 to 5 times' },
  { syntax: '*? +?', meaning: 'As few as possible (lazy)' },
  { syntax: '(…)', meaning: 'Capture group' },
  { syntax: '(?<name>…)', meaning: 'Named capture group' },
  { syntax: '(?:…)', meaning: 'Group without capture' },
  { syntax: 'a|b', meaning: 'a or b' },
  { syntax: '(?=…) (?!…)', meaning: 'Followed by / not followed by' },
  { syntax: '(?<=…) (?<!…)', meaning: 'Preceded by / not preceded by' },
  { syntax: '\\1 \\k<name>', meaning: 'Same text as a group again' },
  { syntax: '$1 $<name>', meaning: 'Replace: text of a group' },
  { syntax: '$&', meaning: 'Replace: the whole match' },
  { syntax: "$` $'", meaning: 'Replace: text before / after the match' },
  { syntax: '$$', meaning: 'Replace: a literal $' },
];

export const REGEX_TESTER_FAQ: readonly FaqItem[] = [
  {
    q: 'Which regex syntax does this use?',
    a: 'It uses the JavaScript RegExp engine, the same one browsers and Node.js use. Syntax from PCRE, Python, or Go mostly works. Features such as possessive quantifiers and inline flags like (?i) do not.',
  },
  {
    q: 'What do the flags mean?',
    a: 'g finds every match instead of only the first. i ignores letter case. m makes ^ and $ match at each line. s lets the dot match line breaks. u reads the text as code points and allows \\p{…} classes.',
  },
  {
    q: 'How do I use groups in the replacement?',
    a: 'Write $1 for the text of group 1 and $<name> for a named group. $& is the whole match, and $$ is a literal dollar sign. Without the g flag, only the first match is replaced.',
  },
  {
    q: 'Why does a group show as not matched?',
    a: 'The group is in an optional or alternative part of the pattern that the match did not use. JavaScript reports such a group as undefined, and the replacement inserts nothing for it.',
  },
  {
    q: 'What happens with a very slow pattern?',
    a: 'The tester runs the pattern in the background and stops it after 2 seconds. It also stops after 1,000 matches. Nested quantifiers such as (a+)+ cause most slow patterns.',
  },
  {
    q: 'Can I paste a regex literal?',
    a: 'Yes. Paste a literal such as /\\d+/gi into the empty pattern field. The tester puts the pattern in the field and turns on the flags. The Copy button gives you the literal back.',
  },
  {
    q: 'Are the presets guaranteed validators?',
    a: 'No. They are starting points for common formats. Each preset matches whole lines, so it turns on the g and m flags and tests every line of the text.',
  },
];
