import type { FaqItem } from '../../widgets';

export const HTML_TO_JSX_FAQ: readonly FaqItem[] = [
  {
    q: 'Is the HTML run or loaded while it converts?',
    a: 'No. The HTML is parsed into a separate document that is never shown. Scripts do not run, and images and other files do not load.',
  },
  {
    q: 'What happens to onclick and other event attributes?',
    a: 'Each one becomes a React prop such as `onClick={() => {}}`. The original code is kept in a comment next to it. React needs a function, so write the handler yourself.',
  },
  {
    q: 'Why do some inputs get defaultValue?',
    a: 'In React, `value` and `checked` make a field controlled. The tool uses `defaultValue` and `defaultChecked` so the field keeps working without state.',
  },
  {
    q: 'How is whitespace handled?',
    a: 'Indentation in the source is dropped, as JSX does. A space between inline elements is kept as `{" "}`. Text inside `<pre>`, `<textarea>`, `<script>`, and `<style>` is kept exactly in a template literal.',
  },
];
