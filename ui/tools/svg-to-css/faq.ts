import type { FaqItem } from '../../widgets';

export const SVG_TO_CSS_FAQ: readonly FaqItem[] = [
  {
    q: 'Which data URI should I use?',
    a: 'Use the URL-encoded one in CSS. It is usually smaller than Base64, and it compresses better with gzip. Use Base64 where a tool only accepts Base64.',
  },
  {
    q: 'How does the mask snippet tint an icon?',
    a: 'The SVG becomes a mask, and `background-color: currentColor` fills it. The icon takes the text color, so you can change it with `color` or on hover.',
  },
  {
    q: 'What does Optimize with SVGO change?',
    a: 'SVGO shortens path data and numbers, merges paths and groups, converts shapes to paths, shortens colors, and removes hidden elements and default values. It keeps the `viewBox` and `<title>`, so the icon still scales and keeps its accessible name. Turn it off to keep the original structure, for example when CSS or JavaScript selects elements by ID.',
  },
  {
    q: 'What does the tool remove?',
    a: 'The XML prolog, comments, `<metadata>`, editor data from Inkscape, Sodipodi, Illustrator, and Sketch, and source indentation. It also removes `<script>` elements, `on*` attributes, and `javascript:` links.',
  },
  {
    q: 'Why was a namespace added?',
    a: 'SVG copied from HTML often has no `xmlns`. A browser shows an SVG image only when the root element has the SVG namespace, so the tool adds it.',
  },
];
