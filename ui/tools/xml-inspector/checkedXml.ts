// Checked XML parsing on the engine's own parser. The engine reports a parse
// error by putting a "parsererror" element into the document, in a place, a
// namespace and with a text that differ between engines, so what such an element
// looks like is learned once from a parse that must fail, and only an element
// that matches it is taken for an error (a document may hold its own).

export const XML_CHARACTER_LIMIT = 1_000_000;
export const TOO_LONG = 'XML is limited to 1 million characters.';
export const DTD_REFUSED = 'DTD and entity declarations are not supported. Remove them before inspecting XML.';
export const INVALID_XML = 'Invalid XML.';
const MESSAGE_LIMIT = 500;

export type Checked<T> = { ok: true; value: T } | { ok: false; message: string };

interface ErrorSignature {
  namespace: string | null;
  attributes: string;
}

let signature: ErrorSignature | null = null;

const attributeText = (element: Element) =>
  Array.from(element.attributes, (attribute) => `${attribute.name}=${attribute.value}`)
    .sort()
    .join('\n');

function engineErrorSignature(): ErrorSignature {
  if (signature) return signature;
  const failed = new DOMParser().parseFromString('<', 'application/xml');
  const element = Array.from(failed.getElementsByTagName('*')).find((node) => node.localName === 'parsererror');
  signature = element ? { namespace: element.namespaceURI, attributes: attributeText(element) } : { namespace: null, attributes: '' };
  return signature;
}

function engineError(document: Document): Element | null {
  const { namespace, attributes } = engineErrorSignature();
  const candidates = namespace === null ? document.getElementsByTagName('parsererror') : document.getElementsByTagNameNS(namespace, 'parsererror');
  for (const element of Array.from(candidates)) {
    if (element.localName === 'parsererror' && attributeText(element) === attributes) return element;
  }
  return null;
}

// Chromium and WebKit put the message in a div between two headings; other
// engines give the text alone.
function errorText(element: Element): string {
  const detail = Array.from(element.children).find((child) => child.localName === 'div');
  return (detail ?? element).textContent?.trim().slice(0, MESSAGE_LIMIT) ?? '';
}

/** Whether the text declares a DTD or an entity outside comments and CDATA sections. */
export function declaresDtd(text: string): boolean {
  const visible = text.replace(/<!--[\s\S]*?-->/g, ' ').replace(/<!\[CDATA\[[\s\S]*?\]\]>/g, ' ');
  return /<!(DOCTYPE|ENTITY)/i.test(visible);
}

export function parseXmlChecked(text: string): Checked<Document> {
  if (text.length > XML_CHARACTER_LIMIT) return { ok: false, message: TOO_LONG };
  if (declaresDtd(text)) return { ok: false, message: DTD_REFUSED };
  const document = new DOMParser().parseFromString(text, 'application/xml');
  const error = engineError(document);
  if (error) return { ok: false, message: errorText(error) || INVALID_XML };
  return { ok: true, value: document };
}
