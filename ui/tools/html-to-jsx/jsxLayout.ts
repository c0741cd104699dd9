// Lays converted elements out as JSX lines of at most 80 columns (UTF-16 units) where that can be done.
import { jsxProps, type JsxProps } from './jsxAttributes';
import { VERBATIM_ELEMENTS, VOID_ELEMENTS } from './jsxTables';
import { collapseSpace, escapeJsxText, isBlank, jsxComment, verbatimText } from './jsxText';

const LINE_LIMIT = 80;
const HTML_NS = 'http://www.w3.org/1999/xhtml';
const pad = (depth: number) => '  '.repeat(depth);

function isText(node: Node): node is CharacterData {
  return node.nodeType === Node.TEXT_NODE || node.nodeType === Node.CDATA_SECTION_NODE;
}

/** Children that JSX would keep: blank text that spans lines goes, as does anything not text, element or comment. */
function meaningfulChildren(element: Element): Node[] {
  if (element.localName === 'textarea') return [];
  const parent = element instanceof HTMLTemplateElement ? element.content : element;
  return Array.from(parent.childNodes).filter((node) => {
    if (isText(node)) return !(isBlank(node.data) && /[\n\r]/.test(node.data));
    return node.nodeType === Node.ELEMENT_NODE || node.nodeType === Node.COMMENT_NODE;
  });
}

export class JsxWriter {
  private readonly props = new Map<Element, JsxProps>();

  /** Stub handlers made so far, each element counted once however often it is laid out. */
  get handlers(): number {
    let total = 0;
    for (const { handlers } of this.props.values()) total += handlers;
    return total;
  }

  private propsOf(element: Element): string[] {
    let converted = this.props.get(element);
    if (!converted) {
      converted = jsxProps(element);
      this.props.set(element, converted);
    }
    return converted.props;
  }

  private oneLine(node: Node, verbatim: boolean): string {
    if (isText(node)) return verbatim ? verbatimText(node.data) : escapeJsxText(collapseSpace(node.data));
    if (node.nodeType === Node.COMMENT_NODE) return jsxComment((node as Comment).data);
    const element = node as Element;
    const inVerbatim = verbatim || isVerbatim(element);
    const open = `<${element.localName}${this.propsOf(element).map((prop) => ` ${prop}`).join('')}`;
    const children = meaningfulChildren(element);
    if (VOID_ELEMENTS.has(element.localName) || children.length === 0) return `${open} />`;
    return `${open}>${children.map((child) => this.oneLine(child, inVerbatim)).join('')}</${element.localName}>`;
  }

  element(element: Element, depth: number, verbatim = false): string[] {
    const indent = pad(depth);
    const inVerbatim = verbatim || isVerbatim(element);
    const single = this.oneLine(element, inVerbatim);
    if (inVerbatim || (!/[\n\r]/.test(single) && indent.length + single.length <= LINE_LIMIT)) return [indent + single];

    const tag = element.localName;
    const props = this.propsOf(element);
    const children = meaningfulChildren(element);
    const selfClosing = VOID_ELEMENTS.has(tag) || children.length === 0;
    const open = `<${tag}${props.map((prop) => ` ${prop}`).join('')}`;
    const lines =
      indent.length + open.length + 3 <= LINE_LIMIT || props.length <= 1
        ? [`${indent}${open}${selfClosing ? ' />' : '>'}`]
        : [`${indent}<${tag}`, ...props.map((prop) => pad(depth + 1) + prop), indent + (selfClosing ? '/>' : '>')];
    if (selfClosing) return lines;
    return [...lines, ...this.children(children, depth + 1), `${indent}</${tag}>`];
  }

  /** A list of sibling nodes, each on its own lines, with the spaces between them made explicit. */
  children(nodes: Node[], depth: number): string[] {
    const lines: string[] = [];
    const last = nodes.length - 1;
    nodes.forEach((node, index) => {
      if (isText(node)) {
        const text = collapseSpace(node.data);
        if (text === ' ') {
          if (index > 0 && index < last) lines.push(`${pad(depth)}{" "}`);
          return;
        }
        const lead = text.startsWith(' ');
        const trail = text.endsWith(' ');
        const body = escapeJsxText(text.slice(lead ? 1 : 0, trail ? -1 : undefined));
        lines.push(`${pad(depth)}${lead && index > 0 ? '{" "}' : ''}${body}${trail && index < last ? '{" "}' : ''}`);
      } else if (node.nodeType === Node.COMMENT_NODE) {
        lines.push(pad(depth) + jsxComment((node as Comment).data));
      } else {
        lines.push(...this.element(node as Element, depth));
      }
    });
    return lines;
  }
}

function isVerbatim(element: Element): boolean {
  return element.namespaceURI === HTML_NS && VERBATIM_ELEMENTS.has(element.localName);
}
