// XPath 1.0 over a checked document, with the user's namespace prefixes.
import type { Checked } from './checkedXml';

export const MATCH_LIMIT = 10_000;
export const TOO_MANY = 'More than 10,000 matches. Narrow your XPath query.';
export const BAD_NAMESPACES = 'Namespaces must use prefix=URI, one per line.';
export const NO_MATCHES = 'No matches';

export function readNamespaceLines(lines: string): Checked<Map<string, string>> {
  const map = new Map<string, string>();
  for (const line of lines.split(/\r?\n/)) {
    if (line.trim() === '') continue;
    const equals = line.indexOf('=');
    const prefix = line.slice(0, Math.max(equals, 0)).trim();
    const uri = line.slice(equals + 1).trim();
    if (equals < 1 || prefix === '' || uri === '') return { ok: false, message: BAD_NAMESPACES };
    map.set(prefix, uri);
  }
  return { ok: true, value: map };
}

function nodeText(node: Node, serializer: XMLSerializer): string {
  if (node.nodeType === Node.ATTRIBUTE_NODE || node.nodeType === Node.TEXT_NODE || node.nodeType === Node.CDATA_SECTION_NODE) {
    return node.nodeValue ?? '';
  }
  return serializer.serializeToString(node);
}

export function evaluateXPath(document: Document, expression: string, namespaceLines: string): Checked<string> {
  const serializer = new XMLSerializer();
  if (expression.trim() === '') return { ok: true, value: serializer.serializeToString(document) };
  const namespaces = readNamespaceLines(namespaceLines);
  if (!namespaces.ok) return namespaces;
  // An object rather than a function: every engine takes that form.
  const resolve = {
    lookupNamespaceURI: (prefix: string | null) =>
      (prefix !== null && namespaces.value.get(prefix)) || document.documentElement.lookupNamespaceURI(prefix),
  };
  try {
    const result = document.evaluate(expression, document, resolve, XPathResult.ANY_TYPE, null);
    switch (result.resultType) {
      case XPathResult.NUMBER_TYPE:
        return { ok: true, value: String(result.numberValue) };
      case XPathResult.STRING_TYPE:
        return { ok: true, value: result.stringValue };
      case XPathResult.BOOLEAN_TYPE:
        return { ok: true, value: String(result.booleanValue) };
    }
    // A node-set: read again as a snapshot, which is in document order.
    const nodes = document.evaluate(expression, document, resolve, XPathResult.ORDERED_NODE_SNAPSHOT_TYPE, null);
    if (nodes.snapshotLength > MATCH_LIMIT) return { ok: false, message: TOO_MANY };
    if (nodes.snapshotLength === 0) return { ok: true, value: NO_MATCHES };
    const texts: string[] = [];
    for (let index = 0; index < nodes.snapshotLength; index++) texts.push(nodeText(nodes.snapshotItem(index)!, serializer));
    return { ok: true, value: texts.join('\n') };
  } catch (error) {
    return { ok: false, message: error instanceof Error ? error.message : String(error) };
  }
}
