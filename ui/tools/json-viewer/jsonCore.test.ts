import { readFileSync } from 'node:fs';
import { resolve } from 'node:path';
import { describe, expect, it } from 'vitest';
import { loadNodeCore } from '../../lib/core/nodeTestCore';
import { OUTPUT_MODE_NUMBERS, jsonCore } from './jsonCore';

describe('the JSON Viewer and its core agree', () => {
  it('on the numbers of the output modes', () => {
    // The core's own enum, as render.h declares it.
    const header = readFileSync(resolve(process.cwd(), 'core/tools/json-viewer/render.h'), 'utf8');
    const declared = /enum class OutputMode[^{]*\{([^}]*)\}/.exec(header)?.[1];
    const core = Object.fromEntries(
      (declared ?? '').split(',').map((entry) => {
        const [name, value] = entry.split('=').map((part) => part.trim());
        return [name.toLowerCase(), Number(value)];
      }),
    );
    expect(core).toEqual(OUTPUT_MODE_NUMBERS);
  });

  it('on the names of the bindings, and on the read summary', async () => {
    const core = await loadNodeCore();
    expect(jsonCore.bindings.filter((name) => !core.hasBinding(name))).toEqual([]);
    const json = jsonCore(core);
    // A key with a quote and a backslash: the reply that lists it must stay well-formed.
    const read = json.read("{'n\\u00e9': [1, 123456789012345678901], \"q\\\"\\\\\": 1}");
    expect(read).toMatchObject({
      ok: true,
      notice: expect.stringMatching(/^Repaired/),
      largeNumbers: 1,
      stats: { type: 'object', keys: 2, depth: 2 },
    });
    if (!read.ok) return;
    const paths = json.paths(read.doc, 10);
    expect(paths.slice(0, 3)).toEqual(['né', 'né[0]', 'né[1]']);
    expect(paths).toHaveLength(4);
    expect(paths[3]).toBe(String.raw`['q"\\']`); // the path escapes the backslash
    json.release(read.doc);
    expect(json.errorContext('{"a": tru}', 6)).toEqual({ text: '{"a": tru}', caretColumn: 6 });
  });
});
