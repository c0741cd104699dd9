// Removes what an SVG image should not carry: scripts, handlers and script links, editor data,
// comments and indentation. Works in place on a parsed tree.
import { runToEnd } from '../../lib/async/runInSlices';
import { countedWord } from '../../lib/countedWord';

const EDITOR_NAMESPACES = new Set([
  'http://www.inkscape.org/namespaces/inkscape',
  'http://sodipodi.sourceforge.net/DTD/sodipodi-0.dtd',
  'http://inkscape.sourceforge.net/DTD/sodipodi-0.dtd',
  'http://www.bohemiancoding.com/sketch/ns',
  'http://www.serif.com/',
  'http://www.figma.com/figma/ns',
]);
const EDITOR_PREFIXES = new Set(['inkscape', 'sodipodi', 'sketch', 'serif', 'figma']);
const XMLNS_NS = 'http://www.w3.org/2000/xmlns/';

export interface Removed {
  scripts: number;
  handlers: number;
}

function isEditorData(node: Element | Attr): boolean {
  const ns = node.namespaceURI ?? '';
  return EDITOR_NAMESPACES.has(ns) || ns.startsWith('http://ns.adobe.com/') || EDITOR_PREFIXES.has(node.prefix ?? '');
}

/** A link the browser would run: controls and spaces anywhere in it are ignored, as URL parsing ignores them. */
function isScriptLink(value: string): boolean {
  // eslint-disable-next-line no-control-regex
  const squeezed = value.replace(/[\u0000-\u0020]/g, '').toLowerCase();
  return squeezed.startsWith('javascript:') || squeezed.startsWith('vbscript:');
}

function cleanAttributes(element: Element, removed: Removed): void {
  for (const attr of Array.from(element.attributes)) {
    if (attr.namespaceURI === XMLNS_NS) continue;
    if (attr.localName.toLowerCase().startsWith('on') || (attr.localName === 'href' && isScriptLink(attr.value))) {
      element.removeAttributeNode(attr);
      removed.handlers++;
    } else if (isEditorData(attr)) {
      element.removeAttributeNode(attr);
    }
  }
}

function* removeUnusedPrefixes(root: Element): Generator<void, void> {
  const used = new Set<string>();
  for (const element of [root, ...Array.from(root.getElementsByTagName('*'))]) {
    yield;
    if (element.prefix) used.add(element.prefix);
    for (const attr of Array.from(element.attributes)) {
      if (attr.prefix && attr.namespaceURI !== XMLNS_NS) used.add(attr.prefix);
    }
  }
  for (const attr of Array.from(root.attributes)) {
    if (attr.namespaceURI === XMLNS_NS && attr.prefix === 'xmlns' && !used.has(attr.localName)) root.removeAttributeNode(attr);
  }
}

/** Cleans in steps of one element, so that a large drawing can be cleaned in slices. */
export function* cleanSteps(root: Element): Generator<void, Removed> {
  const removed: Removed = { scripts: 0, handlers: 0 };
  // An explicit stack: deep trees must not exhaust the call stack.
  const stack: Element[] = [root];
  while (stack.length > 0) {
    yield;
    const element = stack.pop()!;
    cleanAttributes(element, removed);
    for (const node of Array.from(element.childNodes)) {
      if (node.nodeType === Node.ELEMENT_NODE) {
        const child = node as Element;
        if (child.localName === 'script') removed.scripts++;
        if (child.localName === 'script' || child.localName === 'metadata' || isEditorData(child)) child.remove();
        else stack.push(child);
      } else if (node.nodeType === Node.TEXT_NODE) {
        const text = node as Text;
        if (/^\s*$/.test(text.data) && /[\n\r]/.test(text.data)) text.remove();
        else text.data = text.data.replace(/\s+/g, ' ');
      } else if (node.nodeType !== Node.CDATA_SECTION_NODE) {
        node.remove();
      }
    }
  }
  yield* removeUnusedPrefixes(root);
  return removed;
}

export const cleanSvg = (root: Element): Removed => runToEnd(cleanSteps(root));

export function removalSentence({ scripts, handlers }: Removed): string {
  const parts: string[] = [];
  if (scripts > 0) parts.push(countedWord(scripts, 'script'));
  if (handlers > 0) parts.push(countedWord(handlers, 'event handler or javascript: link', 'event handlers or javascript: links'));
  return parts.length ? `The SVG contained ${parts.join(' and ')}. The outputs do not include them.` : '';
}
