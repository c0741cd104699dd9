// An inline style attribute as a React style object: style={{ marginTop: "8px" }}.

/** Splits at ";" that stand outside quotes and parentheses. */
function declarations(css: string): string[] {
  const parts: string[] = [];
  let quote = '';
  let depth = 0;
  let start = 0;
  for (let i = 0; i < css.length; i++) {
    const ch = css[i];
    if (quote) {
      if (ch === '\\') i++;
      else if (ch === quote) quote = '';
    } else if (ch === '"' || ch === "'") quote = ch;
    else if (ch === '(') depth++;
    else if (ch === ')') depth = Math.max(0, depth - 1);
    else if (ch === ';' && depth === 0) {
      parts.push(css.slice(start, i));
      start = i + 1;
    }
  }
  parts.push(css.slice(start));
  return parts;
}

const camel = (name: string) => name.replace(/(?<!-)-+([a-z0-9])/g, (_, ch: string) => ch.toUpperCase());

export function styleKey(property: string): string {
  if (property.startsWith('--')) return property;
  const name = property.toLowerCase();
  if (name.startsWith('-ms-')) return `ms${camel(name.slice(3))}`;
  // Other vendor prefixes keep a capital: -webkit-transform is WebkitTransform.
  if (name.startsWith('-')) return camel(name.slice(1)).replace(/^./, (ch) => ch.toUpperCase());
  return camel(name);
}

/** The object's entries, or null when the attribute holds no declaration. */
export function styleObject(css: string): string | null {
  const entries: string[] = [];
  for (const part of declarations(css.replace(/\/\*[\s\S]*?(\*\/|$)/g, ''))) {
    const colon = part.indexOf(':');
    if (colon < 0) continue;
    const property = part.slice(0, colon).trim();
    const value = part.slice(colon + 1).trim();
    if (!property || !value) continue;
    const key = styleKey(property);
    entries.push(`${/^[A-Za-z_$][\w$]*$/.test(key) ? key : JSON.stringify(key)}: ${JSON.stringify(value)}`);
  }
  return entries.length ? `{{ ${entries.join(', ')} }}` : null;
}
