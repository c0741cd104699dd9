import { describe, expect, it } from 'vitest';
import { callBinding, callHeldBinding, readText, writeText, writeUtf8 } from './boundary';
import { utf8 } from './coreModule';
import type { CoreModule } from './coreModule';

// A stand-in module: a growable memory with a bump allocator and bindings that
// answer through result blocks exactly as core/wasm/boundary.cpp lays them out.
function fakeModule(bindings: Record<string, (core: CoreModule, ...wired: number[]) => number>) {
  let buffer = new ArrayBuffer(64);
  let top = 16;
  const freed: number[] = [];
  const resized: { pointer: number; bytes: number }[] = [];
  const core = {
    get HEAPU8() { return new Uint8Array(buffer); },
    get HEAPU16() { return new Uint16Array(buffer); },
    get HEAP32() { return new Int32Array(buffer); },
    allocate(bytes: number) {
      const pointer = top;
      top += (bytes + 7) & ~7;
      if (top > buffer.byteLength) {
        const grown = new ArrayBuffer(top * 2); // growth replaces the views, as in wasm
        new Uint8Array(grown).set(new Uint8Array(buffer));
        buffer = grown;
      }
      return pointer;
    },
    deallocate(pointer: number) { freed.push(pointer); },
    // Cuts a block in place, as the module's allocator does when it shrinks one.
    reallocate(pointer: number, bytes: number) {
      resized.push({ pointer, bytes });
      return pointer;
    },
    releaseResult(handle: number) { freed.push(handle); },
  } as CoreModule;
  for (const [name, run] of Object.entries(bindings)) core[name] = (...wired: number[]) => run(core, ...wired);
  return { core, freed, resized };
}

function textBlock(core: CoreModule, text: string, status = 0, line = 0, column = 0): number {
  const data = writeText(core, text);
  const handle = core.allocate(28);
  core.HEAP32.set([status, 0, data, text.length, line, column, -1], handle >>> 2);
  return handle;
}

describe('the core boundary', () => {
  it('keeps lone surrogates and the characters after them, both ways', () => {
    const { core } = fakeModule({});
    for (const text of ['A\uD800B', '\uDC00x', 'x\uD83D', '\uFEFFbom', 'pair 😀 ok', '']) {
      const pointer = writeText(core, text);
      expect(readText(core, pointer, text.length)).toBe(text);
    }
  });

  it('reads long text in chunks when it holds a lone surrogate', () => {
    const { core } = fakeModule({});
    const text = 'ab'.repeat(20000) + '\uD800' + 'c'.repeat(9000);
    expect(readText(core, writeText(core, text), text.length)).toBe(text);
  });

  it('passes text and bytes through memory, reads values and located errors, and frees everything', () => {
    const { core, freed } = fakeModule({
      reverse: (c, pointer, length) => textBlock(c, readText(c, pointer, length).split('').reverse().join('')),
      sum: (c, pointer, length) => textBlock(c, String(c.HEAPU8.subarray(pointer, pointer + length).reduce((a, b) => a + b, 0))),
      fail: (c) => textBlock(c, 'Unexpected token', 1, 3, 7),
    });
    expect(callBinding(core, 'reverse', ['a\uDC00b'])).toEqual({ ok: true, value: 'b\uDC00a' });
    expect(callBinding(core, 'sum', [new Uint8Array([1, 2, 250])])).toEqual({ ok: true, value: '253' });
    expect(callBinding(core, 'fail', [])).toEqual({
      ok: false,
      error: { message: 'Unexpected token', line: 3, column: 7, offset: undefined },
    });
    expect(freed.length).toBe(5); // two arguments and three result blocks
  });

  it('writes UTF-8 straight into memory in a block cut to its bytes, and keeps lone surrogates', () => {
    const { core, resized, freed } = fakeModule({});
    const bytesOf = (text: string) => {
      const { pointer, length } = writeUtf8(core, text);
      return Array.from(core.HEAPU8.subarray(pointer, pointer + length));
    };
    // The last one looks like ASCII where it is sampled (every 64th code unit) but is
    // mostly not: its first block is too small, and the rest goes into a bigger one.
    const disguised = ('a' + '東'.repeat(63)).repeat(256);
    for (const text of ['plain ascii', 'é'.repeat(40), 'a€😀b'.repeat(30), '東京'.repeat(50), 'mostly ascii ' + 'é', '', disguised]) {
      const expected = new TextEncoder().encode(text);
      expect(bytesOf(text)).toEqual(Array.from(expected));
      expect(resized.pop()?.bytes).toBe(expected.length); // no room left reserved behind the text
    }
    expect(freed.length).toBe(1); // only the disguised text's first block
    // A lone surrogate is its own 3-byte sequence; a pair stays one 4-byte character.
    expect(bytesOf('A\uD800B\uDC00')).toEqual([0x41, 0xed, 0xa0, 0x80, 0x42, 0xed, 0xb0, 0x80]);
    expect(bytesOf('\uD83D\uDE00\uD83D')).toEqual([0xf0, 0x9f, 0x98, 0x80, 0xed, 0xa0, 0xbd]);
  });

  it('passes UTF-8 arguments, and holds a bytes result in memory until it is released', () => {
    const { core, freed } = fakeModule({
      echo: (c, pointer, length) => {
        const bytes = c.HEAPU8.slice(pointer, pointer + length);
        const data = c.allocate(bytes.length);
        c.HEAPU8.set(bytes, data);
        const handle = c.allocate(28);
        c.HEAP32.set([0, 1, data, bytes.length, 0, 0, -1], handle >>> 2);
        return handle;
      },
      fail: (c) => textBlock(c, 'No match for this query.', 1),
    });
    const text = 'größe 😀 ' + '東京'.repeat(20);
    const result = callHeldBinding(core, 'echo', [utf8(text)]);
    if (!result.ok || typeof result.value === 'string') throw new Error('expected held bytes');
    const held = result.value;
    expect(freed.length).toBe(1); // the argument; not the result
    core.allocate(4096); // grows the memory, which replaces every view taken before
    expect(new TextDecoder().decode(held.bytes)).toBe(text);
    held.release();
    held.release();
    expect(freed.length).toBe(2);
    expect(() => held.bytes).toThrow();
    // Failures are read and freed at once.
    expect(callHeldBinding(core, 'fail', [])).toEqual({ ok: false, error: { message: 'No match for this query.' } });
    expect(freed.length).toBe(3);
  });
});
