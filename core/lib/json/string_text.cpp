/*
 * Decodes the escaped part of a strict JSON string into a StringText, which joins surrogate halves
 * as they arrive. readJsonEscapes hands each unescaped run to appendRaw and each decoded escape to
 * appendCodePoint. Both look back at the text's last three bytes, so a high surrogate kept as ED
 * A0..AF xx, whether it came raw or escaped, is merged with a following low one into one four-byte
 * sequence. With a null `out` the same walk only checks the text.
 */
#include "core/lib/json/string_text.h"

#include <cstdint>

#include "core/lib/text/hex.h"
#include "core/lib/text/utf16.h"

namespace brambix::json {

// Reads the high surrogate back from its three bytes: D83D is stored as ED A0 BD, so high = 0xD800
// + (0x0 << 6) + 0x3D = 0xD83D.
bool StringText::joinWithTrailingHigh(char32_t low) {
  const std::size_t n = text_.size();
  if (n < 3) return false;
  const auto b0 = static_cast<std::uint8_t>(text_[n - 3]);
  const auto b1 = static_cast<std::uint8_t>(text_[n - 2]);
  const auto b2 = static_cast<std::uint8_t>(text_[n - 1]);
  // Only ED A0..ED AF holds a high surrogate (D800..DBFF); a trailing low surrogate or any other
  // character is left alone.
  if (b0 != 0xED || b1 < 0xA0 || b1 > 0xAF) return false;
  const char32_t high = 0xD800 + (static_cast<char32_t>(b1 & 0x0F) << 6) + (b2 & 0x3F);
  text_.resize(n - 3);
  // The pair becomes one code point: D83D with DE00 gives 0x10000 + (0x3D << 10) + 0x200 =
  // 0x1F600.
  text::appendUtf8(text_, 0x10000 + ((high - 0xD800) << 10) + (low - 0xDC00));
  return true;
}

void StringText::appendCodePoint(char32_t cp) {
  // Only a low surrogate can close a pair; anything else, or a low one with no high before it, is
  // appended alone.
  if (cp >= 0xDC00 && cp <= 0xDFFF && joinWithTrailingHigh(cp)) return;
  text::appendUtf8(text_, cp);
}

void StringText::appendRaw(std::string_view bytes) {
  if (bytes.size() >= 3 && static_cast<std::uint8_t>(bytes[0]) == 0xED && static_cast<std::uint8_t>(bytes[1]) >= 0xB0) {
    const char32_t low = 0xDC00 + (static_cast<char32_t>(bytes[1] & 0x0F) << 6) + (bytes[2] & 0x3F);
    if (joinWithTrailingHigh(low)) bytes.remove_prefix(3);
  }
  text_.append(bytes);
}

bool readJsonEscapes(const char*& p, const char* end, const char* contentStart, StringText* out) {
  if (out) out->clear();
  const char* chunk = contentStart;
  for (;;) {
    if (p == end) return false;
    const auto c = static_cast<unsigned char>(*p);
    if (c == '"') break;
    if (c < 0x20) return false;
    if (c != '\\') {
      ++p;
      continue;
    }
    // Flushes the unescaped run since the last escape before this escape is decoded, so the output
    // keeps the text's order.
    if (out) out->appendRaw(std::string_view(chunk, static_cast<std::size_t>(p - chunk)));
    if (end - p < 2) return false;
    const char kind = p[1];
    p += 2;
    char32_t decoded = 0;
    switch (kind) {
      case '"': decoded = '"'; break;
      case '\\': decoded = '\\'; break;
      case '/': decoded = '/'; break;
      case 'b': decoded = '\b'; break;
      case 'f': decoded = '\f'; break;
      case 'n': decoded = '\n'; break;
      case 'r': decoded = '\r'; break;
      case 't': decoded = '\t'; break;
      case 'u': {
        if (end - p < 4) return false;
        for (int i = 0; i < 4; ++i) {
          const int digit = text::hexDigitValue(p[i]);
          if (digit < 0) return false;
          decoded = (decoded << 4) | static_cast<char32_t>(digit);
        }
        p += 4;
        break;
      }
      default: return false;
    }
    if (out) out->appendCodePoint(decoded);
    chunk = p;
  }
  // Flushes the last run, up to the closing quote, and leaves `p` one past that quote.
  if (out) out->appendRaw(std::string_view(chunk, static_cast<std::size_t>(p - chunk)));
  ++p;
  return true;
}

}  // namespace brambix::json
