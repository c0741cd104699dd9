// Any bytes as a JSON sample: inference and every emitter must never crash, and
// every sample that reads gives text in each target (an error only for nesting
// beyond the types' depth limit).
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

#include "core/lib/json/locating_reader.h"
#include "core/lib/json/reader_utf8.h"
#include "core/lib/typegen/emit.h"
#include "core/lib/typegen/shape.h"

namespace {

void check(bool condition) {
  if (!condition) std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using namespace brambix;
  const std::string_view bytes(reinterpret_cast<const char*>(data), size);
  const std::string text = json::toReaderUtf8(bytes).value_or(std::string(bytes));
  json::Document document;
  const auto root = json::readLocatedJson(text, document, nullptr);
  if (!root) return 0;
  const auto model = typegen::inferTypeModel(document, root.value(), "Root");
  if (!model) {
    check(model.error().message == typegen::kTooDeepForTypes);
    return 0;
  }
  check(model.value().typeCount() >= 1);
  for (int target = 0; target <= static_cast<int>(typegen::Target::JsonSchema); ++target) {
    for (const bool flag : {false, true}) {
      const typegen::EmitOptions options{flag, flag, flag};
      check(!typegen::emitCode(model.value(), static_cast<typegen::Target>(target), options).empty());
    }
  }
  return 0;
}
