// Lint for the interface and its end-to-end tests: `npx eslint ui tests/e2e`.
import { readdirSync } from 'node:fs';
import js from '@eslint/js';
import { createNodeResolver, importX } from 'eslint-plugin-import-x';
import reactHooks from 'eslint-plugin-react-hooks';
import regexp from 'eslint-plugin-regexp';
import tseslint from 'typescript-eslint';

// Tool folders are found, not listed, like the views the catalog loads.
const toolIds = readdirSync(new URL('./ui/tools', import.meta.url), { withFileTypes: true })
  .filter((entry) => entry.isDirectory())
  .map((entry) => entry.name);

// The layers of ui/ import one way only: tools and the shell sit on widgets, lib and the
// bridge; no tool reaches into another tool.
const layerZones = [
  { target: './ui/lib', from: ['./ui/shell', './ui/tools'], message: 'ui/lib is shared: it cannot use the shell or a tool.' },
  { target: './ui/widgets', from: ['./ui/shell', './ui/tools'], message: 'Widgets cannot use the shell or a tool.' },
  {
    target: './ui/bridge',
    from: ['./ui/shell', './ui/tools', './ui/widgets'],
    message: 'The bridge sits under the shell, the tools and the widgets.',
  },
  { target: './ui/tools', from: './ui/shell', message: 'A tool gets nothing from the shell but its panel.' },
  ...toolIds.map((id) => ({
    target: `./ui/tools/${id}`,
    from: './ui/tools',
    except: [`./${id}`],
    message: 'A tool cannot import another tool: move what they share to ui/lib or ui/widgets.',
  })),
];

export default tseslint.config(
  { ignores: ['build/**', 'node_modules/**', '.tools/**'] },
  js.configs.recommended,
  ...tseslint.configs.recommended,
  {
    files: ['ui/**/*.{ts,tsx}', 'tests/e2e/**/*.ts'],
    plugins: { 'import-x': importX },
    settings: {
      // Dependencies are parsed as TypeScript too, so that cycles through them are seen.
      'import-x/extensions': ['.ts', '.tsx', '.js', '.mjs'],
      'import-x/parsers': { '@typescript-eslint/parser': ['.ts', '.tsx'] },
      // The DBML converter's 21 MB bundle overflows the parser's stack; it imports nothing of ours.
      'import-x/ignore': ['node_modules/@dbml/core/'],
      'import-x/resolver-next': [
        createNodeResolver({ extensions: ['.ts', '.tsx', '.js', '.mjs', '.json', '.css'] }),
      ],
    },
    rules: {
      'import-x/no-cycle': 'error',
      'import-x/no-restricted-paths': ['error', { zones: layerZones }],
      // Unused names are type-checked already (noUnusedLocals); `_` marks a deliberate one.
      '@typescript-eslint/no-unused-vars': ['error', { argsIgnorePattern: '^_', varsIgnorePattern: '^_' }],
    },
  },
  // React lives in ui/ only; the end-to-end tests' fixtures also call a parameter `use`.
  {
    files: ['ui/**/*.{ts,tsx}'],
    plugins: { 'react-hooks': reactHooks },
    rules: {
      'react-hooks/rules-of-hooks': 'error',
      'react-hooks/exhaustive-deps': 'error',
    },
  },
  // Patterns run on what users paste: none may backtrack or move super-linearly,
  // or a crafted 200,000-character input freezes the page.
  {
    files: ['ui/**/*.{ts,tsx}'],
    ignores: ['ui/**/*.test.{ts,tsx}'],
    plugins: { regexp },
    rules: {
      'regexp/no-super-linear-backtracking': 'error',
      'regexp/no-super-linear-move': 'error',
    },
  },
);
