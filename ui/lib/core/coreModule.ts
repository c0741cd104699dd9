// What the interface sees of the core's WebAssembly module and of a call's result.

// The instance as Emscripten builds it: memory views (re-read after any call, since
// memory can grow and replace them) plus the bound functions of core/wasm/.
export interface CoreModule {
  HEAPU8: Uint8Array;
  HEAPU16: Uint16Array;
  HEAP32: Int32Array;
  allocate(bytes: number): number;
  deallocate(pointer: number): void;
  releaseResult(handle: number): void;
  [binding: string]: unknown;
}

export type CoreArgument = string | number | Uint8Array;

export interface CoreError {
  message: string;
  line?: number;
  column?: number;
  offset?: number;
  // Set when the failure is the module's own rather than the input's.
  failure?: 'crashed' | 'timed-out' | 'unavailable';
}

export type CoreResult<T = string | Uint8Array> = { ok: true; value: T } | { ok: false; error: CoreError };
