// The four decoders over arbitrary UTF-16 text: a value or a message, never a
// crash; and each encoder's output decodes back to the text it came from.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>

#include "core/tools/escape-tools/escapes.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  namespace et = brambix::escape_tools;
  std::u16string text;
  for (std::size_t i = 0; i + 1 < size; i += 2) text.push_back(static_cast<char16_t>(data[i] | (data[i + 1] << 8)));
  (void)et::decodeHtml(text);
  (void)et::decodeBackslash(text);
  (void)et::decodeUnicode(text);
  (void)et::decodeHexBytes(text);
  if (et::decodeHtml(et::encodeHtml(text, false)) != text) std::abort();
  auto backslash = et::decodeBackslash(et::encodeBackslash(text));
  if (!backslash || backslash.value() != text) std::abort();
  auto unicode = et::decodeUnicode(et::encodeUnicode(text, {true, true}));
  if (!unicode || unicode.value() != text) std::abort();
  return 0;
}
