// Semver Calculator's routines as the interface calls them (ui/tools/semver/semverCore.ts).
//
//   semverExample(utf8, length)  -> text, or the message
#include <cstdint>
#include <string_view>

#include <emscripten/bind.h>

#include "core/tools/semver/example.h"
#include "core/wasm/boundary.h"

namespace brambix::wasm {
namespace {

Pointer semverExample(Pointer utf8, std::uint32_t length) {
  auto result = semver::capitals(std::string_view(reinterpret_cast<const char*>(utf8), length));
  if (!result) return errorResult(result.error());
  return textResult(result.value());
}

EMSCRIPTEN_BINDINGS(brambix_semver) { emscripten::function("semverExample", &semverExample); }

}  // namespace
}  // namespace brambix::wasm
