import type { FaqItem } from '../../widgets';

export const CASE_CONVERTER_FAQ: readonly FaqItem[] = [
  {
    q: 'How does the tool find the words?',
    a: 'Spaces, underscores, hyphens, dots, and other symbols separate words. A capital letter starts a new word. A run of capitals is one word, so `HTTPServerID` becomes `http`, `server`, and `id`.',
  },
  {
    q: 'How are plurals and numbers handled?',
    a: 'A capital run that ends in a lowercase s is one plural word, so `userIDs` becomes `user_ids`. Digits stay with the word before them, so `base64Encode` becomes `base64_encode`.',
  },
  {
    q: 'What does Keep acronyms do?',
    a: 'It keeps words that you wrote in capitals, such as `ID` or `URL`, in capitals. This applies to camelCase, PascalCase, Train-Case, Title Case, and Sentence case. `user_ID` becomes `UserID` instead of `UserId`. If the whole line is in capitals, no word counts as an acronym.',
  },
  {
    q: 'Can I convert many names at once?',
    a: 'Yes. Put one name on each line. The tool converts each line on its own and keeps blank lines.',
  },
  {
    q: 'How is the slug made?',
    a: 'The slug is for URLs. The tool removes accents, so `Crème Brûlée` becomes `creme-brulee`. It writes letters such as `ß` and `æ` as `ss` and `ae`. Other symbols become the separator. Letters with no ASCII form, such as CJK, are removed. Set Max length to cut the slug at a word boundary.',
  },
  {
    q: 'Why do lowercase and UPPERCASE keep my punctuation?',
    a: 'These two cases change only the letter case of your text. The other cases rebuild the text from its words, so they drop symbols.',
  },
];
