import type { FaqItem } from '../../widgets';

export const MERMAID_FAQ: FaqItem[] = [
  {
    q: 'Which diagram types work?',
    a:
      'All types that Mermaid 11 supports, such as flowcharts, sequence, class, state, entity relationship, Gantt, pie, mind map, timeline, and Git graph diagrams. Pick a template to start from an example.',
  },
  {
    q: 'Can I draw a diagram instead of typing it?',
    a:
      'Yes, for flowcharts. Select Draw, then add nodes, drag between the dots at the sides of two nodes to link them, and click a node or a link to change its label, shape, or line. Double-click the empty canvas to add a node there. Each change rewrites the Mermaid text.',
  },
  {
    q: 'What does Draw mode keep from my text?',
    a:
      'Nodes, shapes, links, link labels, the direction, and the lines for styles, classes, clicks, and comments. A canvas edit writes the text again in a standard form, and the kept lines move to the end. Subgraphs do not work in Draw mode yet. Edit them in the text.',
  },
  {
    q: 'Do node positions on the canvas change the diagram?',
    a:
      'No. Mermaid places the nodes itself, so the Preview layout can differ from the canvas. Positions help you arrange the canvas while you draw, and they stay until you close the tool. The direction setting does change the diagram.',
  },
  {
    q: 'Is it safe to render a diagram from someone else?',
    a:
      "Yes. The tool uses Mermaid's strict security level, which removes HTML and scripts from labels and turns off click handlers. The diagram shows as an image, so nothing in it can run or load from the network.",
  },
  {
    q: 'Why do HTML tags in labels show as text?',
    a: 'Labels are plain SVG text, so HTML formatting does not apply. Plain text labels also let the tool export PNG files.',
  },
  {
    q: 'How do I change the colors?',
    a:
      'Use the Light and Dark switch, or add a %%{init: {"theme": "forest"}}%% line at the top of the diagram. Theme variables in that line also work.',
  },
  {
    q: 'What size is the PNG?',
    a:
      'Twice the diagram size, for sharp text on high-density screens. Very large diagrams are scaled down to 8192 pixels on the longest side.',
  },
];
