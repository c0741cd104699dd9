#include "core/lib/metadata/byte_text.h"

#include "core/lib/js/whitespace.h"
#include "core/lib/text/utf16.h"
#include "core/lib/text/utf8_strict.h"

namespace brambix::metadata {

std::string latin1ToUtf8(Bytes bytes) {
  std::string out;
  out.reserve(bytes.size());
  for (const std::uint8_t byte : bytes) text::appendUtf8(out, byte);
  return out;
}

std::string utf8OrLatin1(Bytes bytes) {
  if (text::isUtf8Strict(bytes)) return std::string(asChars(bytes));
  return latin1ToUtf8(bytes);
}

std::string printableAscii(Bytes bytes) {
  std::string out;
  for (const std::uint8_t byte : bytes)
    if (byte >= 0x20 && byte <= 0x7E) out += static_cast<char>(byte);
  return out;
}

Bytes withoutTrailingZeros(Bytes bytes) {
  std::size_t end = bytes.size();
  while (end > 0 && bytes[end - 1] == 0) --end;
  return bytes.first(end);
}

std::string trimmed(std::string_view utf8) {
  // ASCII whitespace is trimmed in place; anything else goes the UTF-16 way.
  std::size_t start = 0, end = utf8.size();
  const auto asciiSpace = [](char c) { return c == ' ' || (c >= '\t' && c <= '\r'); };
  while (start < end && asciiSpace(utf8[start])) ++start;
  while (end > start && asciiSpace(utf8[end - 1])) --end;
  const std::string_view inner = utf8.substr(start, end - start);
  const bool plainEnds = inner.empty() || (static_cast<unsigned char>(inner.front()) < 0x80 &&
                                           static_cast<unsigned char>(inner.back()) < 0x80);
  if (plainEnds) return std::string(inner);
  return text::utf16ToUtf8(js::trimJs(text::utf8ToUtf16(inner)));
}

}  // namespace brambix::metadata
