#!/usr/bin/env bash
# Starts a tool in the house style: scripts/new-tool.sh <tool id> [--core]
#
# The id must be in the catalog (ui/shell/catalog/catalog.ts); the view takes its
# name and frame (editor or form panel) from there. It creates:
#   ui/tools/<id>/     the view (ToolWorkspace or ToolForm), its index and a view test
# and with --core also:
#   core/tools/<id>/   the logic with its GoogleTest cases, a `brambix <id>` verb with
#                      declared options, and a WebAssembly binding named after the tool
#   ui/tools/<id>/     the typed facade over that binding and the compute-hook task
# or without it, a TypeScript tool on the same hook:
#   ui/tools/<id>/     the logic, the task (on the page for small input, in the
#                      view's worker above a size threshold) and the worker entry
# Everything it writes builds and passes as it stands; replace the example logic
# ("example": the text in capitals) with the tool's own.
set -euo pipefail
cd "$(dirname "$0")/.."

usage() {
  echo "Usage: bash scripts/new-tool.sh <tool id> [--core]" >&2
  exit 2
}

id=""
core=false
for word in "$@"; do
  case "$word" in
    --core) core=true ;;
    -h | --help) usage ;;
    -*) echo "Unknown option: $word" >&2; usage ;;
    *) [ -z "$id" ] || usage; id=$word ;;
  esac
done
[ -n "$id" ] || usage
if ! [[ "$id" =~ ^[a-z0-9]+(-[a-z0-9]+)*$ ]]; then
  echo "A tool id is lower-case words joined by '-', such as ip-cidr." >&2
  exit 2
fi

# The catalog entry: tool('<id>', '<name>', CATEGORY, '<frame>', ...
entry=$(grep -E "^\s*tool\('$id', " ui/shell/catalog/catalog.ts || true)
if [ -z "$entry" ]; then
  echo "The catalog has no tool '$id' (ui/shell/catalog/catalog.ts)." >&2
  exit 1
fi
name=$(sed -E "s/^\s*tool\('$id', '((\\\\'|[^'])*)'.*/\1/; s/\\\\'/'/g" <<<"$entry")
frame=$(sed -E "s/.*, '(editor|form)', .*/\1/" <<<"$entry")
[[ "$frame" == editor || "$frame" == form ]] || { echo "Could not read the frame of '$id'." >&2; exit 1; }

for dir in "ui/tools/$id" "core/tools/$id"; do
  if [ -e "$dir" ] && { [ "$dir" == "ui/tools/$id" ] || $core; }; then
    echo "$dir already exists." >&2
    exit 1
  fi
done

