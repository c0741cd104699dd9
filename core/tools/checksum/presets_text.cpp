#include "core/tools/checksum/presets_text.h"

namespace brambix::checksum {
namespace {

// Lower-case hexadecimal without padding, as a JavaScript number's toString(16) writes it.
std::string plainHex(std::uint32_t value) {
  static constexpr char kDigits[] = "0123456789abcdef";
  std::string out;
  do {
    out.insert(out.begin(), kDigits[value & 0xF]);
    value >>= 4;
  } while (value != 0);
  return out;
}

}  // namespace

std::string presetParameters(const CrcPreset& preset) {
  return "Polynomial 0x" + plainHex(preset.polynomial) + "; initial value 0x" + plainHex(preset.initial) +
         "; final XOR 0x" + plainHex(preset.finalXor) +
         "; input/output reflected: " + (preset.reflected ? "true" : "false") + ".";
}

}  // namespace brambix::checksum
