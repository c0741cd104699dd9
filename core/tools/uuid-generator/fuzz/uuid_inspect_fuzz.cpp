// The inspector over any pasted text: it must answer, never crash or read past the text.
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "core/tools/uuid-generator/inspect.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  if (const auto inspection = brambix::uuid_generator::inspectId(text)) {
    (void)brambix::uuid_generator::inspectionLines(*inspection);
  }
  return 0;
}
