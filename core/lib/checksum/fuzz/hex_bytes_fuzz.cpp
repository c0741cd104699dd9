// The hex reader on arbitrary text: no crash, and what it reads writes back as
// pairs that read to the same bytes.
#include <cstddef>
#include <cstdint>
#include <string>

#include "core/lib/checksum/crc.h"
#include "core/lib/checksum/hex_bytes.h"
#include "core/lib/text/utf16.h"

using namespace brambix;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::u16string text = text::utf8ToUtf16(std::string_view(reinterpret_cast<const char*>(data), size));
  const auto bytes = checksum::readHexBytes(text);
  if (!bytes) return 0;
  std::u16string again;
  static constexpr char16_t kDigits[] = u"0123456789abcdef";
  for (const std::uint8_t byte : bytes.value()) {
    again += kDigits[byte >> 4];
    again += kDigits[byte & 0xF];
    again += u' ';
  }
  const auto reread = checksum::readHexBytes(again);
  if (!reread || reread.value() != bytes.value()) __builtin_trap();
  for (const auto& preset : checksum::crcPresets())
    if (checksum::Crc(preset).value() != checksum::crcByteTable(preset, {}) ||
        checksum::crcHex(preset, bytes.value()) !=
            checksum::crcValueHex(preset, checksum::crcByteTable(preset, bytes.value())))
      __builtin_trap();
  return 0;
}
