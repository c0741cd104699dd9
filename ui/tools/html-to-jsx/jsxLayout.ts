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

  /**
   * The node on one line when that fits in `room` columns without a line break, or null.
   * It gives up at the first part past the room, so a large element is not written out
   * whole at every level of its tree only to be dropped (that made long documents quadratic).
   */
  private fitted(root: Node, room: number): string | null {
    let line = '';
    const add = (text: string) => {
      line += text;
      return line.length <= room && !/[\n\r]/.test(text);
    };
    const write = (node: Node, verbatim: boolean): boolean => {
      if (isText(node)) {
        if (nonSpaceExceeds(node.data, room - line.length)) return false;
        return add(verbatim ? verbatimText(node.data) : escapeJsxText(collapseSpace(node.data)));
      }
      if (node.nodeType === Node.COMMENT_NODE) return add(jsxComment((node as Comment).data));
      const element = node as Element;
      if (!add(`<${element.localName}${this.propsOf(element).map((prop) => ` ${prop}`).join('')}`)) return false;
      const children = meaningfulChildren(element);
      if (VOID_ELEMENTS.has(element.localName) || children.length === 0) return add(' />');
      if (!add('>')) return false;
      const inVerbatim = verbatim || isVerbatim(element);
      for (const child of children) if (!write(child, inVerbatim)) return false;
      return add(`</${element.localName}>`);
    };
    return write(root, false) ? line : null;
  }

  /** The element's lines; it yields after each element, so a long document can be written in slices. */
  *element(element: Element, depth: number, verbatim = false): Generator<void, string[]> {
    yield;
    const indent = pad(depth);
    const inVerbatim = verbatim || isVerbatim(element);
    if (inVerbatim) return [indent + this.oneLine(element, true)];
    const single = this.fitted(element, LINE_LIMIT - indent.length);
    if (single !== null) return [indent + single];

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
    return [...lines, ...(yield* this.children(children, depth + 1)), `${indent}</${tag}>`];
  }

  /** A list of sibling nodes, each on its own lines, with the spaces between them made explicit. */
  *children(nodes: Node[], depth: number): Generator<void, string[]> {
    const lines: string[] = [];
    const last = nodes.length - 1;
    for (const [index, node] of nodes.entries()) {
      if (isText(node)) {
        const text = collapseSpace(node.data);
        if (text === ' ') {
          if (index > 0 && index < last) lines.push(`${pad(depth)}{" "}`);
          continue;
        }
        const lead = text.startsWith(' ');
        const trail = text.endsWith(' ');
        const body = escapeJsxText(text.slice(lead ? 1 : 0, trail ? -1 : undefined));
        lines.push(`${pad(depth)}${lead && index > 0 ? '{" "}' : ''}${body}${trail && index < last ? '{" "}' : ''}`);
      } else if (node.nodeType === Node.COMMENT_NODE) {
        lines.push(pad(depth) + jsxComment((node as Comment).data));
      } else {
        for (const line of yield* this.element(node as Element, depth)) lines.push(line);
      }
    }
    return lines;
  }
}

/** Whether `text` holds more than `limit` characters other than spaces (each stays in the written text); stops counting there. */
function nonSpaceExceeds(text: string, limit: number): boolean {
  let count = 0;
  for (let i = 0; i < text.length; i++) {
    const code = text.charCodeAt(i);
    if (code !== 32 && code !== 9 && code !== 10 && code !== 12 && code !== 13 && ++count > limit) return true;
  }
  return false;
}

function isVerbatim(element: Element): boolean {
  return element.namespaceURI === HTML_NS && VERBATIM_ELEMENTS.has(element.localName);
}
