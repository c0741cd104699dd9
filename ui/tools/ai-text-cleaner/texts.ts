// The cleaner's own sentences.
import { countedWord } from '../../lib/countedWord';
import type { FaqItem } from '../../widgets';

export function statusText(inputLength: number, outputLength: number, total: number): string {
  const lengths = `${inputLength.toLocaleString()} → ${outputLength.toLocaleString()} characters`;
  return `${lengths} · ${total === 0 ? 'No changes' : countedWord(total, 'change')}`;
}

export const CLEANER_FAQ: readonly FaqItem[] = [
  {
    q: 'Which invisible characters are removed?',
    a: 'Zero-width spaces and joiners, the word joiner, the byte order mark, soft hyphens, bidirectional marks, embeddings, and isolates, stray variation selectors, and tag characters. Joiners and selectors inside emoji sequences such as family or flag emoji are kept, and so are joiners inside words in scripts such as Persian or Hindi.',
  },
  {
    q: 'Is text inside code changed?',
    a: 'Markdown and citation removal skip fenced code blocks and inline code. Quote, dash, space, and invisible character options apply everywhere, because curly quotes and hidden characters also break code.',
  },
  {
    q: 'Which citation markers are removed?',
    a: 'Numeric markers such as `[1]`, `[1, 2]`, and `[1][2]`, ChatGPT markers such as `【4†source】` and `:contentReference[oaicite:0]{index=0}`, and private-use cite markers. Index expressions such as `arr[1] = x` are left alone.',
  },
  {
    q: 'Can I run the cleaner twice?',
    a: 'Yes. The options give the same result when you clean text that is already clean, so a second pass reports no changes.',
  },
];
