// SVG copied out of HTML often lacks its namespace declarations; an image without them does not render.

export const SVG_NS = 'http://www.w3.org/2000/svg';
export const XLINK_NS = 'http://www.w3.org/1999/xlink';

export const SVG_NS_NOTE = 'Added the SVG namespace. An SVG image does not render without it.';
export const XLINK_NS_NOTE = 'Added the xlink namespace.';

// The first <svg ...> start tag, with quoted values that may hold ">".
const SVG_START = /<svg(?=[\s/>])(?:"[^"]*"|'[^']*'|[^'">])*>/;

export function addNamespaces(text: string): { text: string; notes: string[] } {
  const match = SVG_START.exec(text);
  if (!match) return { text, notes: [] };
  const tag = match[0];
  let added = '';
  const notes: string[] = [];
  if (!/\sxmlns\s*=/.test(tag)) {
    added += ` xmlns="${SVG_NS}"`;
    notes.push(SVG_NS_NOTE);
  }
  if (text.includes('xlink:') && !/\sxmlns:xlink\s*=/.test(tag)) {
    added += ` xmlns:xlink="${XLINK_NS}"`;
    notes.push(XLINK_NS_NOTE);
  }
  if (!added) return { text, notes };
  const at = match.index + '<svg'.length;
  return { text: text.slice(0, at) + added + text.slice(at), notes };
}
