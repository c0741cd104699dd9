// JSON Diff on two lenient-reader inputs (split at the first NUL byte): the
// comparison and both writers must finish on anything that reads.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "core/lib/json/reader.h"
#include "core/tools/json-diff/json_diff.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view input(reinterpret_cast<const char*>(data), size);
  const std::size_t split = input.find('\0');
  if (split == std::string_view::npos || size < 2) return 0;
  auto a = brambix::json::readLenientJson(input.substr(0, split));
  auto b = brambix::json::readLenientJson(input.substr(split + 1));
  if (!a || !b) return 0;
  brambix::json_diff::DiffOptions options;
  options.byKey = (data[0] & 1) != 0;
  options.ignoreOrder = (data[0] & 2) != 0;
  options.ignoreWhitespace = (data[0] & 4) != 0;
  const brambix::json_diff::Sides sides{a.value().document, b.value().document};
  const auto result = brambix::json_diff::diffValues(sides, options);
  (void)brambix::json_diff::changesText(sides, result);
  (void)brambix::json_diff::patchText(b.value().document, result);
  // The same document against itself has no changes.
  if (!brambix::json_diff::diffValues({a.value().document, a.value().document}, options).changes.empty()) std::abort();
  return 0;
}
