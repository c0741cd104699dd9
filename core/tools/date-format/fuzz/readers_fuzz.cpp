// Any text through every reader, the detection, the writers and the preview.
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "core/tools/date-format/preview.h"
#include "core/tools/date-format/translate.h"

// libFuzzer entry point. It reads the bytes as a format in every dialect, previews each written
// row at a fixed moment, and then translates once with no dialect given.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using namespace brambix::date_format;
  const std::string_view format(reinterpret_cast<const char*>(data), size);
  // A leap day at 13:05:09.045, seven hours west of UTC.
  BrokenDownTime time{2024, 2, 29, 13, 5, 9, 45, -420, "MST", "America/Denver", 1709237109045};
  for (Dialect dialect : kDialects) {
    const auto translation = translate(format, dialect);
    for (const auto& [target, written] : translation.rows) (void)renderPreview(target, written.text, time);
  }
  (void)translate(format, std::nullopt);
  return 0;
}
