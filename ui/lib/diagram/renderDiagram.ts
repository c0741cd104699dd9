// Mermaid text to a self-sized SVG under the strict security level. HTML labels
// stay off and, with the other protected keys, cannot be switched back on by a
// directive or front matter in the text: labels are plain SVG text, scripts and
// click handlers are removed, and the view shows the result only as an image.
import { loadMermaid } from './mermaidLibrary';
import { sizeSvg } from './svgSize';

// Mermaid measures text in the page, so rendering runs on the interface thread;
// these limits keep the largest diagram admitted to short tasks (bench/mermaid_ui.mjs:
// a flowchart's render time grows with its links, and 500 took several seconds).
export const MAX_TEXT_SIZE = 50_000;
export const MAX_EDGES = 200;

export const PROTECTED_KEYS = [
  'secure',
  'securityLevel',
  'startOnLoad',
  'maxTextSize',
  'suppressErrorRendering',
  'maxEdges',
  'htmlLabels',
];

export interface RenderedDiagram {
  svg: string;
  width: number;
  height: number;
  type: string;
}

let renders = 0;

export async function renderDiagram(text: string, dark: boolean): Promise<RenderedDiagram> {
  const mermaid = await loadMermaid();
  mermaid.initialize({
    startOnLoad: false,
    securityLevel: 'strict',
    htmlLabels: false,
    flowchart: { htmlLabels: false },
    suppressErrorRendering: true,
    theme: dark ? 'dark' : 'default',
    secure: PROTECTED_KEYS,
    maxTextSize: MAX_TEXT_SIZE,
    maxEdges: MAX_EDGES,
  });
  const parsed = await mermaid.parse(text);
  renders += 1;
  const { svg, diagramType } = await mermaid.render(`mermaid-diagram-${renders}`, text);
  const type = diagramType || (parsed ? parsed.diagramType : '') || 'unknown';
  return { ...sizeSvg(svg), type };
}
