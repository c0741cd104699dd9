// Writes a cleaned tree back as markup: only elements, attributes, text and CDATA remain after cleaning.
import { runToEnd } from '../../lib/async/runInSlices';

export type Quote = '"' | "'";

const escapeText = (text: string) => text.replace(/&/g, '&amp;').replace(/</g, '&lt;').replace(/>/g, '&gt;');

function escapeAttribute(value: string, quote: Quote): string {
  const escaped = value.replace(/&/g, '&amp;').replace(/</g, '&lt;');
  return quote === '"' ? escaped.replace(/"/g, '&quot;') : escaped.replace(/'/g, '&apos;');
}

/** Writes in steps of one node, so that a large drawing can be written in slices. */
export function* serializeSteps(root: Element, quote: Quote): Generator<void, string> {
  const out: string[] = [];
  // Entries are nodes to open or closing tags to write, so deep trees need no recursion.
  const stack: (Node | string)[] = [root];
  while (stack.length > 0) {
    yield;
    const item = stack.pop()!;
    if (typeof item === 'string') {
      out.push(item);
    } else if (item.nodeType === Node.TEXT_NODE) {
      out.push(escapeText((item as Text).data));
    } else if (item.nodeType === Node.CDATA_SECTION_NODE) {
      out.push(`<![CDATA[${(item as CDATASection).data}]]>`);
    } else if (item.nodeType === Node.ELEMENT_NODE) {
      const element = item as Element;
      const attributes = Array.from(element.attributes)
        .map((attr) => ` ${attr.name}=${quote}${escapeAttribute(attr.value, quote)}${quote}`)
        .join('');
      if (!element.hasChildNodes()) {
        out.push(`<${element.nodeName}${attributes}/>`);
        continue;
      }
      out.push(`<${element.nodeName}${attributes}>`);
      stack.push(`</${element.nodeName}>`);
      const children = Array.from(element.childNodes);
      for (let i = children.length - 1; i >= 0; i--) stack.push(children[i]);
    }
  }
  return out.join('');
}

export const serializeSvg = (root: Element, quote: Quote): string => runToEnd(serializeSteps(root, quote));
