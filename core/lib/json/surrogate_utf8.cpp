/*
 * Converts between UTF-16 units and a UTF-8 that may hold surrogates as three-byte sequences. The
 * encoder joins a surrogate into a pair only when a high unit is directly followed by a low one,
 * and writes any other unit on its own. The decoder accepts ED A0..BF, so those lone surrogates
 * come back as themselves.
 */
#include "core/lib/json/surrogate_utf8.h"

#include "core/lib/text/utf16.h"

namespace brambix::json {

std::string utf16ToSurrogateUtf8(std::u16string_view units) {
  std::string out;
  out.reserve(units.size());
  for (std::size_t i = 0; i < units.size(); ++i) {
    char32_t cp = units[i];
    if (text::isHighSurrogate(units[i]) && i + 1 < units.size() && text::isLowSurrogate(units[i + 1])) {
      // D83D followed by DE00 gives 0x1F600, which is written as four bytes; `i` also steps past
      // the low unit.
      cp = 0x10000 + ((cp - 0xD800) << 10) + (units[++i] - 0xDC00);
    }
    text::appendUtf8(out, cp);
  }
  return out;
}

std::u16string surrogateUtf8ToUtf16(std::string_view utf8) {
  std::u16string out;
  out.reserve(utf8.size());
  const auto* p = reinterpret_cast<const unsigned char*>(utf8.data());
  const std::size_t size = utf8.size();
  std::size_t i = 0;
  while (i < size) {
    const unsigned char lead = p[i];
    // The lead byte tells how many continuation bytes follow. C0, C1, F5..FF and stray
    // continuation bytes get -1.
    int extra = lead < 0x80                    ? 0
                : lead >= 0xC2 && lead <= 0xDF ? 1
                : lead >= 0xE0 && lead <= 0xEF ? 2
                : lead >= 0xF0 && lead <= 0xF4 ? 3
                                               : -1;
    char32_t cp = extra == 0 ? lead : extra == 1 ? lead & 0x1F : extra == 2 ? lead & 0x0F : lead & 0x07;
    bool valid = extra >= 0;
    for (int k = 1; valid && k <= extra; ++k) {
      if (i + k >= size || (p[i + k] & 0xC0) != 0x80)
        valid = false;
      else
        cp = (cp << 6) | (p[i + k] & 0x3F);
    }
    // Rejects overlong three- and four-byte forms and code points beyond U+10FFFF. Surrogates are
    // not rejected, which is what lets them make the round trip.
    if (valid && ((extra == 2 && cp < 0x800) || (extra == 3 && (cp < 0x10000 || cp > 0x10FFFF)))) valid = false;
    // A bad sequence yields one U+FFFD and resumes one byte on, so "\xFF" "a\xC3" decodes as FFFD,
    // a, FFFD.
    if (!valid) {
      out.push_back(0xFFFD);
      ++i;
      continue;
    }
    if (cp >= 0x10000) {
      out.push_back(static_cast<char16_t>(0xD800 + ((cp - 0x10000) >> 10)));
      out.push_back(static_cast<char16_t>(0xDC00 + ((cp - 0x10000) & 0x3FF)));
    } else {
      out.push_back(static_cast<char16_t>(cp));
    }
    i += static_cast<std::size_t>(extra) + 1;
  }
  return out;
}

}  // namespace brambix::json
