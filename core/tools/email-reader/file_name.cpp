/*
 * Builds a file name that can be saved from an attachment name. One pass drops invisible marks and
 * replaces control and reserved characters with "_". The result is then trimmed and, if still
 * longer than kMaxFileNameUnits, shortened while a short extension is kept.
 */
#include "core/tools/email-reader/file_name.h"

#include "core/lib/js/whitespace.h"
#include "core/lib/text/file_name_chars.h"

namespace brambix::email_reader {

namespace {

bool isReplaced(char16_t c) { return c <= 0x1F || (c >= 0x7F && c <= 0x9F) || text::isReservedInFileNames(c); }

bool isInvisible(char16_t c) {
  return (c >= 0x200B && c <= 0x200F) || (c >= 0x202A && c <= 0x202E) || (c >= 0x2060 && c <= 0x2069) || c == 0xFEFF;
}

bool isHighSurrogate(char16_t c) { return c >= 0xD800 && c <= 0xDBFF; }

// Cuts `text` to at most `units`, one unit shorter when that would split a pair.
std::u16string_view cutTo(std::u16string_view text, std::size_t units) {
  if (text.size() <= units) return text;
  // If the last kept unit is a high surrogate, its low half would be cut off, so the cut moves
  // back one unit; units == 0 gives an empty view.
  if (units > 0 && isHighSurrogate(text[units - 1])) --units;
  return text.substr(0, units);
}

}  // namespace

std::u16string safeFileName(std::u16string_view name, std::u16string_view fallback) {
  std::u16string out;
  out.reserve(name.size());
  for (char16_t c : name) {
    if (isInvisible(c)) continue;
    out += isReplaced(c) ? u'_' : c;
  }
  std::size_t begin = 0;
  // Dots and spaces in any mix, so that " .profile" cannot stay a hidden name.
  while (begin < out.size() && (out[begin] == u'.' || js::isJsWhitespace(out[begin]))) ++begin;
  std::size_t end = out.size();
  while (end > begin && js::isJsWhitespace(out[end - 1])) --end;
  std::u16string_view safe = std::u16string_view(out).substr(begin, end - begin);
  if (safe.empty()) return std::u16string(fallback);
  if (safe.size() <= kMaxFileNameUnits) return std::u16string(safe);

  const std::size_t dot = safe.rfind(u'.');
  std::u16string_view extension;
  // An extension counts only when at most 16 units follow the last dot. For example, a 300-unit
  // name ending in ".pdf" keeps ".pdf" and its stem is cut to 196 units.
  if (dot != std::u16string_view::npos && dot > 0 && safe.size() - dot - 1 <= 16) extension = safe.substr(dot);
  // Without a usable extension the whole name is cut, dots and all.
  std::u16string cut(cutTo(safe.substr(0, dot == std::u16string_view::npos || extension.empty() ? safe.size() : dot),
                           kMaxFileNameUnits - extension.size()));
  cut += extension;
  return cut;
}

}  // namespace brambix::email_reader
