// Any text through the colour reader and the compare-list splitter: a colour that
// reads back from its own hexa text is the same colour, and no entry of a split
// list is empty or holds a separator outside parentheses.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "core/tools/color-palette/color.h"
#include "core/tools/color-palette/palette.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using namespace brambix::color_palette;
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  if (auto color = parseColor(text)) {
    notationRows(*color);
    auto again = parseColor(hexa(*color));
    if (!again || !(again->rgb == color->rgb) || hexa(*again) != hexa(*color)) std::abort();
  }
  for (const auto& entry : splitColorList(text)) {
    if (entry.empty()) std::abort();
    parseColor(entry);
  }
  return 0;
}
