// How text, comments and attribute values are written so that JSX reads them back unchanged.

const HTML_SPACE = /[ \t\n\f\r]+/g;
// Something JSX would read as a character reference.
const REFERENCE_LIKE = /&(?=#\d+;|#x[0-9a-f]+;|[a-z][a-z0-9]*;)/gi;

export function collapseSpace(text: string): string {
  return text.replace(HTML_SPACE, ' ');
}

export function isBlank(text: string): boolean {
  return /^[ \t\n\f\r]*$/.test(text);
}

export function escapeJsxText(text: string): string {
  return text
    .replace(REFERENCE_LIKE, '&amp;')
    .replace(/[{}<>\u00a0]/g, (ch) => {
      switch (ch) {
        case '{': return '{"{"}';
        case '}': return '{"}"}';
        case '<': return '&lt;';
        case '>': return '&gt;';
        default: return '&nbsp;';
      }
    });
}

/** Text inside a verbatim element: exact, as a template literal when JSX would otherwise change it. */
export function verbatimText(text: string): string {
  if (!/[\s`\\]|\$\{/.test(text)) return escapeJsxText(text);
  return `{\`${text.replace(/\\/g, '\\\\').replace(/`/g, '\\`').replace(/\$\{/g, '\\${')}\`}`;
}

/** A code note inside a JSX comment; "*\/" would end it early. */
export function commentBody(text: string): string {
  return text.replace(/\*\//g, '* /');
}

export function jsxComment(text: string): string {
  return `{/* ${commentBody(text.trim())} */}`;
}

export function attributeValue(value: string): string {
  const needsBraces = /["\n\r\\]/.test(value) || /&(#\d+|#x[0-9a-f]+|[a-z][a-z0-9]*);/i.test(value);
  return needsBraces ? `{${JSON.stringify(value)}}` : `"${value}"`;
}
