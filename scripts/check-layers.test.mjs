// The layer check over small trees: each kind of breach is found with its file
// and line, and the dependencies the layers allow pass.
//   node --test scripts/check-layers.test.mjs
import assert from 'node:assert/strict';
import { execFileSync } from 'node:child_process';
import { mkdirSync, mkdtempSync, rmSync, writeFileSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { dirname, join } from 'node:path';
import { test } from 'node:test';
import { fileURLToPath } from 'node:url';

import { findBreaches } from './check-layers.mjs';

const checker = join(dirname(fileURLToPath(import.meta.url)), 'check-layers.mjs');

function tree(files) {
  const root = mkdtempSync(join(tmpdir(), 'layers-'));
  for (const [path, text] of Object.entries(files)) {
    mkdirSync(dirname(join(root, path)), { recursive: true });
    writeFileSync(join(root, path), text);
  }
  return root;
}

function breachesIn(files) {
  const root = tree(files);
  try {
    return findBreaches(root).breaches.map(({ file, line, to }) => `${file}:${line} ${to}`);
  } finally {
    rmSync(root, { recursive: true });
  }
}

test('each kind of breach is found where it is', () => {
  const cases = [
    ['core/tools/a/x.cpp', '#include <string>\n#include "core/tools/b/y.h"\n', 'core/tools/a/x.cpp:2 core/tools/b/y.h'],
    ['core/lib/json/x.cpp', '#include "core/tools/a/y.h"\n', 'core/lib/json/x.cpp:1 core/tools/a/y.h'],
    ['host/platform/gtk/w.cpp', '#  include "host/app/x.h"\n', 'host/platform/gtk/w.cpp:1 host/app/x.h'],
    ['host/common/c.h', '#include "host/platform/platform.h"\n', 'host/common/c.h:1 host/platform/platform.h'],
    ['ui/tools/a/View.tsx', "import {\n  b,\n} from '../b/logic';\n", 'ui/tools/a/View.tsx:3 ui/tools/b/logic'],
    ['ui/tools/a/lazy.ts', "const m = import('../b');\n", 'ui/tools/a/lazy.ts:1 ui/tools/b'],
    ['ui/widgets/w/W.tsx', "import { isMac } from '../../shell/shortcuts/platform';\n", 'ui/widgets/w/W.tsx:1 ui/shell/shortcuts/platform'],
    ['ui/lib/x/y.ts', "export * from '../../tools/a/z';\n", 'ui/lib/x/y.ts:1 ui/tools/a/z'],
    ['ui/lib/x/side.ts', "import '../../shell/styles.css';\n", 'ui/lib/x/side.ts:1 ui/shell/styles.css'],
  ];
  for (const [file, text, expected] of cases) {
    assert.deepEqual(breachesIn({ [file]: text }), [expected], file);
  }
});

test('what the layers allow passes', () => {
  assert.deepEqual(
    breachesIn({
      'core/tools/a/x.cpp': '#include "core/lib/json/value.h"\n#include "core/tools/a/y.h"\n#include "y.h"\n',
      'core/tools/a/cli.cpp': '#include "cli/registry.h"\n',
      'host/app/h.cpp': '#include "host/platform/platform.h"\n#include "host/common/file_write.h"\n',
      'host/platform/gtk/w.cpp': '#include "host/platform/platform.h"\n#include "host/common/file_write.h"\n',
      'ui/tools/a/View.tsx': "import { W } from '../../widgets/w/W';\nimport x from './x';\nimport React from 'react';\n",
      'ui/shell/catalog.ts': "const views = import('../tools/a/View');\n",
      'ui/widgets/w/W.tsx': "import { isMac } from '../../bridge/platformName';\n// import from '../../shell/no'\n",
      'ui/node_modules/p/index.js': "import x from '../../shell/x';\n",
    }),
    [],
  );
});

test('the command lists every breach and fails, and passes a clean tree', () => {
  const root = tree({
    'core/tools/a/x.cpp': '#include "core/tools/b/y.h"\n',
    'host/platform/p.cpp': '#include "host/app/x.h"\n',
  });
  try {
    assert.throws(
      () => execFileSync('node', [checker, root], { encoding: 'utf8', stdio: 'pipe' }),
      (error) =>
        error.status === 1 &&
        error.stderr.includes('core/tools/a/x.cpp:1: uses core/tools/b/y.h') &&
        error.stderr.includes('host/platform/p.cpp:1: uses host/app/x.h') &&
        error.stderr.includes('2 layer breaches.'),
    );
    rmSync(join(root, 'host'), { recursive: true });
    rmSync(join(root, 'core'), { recursive: true });
    writeFileSync(join(root, 'ok.cpp'), '');
    assert.match(execFileSync('node', [checker, root], { encoding: 'utf8' }), /no breaches/);
  } finally {
    rmSync(root, { recursive: true });
  }
});
