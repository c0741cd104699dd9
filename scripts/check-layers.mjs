#!/usr/bin/env node
// Checks that code depends only one way between the layers:
//
//   core/tools/<id>  ->  core/lib              (never another tool, and core/lib never a tool)
//   ui/tools/<id>    ->  ui/widgets, ui/lib, ui/bridge   (never another tool)
//   ui/lib, ui/widgets  ->  neither ui/shell nor ui/tools
//   host/platform    ->  host/common, never host/app   (a backend knows nothing of the host's logic)
//   host/common      ->  neither host/app nor host/platform
//
// C++ is read for `#include "..."` (paths from the repository's root, or beside
// the file), TypeScript for static, side-effect and dynamic imports with
// relative paths. Every breach is listed as file:line, and the exit status is 1.
//
//   node scripts/check-layers.mjs [ROOT]
import { readdirSync, readFileSync } from 'node:fs';
import { dirname, join, posix } from 'node:path';
import { fileURLToPath } from 'node:url';

const kRoots = ['core', 'cli', 'host', 'bench', 'ui'];
const kSkipped = new Set(['node_modules', 'build']);
const kCpp = /\.(cpp|cc|h|hpp)$/;
const kScript = /\.(ts|tsx|mts|js|mjs|jsx)$/;

// Each rule names the folder it governs and answers, for one dependency, why
// it is not allowed (or nothing when it is).
const kRules = [
  (from, to) => {
    const a = from.match(/^core\/tools\/([^/]+)\//)?.[1];
    const b = to.match(/^core\/tools\/([^/]+)\//)?.[1];
    return a && b && a !== b && 'one tool uses another tool; what they share belongs in core/lib/';
  },
  (from, to) =>
    from.startsWith('core/lib/') && to.startsWith('core/tools/') && 'core/lib/ is below every tool',
  (from, to) => {
    const a = from.match(/^ui\/tools\/([^/]+)\//)?.[1];
    const b = to.match(/^ui\/tools\/([^/]+)\//)?.[1];
    return a && b && a !== b && 'one tool uses another tool; what they share belongs in ui/lib/ or ui/widgets/';
  },
  (from, to) =>
    /^ui\/(lib|widgets)\//.test(from) &&
    /^ui\/(shell|tools)\//.test(to) &&
    'ui/lib/ and ui/widgets/ are below the shell and the tools',
  (from, to) =>
    from.startsWith('host/platform/') &&
    to.startsWith('host/app/') &&
    "the platform layer knows nothing of the host's logic; shared helpers belong in host/common/",
  (from, to) =>
    from.startsWith('host/common/') &&
    /^host\/(app|platform)\//.test(to) &&
    'host/common/ is below both the host logic and the platform layer',
];

function* sourceFiles(root, folder) {
  let entries;
  try {
    entries = readdirSync(join(root, folder), { withFileTypes: true });
  } catch {
    return;
  }
  for (const entry of entries) {
    if (entry.name.startsWith('.') || kSkipped.has(entry.name)) continue;
    const path = posix.join(folder, entry.name);
    if (entry.isDirectory()) yield* sourceFiles(root, path);
    else if (kCpp.test(entry.name) || kScript.test(entry.name)) yield path;
  }
}

const kInclude = /^\s*#\s*include\s*"([^"]+)"/;
// `import x from '...'`, `export * from '...'`, `import '...'`, `import('...')`.
const kImports = [/\bfrom\s+['"]([^'"]+)['"]/g, /^\s*import\s+['"]([^'"]+)['"]/g, /\bimport\s*\(\s*['"]([^'"]+)['"]/g];

// The repository paths one file depends on, with their line numbers.
function dependencies(path, text) {
  const found = [];
  const folder = posix.dirname(path);
  text.split('\n').forEach((line, index) => {
    if (kCpp.test(path)) {
      const target = line.match(kInclude)?.[1];
      if (!target) return;
      // House style names includes from the root; a bare name is the file's neighbour.
      const fromRoot = kRoots.some((top) => target.startsWith(`${top}/`));
      found.push({ line: index + 1, to: fromRoot ? posix.normalize(target) : posix.join(folder, target) });
      return;
    }
    if (/^\s*(\/\/|\*)/.test(line)) return;
    for (const pattern of kImports) {
      for (const match of line.matchAll(pattern)) {
        if (match[1].startsWith('.')) found.push({ line: index + 1, to: posix.join(folder, match[1]) });
      }
    }
  });
  return found;
}

export function findBreaches(root) {
  const breaches = [];
  let files = 0;
  for (const top of kRoots) {
    for (const path of sourceFiles(root, top)) {
      files += 1;
      for (const { line, to } of dependencies(path, readFileSync(join(root, path), 'utf8'))) {
        // With a slash after it, an import of a folder (ui/tools/a) matches the rules as a file in it does.
        for (const rule of kRules) {
          const why = rule(path, `${to}/`);
          if (why) breaches.push({ file: path, line, to, why });
        }
      }
    }
  }
  return { breaches, files };
}

if (process.argv[1] && fileURLToPath(import.meta.url) === process.argv[1]) {
  const root = process.argv[2] ?? join(dirname(fileURLToPath(import.meta.url)), '..');
  const { breaches, files } = findBreaches(root);
  if (breaches.length === 0) {
    console.log(`Layers: no breaches in ${files} files.`);
  } else {
    for (const b of breaches) console.error(`${b.file}:${b.line}: uses ${b.to}: ${b.why}`);
    console.error(`${breaches.length} layer breach${breaches.length === 1 ? '' : 'es'}.`);
    process.exitCode = 1;
  }
}