# Names: the view after the tool's name (IP / CIDR Calculator -> IpCidrCalculator),
# bindings and facade after its id (ip-cidr -> ipCidr), C++ after its id too.
view=$(sed -E 's/[^A-Za-z0-9]+/ /g' <<<"$name" | awk '{ for (i = 1; i <= NF; i++) printf "%s%s", toupper(substr($i, 1, 1)), tolower(substr($i, 2)) }')
[[ "$view" =~ ^[A-Z] ]] || view="Tool$view"
camel=$(awk -F- '{ printf "%s", $1; for (i = 2; i <= NF; i++) printf "%s%s", toupper(substr($i, 1, 1)), substr($i, 2) }' <<<"$id")
Camel="$(tr '[:lower:]' '[:upper:]' <<<"${camel:0:1}")${camel:1}"
snake=${id//-/_}
namespace=${snake}

write() { # write PATH: the here-document on standard input, refusing to overwrite
  if [ -e "$1" ]; then echo "$1 already exists." >&2; exit 1; fi
  mkdir -p "$(dirname "$1")"
  cat >"$1"
  echo "  created $1"
}

if $core; then
  write "core/tools/$id/CMakeLists.txt" <<EOF
# $name: its logic, the \`brambix $id\` verbs and the WebAssembly bindings.
brambix_tool($id
  SOURCES example.cpp
  CLI     cli.cpp
  WASM    bindings.cpp
  TESTS   tests/example_test.cpp)
EOF

  write "core/tools/$id/example.h" <<EOF
// $name's logic: pure functions, text in and a result out.
#pragma once

#include <string>
#include <string_view>

#include "core/lib/result.h"

namespace brambix::$namespace {

inline constexpr char kEmptyInput[] = "Please enter some text.";

// The example: the text with its ASCII letters in capitals; an empty text is an error.
Result<std::string> capitals(std::string_view text);

}  // namespace brambix::$namespace
EOF

  write "core/tools/$id/example.cpp" <<EOF
#include "core/tools/$id/example.h"

namespace brambix::$namespace {

Result<std::string> capitals(std::string_view text) {
  if (text.empty()) return makeError(kEmptyInput);
  std::string out(text);
  for (char& c : out) {
    if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
  }
  return out;
}

}  // namespace brambix::$namespace
EOF

  write "core/tools/$id/tests/example_test.cpp" <<EOF
#include "core/tools/$id/example.h"

#include <gtest/gtest.h>

namespace brambix::$namespace {
namespace {

TEST(${Camel}Example, WritesAsciiLettersInCapitalsAndRefusesAnEmptyText) {
  EXPECT_EQ(capitals("abc-\xC3\xA9").value(), "ABC-\xC3\xA9");
  const auto empty = capitals("");
  ASSERT_FALSE(empty.ok());
  EXPECT_EQ(empty.error().message, kEmptyInput);
}

}  // namespace
}  // namespace brambix::$namespace
EOF

  write "core/tools/$id/cli.cpp" <<EOF
// brambix $id <verb> [FILE]: $name on files and pipes.
#include <string>

#include "cli/registry.h"
#include "core/tools/$id/example.h"

namespace brambix::cli {
namespace {

int example(Invocation& call) {
  auto input = call.readInput(call.positional("FILE"));
  if (!input) return call.failure(input.error());
  auto result = $namespace::capitals(input.value());
  if (!result) return call.failure(result.error());
  call.write(result.value() + "\n");
  return kExitOk;
}

const RegisterTool registration({
    "$id",
    {},
    "$name",
    {
        {"example", "Writes the text with its ASCII letters in capitals.", {}, {inputFile()}, &example},
    },
});

}  // namespace
}  // namespace brambix::cli
EOF

  write "core/tools/$id/bindings.cpp" <<EOF
// $name's routines as the interface calls them (ui/tools/$id/${camel}Core.ts).
//
//   ${camel}Example(utf8, length)  -> text, or the message
#include <cstdint>
#include <string_view>

#include <emscripten/bind.h>

#include "core/tools/$id/example.h"
#include "core/wasm/boundary.h"

namespace brambix::wasm {
namespace {

Pointer ${camel}Example(Pointer utf8, std::uint32_t length) {
  auto result = $namespace::capitals(std::string_view(reinterpret_cast<const char*>(utf8), length));
  if (!result) return errorResult(result.error());
  return textResult(result.value());
}

EMSCRIPTEN_BINDINGS(brambix_$snake) { emscripten::function("${camel}Example", &${camel}Example); }

}  // namespace
}  // namespace brambix::wasm
EOF

  write "ui/tools/$id/${camel}Core.ts" <<EOF
// $name's typed calls into the core (core/tools/$id/bindings.cpp).
import { utf8 } from '../../lib/core/coreModule';
import { defineFacade, inputError } from '../../lib/core/facade';
import type { CoreTask } from '../../lib/core/useCoreTask';

export type ExampleResult = { ok: true; text: string } | { ok: false; message: string };

export const ${camel}Core = defineFacade('$name', ['${camel}Example'], (core) => ({
  example(text: string): ExampleResult {
    const result = core.callText('${camel}Example', utf8(text));
    return result.ok ? { ok: true, text: result.value } : { ok: false, message: inputError(result.error).message };
  },
}));

/** The view's work through the compute hook; small inputs, so on the page. */
export const EXAMPLE_TASK: CoreTask<string, ExampleResult> = {
  page: (core, text) => ${camel}Core(core).example(text),
};
EOF
fi

if ! $core; then
  write "ui/tools/$id/${camel}.ts" <<EOF
// $name's own logic: plain functions, run on the page or in the worker.

export function example(text: string): string {
  return text.toUpperCase();
}
EOF

  write "ui/tools/$id/${camel}Worker.ts" <<EOF
// $name's worker: large inputs are worked out here, so typing never waits.
import { serveTasks } from '../../lib/worker/serveTasks';
import { example } from './${camel}';

serveTasks({ example });
EOF

  write "ui/tools/$id/${camel}Task.ts" <<EOF
// $name's work through the task hook: small inputs on the page, larger ones in the
// view's worker, which a newer input or closing the view ends.
import type { CoreTask } from '../../lib/core/useCoreTask';
import { example } from './${camel}';

/** Inputs longer than this run in the worker. */
export const OFF_PAGE_CHARACTERS = 100_000;

export const EXAMPLE_TASK: CoreTask<string, string> = {
  onPage: (text) => example(text),
  offPage: (text) => text.length > OFF_PAGE_CHARACTERS,
  worker: {
    start: () => new Worker(new URL('./${camel}Worker.ts', import.meta.url), { type: 'module' }),
    request: (text) => ({ name: 'example', args: [text] }),
    core: false,
  },
  timeoutMs: 30_000,
};
EOF
fi

# The view: the frame its catalog entry names, and the example's input and result.
if $core; then
  imports="import { useCoreTask } from '../../lib/core/useCoreTask';
import { EXAMPLE_TASK } from './${camel}Core';"
  work="  const { value, failure } = useCoreTask(source === '' ? null : source, EXAMPLE_TASK);
  const result = failure ?? (value ? (value.ok ? value.text : value.message) : '');"
else
  imports="import { useCoreTask } from '../../lib/core/useCoreTask';
import { EXAMPLE_TASK } from './${camel}Task';"
  work="  const { value, failure } = useCoreTask(source === '' ? null : source, EXAMPLE_TASK);
  const result = failure ?? value ?? '';"
fi

input='<textarea aria-label="Input" value={input} onChange={(event) => setInput(event.target.value)} />'
output='<output aria-label="Result">{result}</output>'
if [ "$frame" = form ]; then
  widgets="FormCard, ToolForm"
  frame_jsx="    <ToolForm title=\"$name\" description=\"Replace this line with what the tool does.\" status={result ? 'Done' : 'Ready'}>
      <FormCard title=\"Input\">
        $input
      </FormCard>
      <FormCard title=\"Result\">
        $output
      </FormCard>
    </ToolForm>"
else
  widgets="EditorPane, ToolWorkspace"
  frame_jsx="    <ToolWorkspace
      id=\"$id\"
      first={
        <EditorPane title=\"Input\">
          $input
        </EditorPane>
      }
      second={
        <EditorPane title=\"Result\">
          $output
        </EditorPane>
      }
      status={result ? 'Done' : 'Ready'}
    />"
fi

write "ui/tools/$id/$view.tsx" <<EOF
import { useState } from 'react';
$imports
import { $widgets, useDebouncedValue } from '../../widgets';

export function $view() {
  const [input, setInput] = useState('');
  const source = useDebouncedValue(input);
$work

  return (
$frame_jsx
  );
}
EOF

write "ui/tools/$id/index.tsx" <<EOF
import { $view } from './$view';

export default $view;
EOF

if $core; then
  test_setup="import type { Core } from '../../lib/core/loadCore';
import { loadNodeCore } from '../../lib/core/nodeTestCore';

// The view over the real core module, loaded under Node (bash scripts/build.sh wasm).
let coreReady: Promise<Core>;
vi.mock('../../lib/core/loadCore', async (importOriginal) => ({
  ...(await importOriginal<typeof import('../../lib/core/loadCore')>()),
  loadCore: () => coreReady,
}));
beforeAll(() => {
  coreReady = loadNodeCore();
});"
  test_imports="import { afterEach, beforeAll, expect, it, vi } from 'vitest';"
else
  test_setup=""
  test_imports="import { afterEach, expect, it } from 'vitest';"
fi

write "ui/tools/$id/$view.test.tsx" <<EOF
// @vitest-environment jsdom
import { cleanup, fireEvent, render, screen, waitFor } from '@testing-library/react';
$test_imports
$test_setup
const { $view } = await import('./$view');

afterEach(cleanup);

it('shows the result of what is typed', async () => {
  render(<$view />);
  fireEvent.change(screen.getByRole('textbox', { name: 'Input' }), { target: { value: 'abc' } });
  await waitFor(() => expect(screen.getByRole('status', { name: 'Result' }).textContent).toBe('ABC'));
});
EOF

echo
echo "$name ($id) is ready: its view is found by its id."
if $core; then
  echo "Build and test: bash scripts/build.sh native wasm && ctest --test-dir build/native -R $Camel && npx vitest run ui/tools/$id"
  echo "Try the verb: build/native/brambix $id example <<<'hello'"
else
  echo "Test: npx vitest run ui/tools/$id"
fi
