// Lorem Ipsum's routine as the interface calls it (ui/tools/lorem-generator/loremCore.ts).
//
//   loremGenerate(kind utf8, length, count, loremStart, json) -> the output text
#include <algorithm>
#include <cstdint>
#include <string_view>

#include <emscripten/bind.h>

#include "core/tools/lorem-generator/lorem.h"
#include "core/wasm/boundary.h"

namespace brambix::wasm {
namespace {

Pointer loremGenerate(Pointer kindUtf8, std::uint32_t kindLength, int count, int loremStart, int json) {
  lorem_generator::Request request;
  request.kind = lorem_generator::kindFromName({reinterpret_cast<const char*>(kindUtf8), kindLength})
                     .value_or(lorem_generator::Kind::Paragraphs);
  request.count = std::clamp(count, lorem_generator::kMinCount, lorem_generator::kMaxCount);
  request.loremStart = loremStart != 0;
  request.json = json != 0;
  random::SystemRandom source;
  return textResult(lorem_generator::writeItems(request, lorem_generator::makeItems(request, source)));
}

EMSCRIPTEN_BINDINGS(brambix_lorem_generator) { emscripten::function("loremGenerate", &loremGenerate); }

}  // namespace
}  // namespace brambix::wasm
