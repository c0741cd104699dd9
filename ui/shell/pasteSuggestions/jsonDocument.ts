// What the recognisers ask of a strict JSON document: is it one, is it a HAR export,
// does it name a JSON Schema meta-schema. One parse and one walk serve all three.

const META_SCHEMA = /^https?:\/\/json-schema\.org\/(?:[\w.-]+\/)*schema#?$/;

export interface JsonDocumentFacts {
  har: boolean;
  schema: boolean;
}

/** Facts about a strict JSON object or array, or null when the text is not one. */
export function readJsonDocument(text: string): JsonDocumentFacts | null {
  if (text[0] !== '{' && text[0] !== '[') return null;
  let root: unknown;
  try {
    root = JSON.parse(text);
  } catch {
    // A syntax error, or nesting deeper than the engine parses.
    return null;
  }
  // Most documents name neither member: skip the walk for them.
  let entriesSettled = !text.includes('"entries"');
  let schemaSettled = !text.includes('"$schema"');
  const found = { entries: false, schema: false };
  // An explicit stack: documents can nest far deeper than the call stack allows.
  const pending: unknown[] = [root];
  while (pending.length > 0 && !(entriesSettled && schemaSettled)) {
    const value = pending.pop();
    if (typeof value !== 'object' || value === null) continue;
    if (Array.isArray(value)) {
      for (const item of value) pending.push(item);
      continue;
    }
    const record = value as Record<string, unknown>;
    if (Array.isArray(record.entries)) entriesSettled = found.entries = true;
    if (typeof record.$schema === 'string' && META_SCHEMA.test(record.$schema)) schemaSettled = found.schema = true;
    for (const key in record) pending.push(record[key]);
  }
  return { har: found.entries && /^\{\s*"log"/.test(text), schema: found.schema };
}
