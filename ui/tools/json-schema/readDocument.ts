// Reading the schema or the data with source locations. Text that starts with "{" or
// "[" is strict JSON, read by the core's locating reader (whose locations stay in the
// core behind a handle); the value itself comes from JSON.parse of the accepted text.
// Any other text is one YAML document, located through its nodes' source ranges.
import { isMap, isScalar, isSeq, type Document, type Node } from 'yaml';
import type { LocatedJson, PointerRanges, TextRange } from '../../lib/json/locatedJson';
import { readYaml, yamlErrorText } from '../../lib/yaml/readYaml';

export type ReadDocument =
  | {
      ok: true;
      format: 'json' | 'yaml';
      value: unknown;
      locate(pointer: string): PointerRanges | null;
      release(): void;
    }
  | { ok: false; error: string };

const unescapeToken = (token: string) => token.replace(/~1/g, '/').replace(/~0/g, '~');

function nodeRange(node: Node | null | undefined): TextRange | null {
  const range = node?.range;
  return range ? { start: range[0], end: range[1] } : null;
}

// The pointer's node in the YAML document, or its nearest ancestor that exists.
function locateYaml(document: Document, pointer: string): PointerRanges | null {
  let node = document.contents as Node | null;
  let value = nodeRange(node);
  if (!value) return null;
  let key: TextRange | null = null;
  const tokens = pointer === '' ? [] : pointer.slice(1).split('/').map(unescapeToken);
  for (const token of tokens) {
    let next: { node: Node | null; key: TextRange | null } | null = null;
    if (isMap(node)) {
      for (const pair of node.items) {
        const name = isScalar(pair.key) ? String(pair.key.value) : String(pair.key);
        if (name === token) next = { node: pair.value as Node | null, key: nodeRange(pair.key as Node) };
      }
    } else if (isSeq(node) && /^(0|[1-9]\d*)$/.test(token)) {
      const item = node.items[Number(token)];
      if (item !== undefined) next = { node: item as Node | null, key: null };
    }
    const range = next && (nodeRange(next.node) ?? next.key);
    if (!next || !range) return { exact: false, value, key };
    node = next.node;
    value = range;
    key = next.key;
  }
  return { exact: true, value, key };
}

export function readWithLocations(text: string, reader: LocatedJson): ReadDocument {
  if (/^\s*[[{]/.test(text)) {
    const read = reader.read(text);
    if (!read.ok) return { ok: false, error: `Line ${read.line ?? 1}, column ${read.column ?? 1}: Invalid JSON. ${read.message}.` };
    let value: unknown;
    try {
      value = JSON.parse(text);
    } catch {
      // The reader accepted it, so only the engine's own limits (depth) refuse it here.
      reader.release(read.handle);
      return { ok: false, error: 'Invalid JSON. The document nests too deeply to read.' };
    }
    return {
      ok: true,
      format: 'json',
      value,
      locate: (pointer) => reader.locate(read.handle, pointer),
      release: () => reader.release(read.handle),
    };
  }
  const yaml = readYaml(text, { keepDocument: true });
  if (!yaml.ok) return { ok: false, error: yamlErrorText(yaml) };
  const document = yaml.document as Document;
  return { ok: true, format: 'yaml', value: yaml.value, locate: (pointer) => locateYaml(document, pointer), release: () => undefined };
}

/** Selects the issue's value, or its property name, in the text area and scrolls it a third of the way down. */
export function selectLocation(textArea: HTMLTextAreaElement, document: ReadDocument, issue: { pointer: string; key: boolean }): void {
  if (!document.ok) return;
  const found = document.locate(issue.pointer);
  if (!found) return;
  const range = issue.key && found.exact && found.key ? found.key : found.value;
  textArea.focus();
  textArea.setSelectionRange(range.start, range.end);
  const lineHeight = parseFloat(getComputedStyle(textArea).lineHeight) || 22;
  const line = textArea.value.slice(0, range.start).split('\n').length - 1;
  textArea.scrollTop = Math.max(0, line * lineHeight - textArea.clientHeight / 3);
}
