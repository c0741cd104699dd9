// Moving values through the core module's memory. Text goes in and out as UTF-16
// code units, so a lone surrogate survives; large data is copied once with typed
// arrays instead of through embind's string conversions.
import type { CoreArgument, CoreModule, CoreResult, HeldBytes } from './coreModule';
import { encodeGeneralisedUtf8, generalisedUtf8Length, isWellFormedText } from './utf8';

const RESULT_WORDS = 7; // status, kind, data, length, line, column, offset (core/wasm/boundary.h)
const KIND_BYTES = 1;
const CHUNK = 0x2000;

// Fast and exact for well-formed text; it refuses lone surrogates, which then take the slow path.
const strictUtf16 = new TextDecoder('utf-16le', { fatal: true, ignoreBOM: true });

export function writeText(core: CoreModule, text: string): number {
  const pointer = core.allocate(text.length * 2);
  const units = core.HEAPU16;
  const base = pointer >>> 1;
  for (let i = 0; i < text.length; i++) units[base + i] = text.charCodeAt(i);
  return pointer;
}

export function writeBytes(core: CoreModule, bytes: Uint8Array): number {
  const pointer = core.allocate(bytes.length);
  core.HEAPU8.set(bytes, pointer >>> 0);
  return pointer;
}

const utf8Encoder = new TextEncoder();

const SAMPLES = 256;

/** Whether code units spread over the whole text are all ASCII: a cheap guess that its UTF-8 is about as long. */
function looksAscii(text: string): boolean {
  const step = Math.max(1, Math.floor(text.length / SAMPLES));
  for (let i = 0; i < text.length; i += step) if (text.charCodeAt(i) >= 0x80) return false;
  return true;
}

// Encodes straight into the module's memory, without a second copy of the bytes. Text
// that looks like ASCII gets a block an eighth longer than its code units; other text
// gets room for the most it can need (three bytes per code unit), so it is written once
// and never moved. Counting its bytes first would cost as much as encoding it. The
// block is then cut in place to what was written: the pages past it were never touched
// and go to the allocations that follow. When a text that looked like ASCII does not
// fit, the rest gets the most it can need in a bigger block.
export function writeUtf8(core: CoreModule, text: string): { pointer: number; length: number } {
  if (!isWellFormedText(text)) {
    const length = generalisedUtf8Length(text);
    const pointer = core.allocate(length) >>> 0;
    encodeGeneralisedUtf8(text, core.HEAPU8.subarray(pointer, pointer + length));
    return { pointer, length };
  }
  const capacity = looksAscii(text) ? text.length + (text.length >>> 3) + 16 : text.length * 3;
  const first = core.allocate(capacity) >>> 0;
  const { read, written } = utf8Encoder.encodeInto(text, core.HEAPU8.subarray(first, first + capacity));
  if (read === text.length) return { pointer: core.reallocate(first, written) >>> 0, length: written };
  const room = written + (text.length - read) * 3;
  let pointer: number;
  try {
    pointer = core.allocate(room) >>> 0;
  } catch (error) {
    core.deallocate(first);
    throw error;
  }
  const memory = core.HEAPU8; // re-read: the allocation may have grown the memory
  memory.copyWithin(pointer, first, first + written);
  core.deallocate(first);
  const rest = utf8Encoder.encodeInto(text.slice(read), memory.subarray(pointer + written, pointer + room));
  const length = written + rest.written;
  return { pointer: core.reallocate(pointer, length) >>> 0, length };
}

export function readText(core: CoreModule, pointer: number, length: number): string {
  const start = pointer >>> 0;
  const bytes = core.HEAPU8.subarray(start, start + length * 2);
  try {
    return strictUtf16.decode(bytes);
  } catch {
    const units = core.HEAPU16.subarray(start >>> 1, (start >>> 1) + length);
    const parts: string[] = [];
    for (let i = 0; i < units.length; i += CHUNK) {
      parts.push(String.fromCharCode.apply(null, units.subarray(i, i + CHUNK) as unknown as number[]));
    }
    return parts.join('');
  }
}

