import type { FaqItem } from '../../widgets';

export const TEXT_COMPARE_FAQ: readonly FaqItem[] = [
  {
    q: 'What is the difference between the line, word, character, and unified views?',
    a: 'Line view shows every line and marks the changed ones. Word view and character view list only the changed lines and highlight what changed inside each one. Unified view shows patch-style output similar to Git. All views show the same comparison at different levels of detail.',
  },
  {
    q: 'When should I use word view instead of character view?',
    a: 'Use word view for prose and code, because it marks whole words and keeps the result easy to read. Use character view to find a single changed character, such as a typo or a changed digit.',
  },
  {
    q: 'What happens when I insert or delete a line?',
    a: 'The tool aligns the two texts before it compares them. An inserted or deleted line shows as one change, and the lines after it stay unchanged.',
  },
  {
    q: 'How is similarity calculated?',
    a: 'Similarity is the share of lines that match after alignment, out of the longer text. The ignore whitespace and ignore case options apply to it.',
  },
  {
    q: 'How do I move between changes?',
    a: 'Use the arrow buttons above the differences. A change is a group of changed lines next to each other. The counter shows which change is selected and how many there are.',
  },
  {
    q: 'Why does a modified line appear as a removal and an addition in unified view?',
    a: 'Patch-style diffs show a changed line as the old line removed and the new line added. Git and code review tools use the same format, so you can copy it into a discussion or apply it as a patch.',
  },
];
