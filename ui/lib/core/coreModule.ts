// What the interface sees of the core's WebAssembly module and of a call's result.

// The instance as Emscripten builds it: memory views (re-read after any call, since
// memory can grow and replace them) plus the bound functions of core/wasm/.
export interface CoreModule {
  HEAPU8: Uint8Array;
  HEAPU16: Uint16Array;
  HEAP32: Int32Array;
  allocate(bytes: number): number;
  deallocate(pointer: number): void;
  /** Resizes a block from allocate(); a block made smaller stays where it is. */
  reallocate(pointer: number, bytes: number): number;
  releaseResult(handle: number): void;
  [binding: string]: unknown;
}

/** Text that crosses as UTF-8 bytes (pointer and byte length) instead of UTF-16 code units. */
export interface Utf8Text {
  utf8: string;
}

export const utf8 = (text: string): Utf8Text => ({ utf8: text });

/** A JavaScript function the core calls back synchronously during the call (embind's val). */
export type CoreCallback = (...args: never[]) => unknown;

export type CoreArgument = string | number | Uint8Array | Utf8Text | CoreCallback;

/**
 * A bytes result left where the core wrote it, until released. `bytes` is a fresh view
 * on every read, since growing the module's memory replaces the old views.
 */
export interface HeldBytes {
  readonly bytes: Uint8Array;
  release(): void;
}

export interface CoreError {
  message: string;
  line?: number;
  column?: number;
  offset?: number;
  // Set when the failure is the module's own rather than the input's.
  failure?: 'crashed' | 'timed-out' | 'unavailable' | 'cancelled';
}

export type CoreResult<T = string | Uint8Array> = { ok: true; value: T } | { ok: false; error: CoreError };
