import { readdirSync } from 'node:fs';
import { fileURLToPath } from 'node:url';
import { defineConfig } from 'vitest/config';
import { frameFirst } from './ui/frameFirst';

const fromRoot = (path: string) => fileURLToPath(new URL(path, import.meta.url));

// The application's entry page, plus the stand-alone check pages in ui/dev.
const pages = Object.fromEntries([
  ['index', fromRoot('./ui/index.html')],
  ...readdirSync(fromRoot('./ui/dev'))
    .filter((name) => name.endsWith('.html'))
    .map((name) => [`dev/${name.slice(0, -5)}`, fromRoot(`./ui/dev/${name}`)]),
]);

const wasmDir = process.env.BRAMBIX_WASM_DIR ?? fromRoot('./build/wasm');

export default defineConfig({
  root: fromRoot('./ui'),
  base: '/',
  publicDir: false,
  // Vite's and vitest's caches beside the installed packages, not inside ui/.
  cacheDir: fromRoot('./node_modules/.vite'),
  resolve: {
    alias: [
      // The core's WebAssembly ES module, built by emcmake into build/wasm.
      { find: /^brambix-core-wasm$/, replacement: `${wasmDir}/brambix-core.mjs` },
      // Its binary (imported with ?url), for the page to compile once and hand to each worker it starts.
      { find: /^brambix-core-binary(\?.*)?$/, replacement: `${wasmDir}/brambix-core.wasm$1` },
    ],
  },
  esbuild: { jsx: 'automatic' },
  // The entry page paints its frame from inline styles before the bundle arrives.
  plugins: [
    frameFirst(fromRoot('./ui/index.html'), [fromRoot('./ui/assets/theme.css'), fromRoot('./ui/shell/frame/frameBase.css')]),
  ],
  worker: { format: 'es' },
  // Pre-bundling moves the image codecs away from their .wasm files, which the development
  // server then cannot find.
  optimizeDeps: { exclude: ['@jsquash/avif', '@jsquash/jpeg', '@jsquash/oxipng', '@jsquash/resize', '@jsquash/webp'] },
  build: {
    // Both can be moved so that several builds can share one machine.
    outDir: process.env.BRAMBIX_UI_OUT ?? fromRoot('./build/ui'),
    emptyOutDir: true,
    target: 'es2022',
    rollupOptions: { input: pages },
  },
  server: { host: '127.0.0.1', fs: { allow: [fromRoot('.')] } },
  preview: { host: '127.0.0.1', port: 4173, strictPort: true },
  test: {
    include: ['**/*.test.ts', '**/*.test.tsx'],
    environment: 'node',
    setupFiles: [fromRoot('./ui/testSetup.ts')],
  },
});
