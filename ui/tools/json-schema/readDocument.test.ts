import { beforeAll, expect, it } from 'vitest';
import { locatedJson, type LocatedJson } from '../../lib/json/locatedJson';
import { loadNodeCore } from '../../lib/core/nodeTestCore';
import { readWithLocations, type ReadDocument } from './readDocument';

let reader: LocatedJson;
beforeAll(async () => {
  reader = locatedJson(await loadNodeCore());
});

// The text a pointer's value (or member name) covers.
function covered(text: string, document: ReadDocument, pointer: string, key = false): string | null {
  if (!document.ok) return null;
  const found = document.locate(pointer);
  if (!found) return null;
  const range = key && found.exact && found.key ? found.key : found.value;
  return text.slice(range.start, range.end);
}

it('reads JSON with its values and member names located, through any ancestor', () => {
  const text = '{"a😀": [1, {"b/c": "x"}],\n "n": null}';
  const document = readWithLocations(text, reader);
  expect(document.ok && document.format).toBe('json');
  expect(document.ok && document.value).toEqual({ 'a😀': [1, { 'b/c': 'x' }], n: null });
  expect(covered(text, document, '/a😀/1/b~1c')).toBe('"x"');
  expect(covered(text, document, '/a😀/1/b~1c', true)).toBe('"b/c"');
  expect(covered(text, document, '/a😀/1/missing', true)).toBe('{"b/c": "x"}');
  expect(covered(text, document, '/n', true)).toBe('"n"');
  if (document.ok) document.release();
});

it('words JSON and YAML reading errors with their positions', () => {
  const cases: [string, string][] = [
    ['{"a": 1,}', 'Line 1, column 9: Invalid JSON. Trailing comma before }.'],
    ['[1,\n 2', 'Line 2, column 3: Invalid JSON. Unexpected end of input. Expected "," or "]".'],
    ['a: [1, 2\nb: 3', 'Line 2, column 1:'],
  ];
  for (const [text, message] of cases) {
    const document = readWithLocations(text, reader);
    expect(document.ok).toBe(false);
    if (!document.ok) expect(document.error.startsWith(message)).toBe(true);
  }
  const yaml = readWithLocations('a: [1, 2\nb: 3', reader);
  expect(!yaml.ok && yaml.error).toContain('Invalid YAML.');
});

it('locates YAML values and keys through the source ranges', () => {
  const text = 'kind: Pod\nspec:\n  containers:\n    - name: web\n      image: nginx\n';
  const document = readWithLocations(text, reader);
  expect(document.ok && document.format).toBe('yaml');
  expect(covered(text, document, '/spec/containers/0/image')).toBe('nginx');
  expect(covered(text, document, '/spec/containers/0/image', true)).toBe('image');
  expect(covered(text, document, '/spec/containers/3')).toContain('- name: web');
});
