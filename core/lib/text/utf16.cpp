/*
 * Converts between UTF-8 and UTF-16 code units. Malformed input becomes U+FFFD, except in
 * utf16LeUnits, which keeps the units as they are. utf8ToUtf16 and utf16ToUtf8 decode into whole
 * code points and rebuild them with appendUtf16 and appendUtf8. codePointAt reads one code point
 * at a time for callers that step through text, and characterAt builds on it.
 */
#include "core/lib/text/utf16.h"

#include <cstdint>

namespace brambix::text {

void appendUtf16(std::u16string& out, char32_t cp) {
  if (cp < 0x10000) {
    out.push_back(static_cast<char16_t>(cp));
  } else {
    // The offset leaves 20 bits, split into two halves of 10 bits. For U+1F600, 0xF600 gives D83D
    // then DE00.
    cp -= 0x10000;
    out.push_back(static_cast<char16_t>(0xD800 + (cp >> 10)));
    out.push_back(static_cast<char16_t>(0xDC00 + (cp & 0x3FF)));
  }
}

void appendUtf8(std::string& out, char32_t cp) {
  // Code points below 0x80, 0x800 and 0x10000 take one, two and three bytes. Anything larger takes
  // four.
  if (cp < 0x80) {
    out.push_back(static_cast<char>(cp));
  } else if (cp < 0x800) {
    out.push_back(static_cast<char>(0xC0 | (cp >> 6)));
    out.push_back(static_cast<char>(0x80 | (cp & 0x3F)));
  } else if (cp < 0x10000) {
    out.push_back(static_cast<char>(0xE0 | (cp >> 12)));
    out.push_back(static_cast<char>(0x80 | ((cp >> 6) & 0x3F)));
    out.push_back(static_cast<char>(0x80 | (cp & 0x3F)));
  } else {
    out.push_back(static_cast<char>(0xF0 | (cp >> 18)));
    out.push_back(static_cast<char>(0x80 | ((cp >> 12) & 0x3F)));
    out.push_back(static_cast<char>(0x80 | ((cp >> 6) & 0x3F)));
    out.push_back(static_cast<char>(0x80 | (cp & 0x3F)));
  }
}

std::u16string utf8ToUtf16(std::string_view utf8) {
  std::u16string out;
  // Each input byte yields at most one output unit, because a four-byte sequence becomes two
  // units.
  out.reserve(utf8.size());
  const auto* bytes = reinterpret_cast<const std::uint8_t*>(utf8.data());
  const std::size_t size = utf8.size();
  std::size_t i = 0;
  while (i < size) {
    const std::uint8_t lead = bytes[i];
    if (lead < 0x80) {
      out.push_back(lead);
      ++i;
      continue;
    }
    int needed = 0;
    char32_t cp = 0;
    std::uint8_t lower = 0x80, upper = 0xBF;
    // C0, C1 and F5 to FF never start a valid sequence, so they take the else branch below.
    if (lead >= 0xC2 && lead <= 0xDF) {
      needed = 1;
      cp = lead & 0x1F;
    } else if (lead >= 0xE0 && lead <= 0xEF) {
      needed = 2;
      cp = lead & 0x0F;
      // Narrowing the range of the second byte refuses overlong three-byte forms after E0 and
      // surrogates after ED.
      if (lead == 0xE0) lower = 0xA0;
      if (lead == 0xED) upper = 0x9F;
    } else if (lead >= 0xF0 && lead <= 0xF4) {
      needed = 3;
      cp = lead & 0x07;
      // After F0 this refuses overlong four-byte forms, and after F4 it refuses values above
      // U+10FFFF.
      if (lead == 0xF0) lower = 0x90;
      if (lead == 0xF4) upper = 0x8F;
    } else {
      out.push_back(0xFFFD);
      ++i;
      continue;
    }
    std::size_t j = i + 1;
    bool complete = true;
    for (int k = 0; k < needed; ++k, ++j) {
      if (j >= size || bytes[j] < lower || bytes[j] > upper) {
        complete = false;
        break;
      }
      cp = (cp << 6) | (bytes[j] & 0x3F);
      // Only the second byte has the narrowed range, so the bounds go back to 80 to BF for the
      // rest.
      lower = 0x80;
      upper = 0xBF;
    }
    // For example, E2 82 41 gives one U+FFFD for E2 82, and then 41 is decoded as A.
    if (!complete) {
      out.push_back(0xFFFD);
      i = j;  // the maximal subpart is replaced once; resume at the offending byte
      continue;
    }
    appendUtf16(out, cp);
    i = j;
  }
  return out;
}

std::string utf16ToUtf8(std::u16string_view utf16) {
  std::string out;
  out.reserve(utf16.size());
  const std::size_t size = utf16.size();
  for (std::size_t i = 0; i < size; ++i) {
    const char16_t unit = utf16[i];
    if (isHighSurrogate(unit) && i + 1 < size && isLowSurrogate(utf16[i + 1])) {
      // A high surrogate followed by a low one is combined into one code point.
      appendUtf8(out, 0x10000 + ((static_cast<char32_t>(unit) - 0xD800) << 10) + (utf16[i + 1] - 0xDC00));
      ++i;
    } else if (isHighSurrogate(unit) || isLowSurrogate(unit)) {
      // A surrogate without its partner is written as U+FFFD.
      appendUtf8(out, 0xFFFD);
    } else {
      appendUtf8(out, unit);
    }
  }
  return out;
}

CodePointAt codePointAt(std::u16string_view text, std::size_t at) {
  // `at` must be below text.size(). A high surrogate at the end, or one followed by a non-low
  // unit, is returned alone with a width of 1.
  const char16_t unit = text[at];
  if (isHighSurrogate(unit) && at + 1 < text.size() && isLowSurrogate(text[at + 1])) {
    return {0x10000 + ((char32_t{unit} - 0xD800) << 10) + (char32_t{text[at + 1]} - 0xDC00), 2};
  }
  return {unit, 1};
}

std::string characterAt(std::u16string_view text, std::size_t at) {
  const auto [codePoint, units] = codePointAt(text, at);
  std::string out;
  // A lone surrogate would encode as a three-byte sequence that is not valid UTF-8, so it is
  // replaced with U+FFFD.
  appendUtf8(out, codePoint >= 0xD800 && codePoint <= 0xDFFF ? 0xFFFD : codePoint);
  return out;
}

std::u16string utf16LeUnits(std::string_view bytes) {
  std::u16string units;
  units.reserve(bytes.size() / 2);
  // The loop condition drops an odd last byte. The bytes 41 00 give the unit 0x0041.
  for (std::size_t at = 0; at + 1 < bytes.size(); at += 2)
    units +=
        static_cast<char16_t>(static_cast<unsigned char>(bytes[at]) | static_cast<unsigned char>(bytes[at + 1]) << 8);
  return units;
}

}  // namespace brambix::text
