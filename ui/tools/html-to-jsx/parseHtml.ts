// The input as top-level nodes, parsed by the engine into documents that are never shown:
// scripts do not run and nothing loads.

const ELEMENT = 1;
const TEXT = 3;
const COMMENT = 8;

function kept(node: Node): boolean {
  if (node.nodeType === ELEMENT || node.nodeType === COMMENT) return true;
  return node.nodeType === TEXT && !/^[ \t\n\f\r]*$/.test(node.nodeValue ?? '');
}

export function topLevelNodes(html: string): Node[] {
  const parse = () => new DOMParser().parseFromString(html, 'text/html');
  if (/<html[\s>]/i.test(html)) return [parse().documentElement];
  // Only the tags themselves: "<header" is no reason to parse a whole document.
  if (/<(head|body)[\s>]/i.test(html)) {
    const doc = parse();
    return /<head[\s>]/i.test(html) ? [doc.head, doc.body] : [doc.body];
  }
  const template = document.implementation.createHTMLDocument('').createElement('template');
  template.innerHTML = html;
  return Array.from(template.content.childNodes).filter(kept);
}
