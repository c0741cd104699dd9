// The Emscripten factory of build/wasm/brambix-core.mjs (see core/wasm/).
declare module 'brambix-core-wasm' {
  import type { CoreModule } from './coreModule';
  const createBrambixCore: (overrides?: object) => Promise<CoreModule>;
  export default createBrambixCore;
}
