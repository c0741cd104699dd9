// The text as an XML document through the engine's parser, with its message made readable.
import { SVG_NS } from './namespaces';

export const NOT_WELL_FORMED = 'The SVG is not well-formed XML.';

export type ParsedSvg = { ok: true; root: Element } | { ok: false; message: string };

function parserMessage(error: Element): string {
  const text = (error.textContent ?? '')
    .replace(/\s+/g, ' ')
    .trim()
    .replace(/^This page contains the following errors:\s*/, '')
    .replace(/(?:(?<!\s)\s+)?Below is a rendering.*$/, '')
    .trim();
  return text || NOT_WELL_FORMED;
}

export function parseSvg(text: string): ParsedSvg {
  const doc = new DOMParser().parseFromString(text, 'image/svg+xml');
  // The engine reports a failure as a parsererror element of its own, not in the SVG namespace.
  const error = Array.from(doc.getElementsByTagName('parsererror')).find((element) => element.namespaceURI !== SVG_NS);
  if (error) return { ok: false, message: parserMessage(error) };
  const root = doc.documentElement;
  if (!root || root.localName !== 'svg' || root.namespaceURI !== SVG_NS) {
    return { ok: false, message: `The root element is <${root?.nodeName ?? ''}>. An SVG file starts with <svg>.` };
  }
  return { ok: true, root };
}