export function readResult(core: CoreModule, handle: number): CoreResult<string | Uint8Array> {
  try {
    return readBlock(core, handle, (start, length) => core.HEAPU8.slice(start, start + length));
  } finally {
    core.releaseResult(handle);
  }
}

// A bytes result stays in the module (no copy) until the caller releases it; any other
// result is read and freed at once.
function holdResult(core: CoreModule, handle: number): CoreResult<string | HeldBytes> {
  let held = false;
  try {
    return readBlock(core, handle, (start, length) => {
      held = true;
      return heldBytes(core, handle, start, length);
    });
  } finally {
    if (!held) core.releaseResult(handle);
  }
}

function heldBytes(core: CoreModule, handle: number, start: number, length: number): HeldBytes {
  let released = false;
  return {
    get bytes() {
      if (released) throw new Error('Failed to read a result that was already released');
      return core.HEAPU8.subarray(start, start + length);
    },
    release() {
      if (released) return;
      released = true;
      try {
        core.releaseResult(handle);
      } catch (error) {
        // An instance that stopped cannot free anything; its memory goes with it.
        console.error('Failed to release a core result', error);
      }
    },
  };
}

function readBlock<T>(core: CoreModule, handle: number, readBytes: (start: number, length: number) => T): CoreResult<string | T> {
  const words = core.HEAP32.subarray((handle >>> 0) >>> 2, ((handle >>> 0) >>> 2) + RESULT_WORDS);
  const [status, kind, data, length, line, column, offset] = Array.from(words);
  if (status !== 0) {
    const message = readText(core, data, length >>> 0);
    if (line <= 0) return { ok: false, error: { message } };
    return { ok: false, error: { message, line, column, offset: offset >= 0 ? offset : undefined } };
  }
  if (kind === KIND_BYTES) return { ok: true, value: readBytes(data >>> 0, length >>> 0) };
  return { ok: true, value: readText(core, data, length >>> 0) };
}

type Binding = (...wired: unknown[]) => unknown;

// Writes text and bytes into memory (passed as pointer and length) and numbers as
// they are, runs the binding, and frees the arguments again.
function withArguments<T>(core: CoreModule, binding: Binding, args: readonly CoreArgument[], consume: (returned: unknown) => T): T {
  const owned: number[] = [];
  const wired: unknown[] = [];
  try {
    for (const arg of args) {
      if (typeof arg === 'number' || typeof arg === 'function') {
        wired.push(arg);
      } else if (typeof arg === 'object' && 'utf8' in arg) {
        const { pointer, length } = writeUtf8(core, arg.utf8);
        owned.push(pointer);
        wired.push(pointer, length);
      } else {
        const pointer = typeof arg === 'string' ? writeText(core, arg) : writeBytes(core, arg);
        owned.push(pointer);
        wired.push(pointer, arg.length);
      }
    }
    return consume(binding(...wired));
  } finally {
    for (const pointer of owned) core.deallocate(pointer);
  }
}

function findBinding(core: CoreModule, name: string): Binding {
  const binding = core[name];
  if (typeof binding !== 'function') throw new Error(`Failed to find the core routine ${name}`);
  return binding as Binding;
}

// A binding that answers with a result block: a value or the core's error.
export function callBinding(core: CoreModule, name: string, args: readonly CoreArgument[]): CoreResult {
  return withArguments(core, findBinding(core, name), args, (handle) => readResult(core, handle as number));
}

// The same, keeping a bytes result in the module until the caller releases it.
export function callHeldBinding(core: CoreModule, name: string, args: readonly CoreArgument[]): CoreResult<string | HeldBytes> {
  return withArguments(core, findBinding(core, name), args, (handle) => holdResult(core, handle as number));
}

// A binding that answers with a plain number.
export function callNumberBinding(core: CoreModule, name: string, args: readonly CoreArgument[]): number {
  return withArguments(core, findBinding(core, name), args, (value) => value as number);
}
