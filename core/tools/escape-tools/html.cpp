/*
 * Encodes and decodes HTML character references over UTF-16 text. encodeHtml replaces the five
 * markup characters and, when asked, every non-ASCII code point with a hex reference. decodeHtml
 * makes one left-to-right pass; at each "&" it measures a numeric or named reference and either
 * decodes it or copies the "&" as plain text. Named references are found by binary search in
 * kNames, so the included table must stay sorted by name.
 */
#include <algorithm>
#include <array>
#include <optional>
#include <string>

#include "core/lib/text/utf16.h"
#include "core/tools/escape-tools/escapes.h"
#include "core/tools/escape-tools/hex_digits.h"

namespace brambix::escape_tools {

namespace {

struct NamedReference {
  std::string_view name;
  char32_t codePoint;
};

constexpr NamedReference kNames[] = {
#include "core/tools/escape-tools/html_names.inc"
};

std::optional<char32_t> namedReference(std::u16string_view name) {
  // Narrowing each unit to char is exact only because the units are ASCII.
  std::string ascii(name.begin(), name.end());  // the caller passes ASCII letters and digits only
  // lower_bound needs kNames in ascending string_view order, which is byte order and
  // case-sensitive.
  const auto* found =
      std::lower_bound(std::begin(kNames), std::end(kNames), ascii,
                       [](const NamedReference& entry, const std::string& key) { return entry.name < key; });
  // Only an exact, case-sensitive match counts, so a name that merely sorts near an entry gives
  // nullopt.
  if (found == std::end(kNames) || found->name != ascii) return std::nullopt;
  return found->codePoint;
}

bool isAsciiLetter(char16_t c) { return (c >= u'a' && c <= u'z') || (c >= u'A' && c <= u'Z'); }
bool isDigit(char16_t c) { return c >= u'0' && c <= u'9'; }
bool isHexDigit(char16_t c) { return isDigit(c) || (c >= u'a' && c <= u'f') || (c >= u'A' && c <= u'F'); }

// The code point a numeric reference's digits name, U+FFFD for 0, surrogates and
// values past U+10FFFF (however many digits there are).
char32_t numericReference(std::u16string_view digits, int base) {
  std::uint32_t value = 0;
  for (char16_t c : digits) {
    // OR-ing 0x20 folds 'A'-'F' onto 'a'-'f'; this holds only for units the caller has already
    // checked are hex digits.
    const std::uint32_t digit = isDigit(c) ? c - u'0' : (c | 0x20) - u'a' + 10;
    value = value * static_cast<std::uint32_t>(base) + digit;
    // Checking after every digit keeps value below 0x10FFFF × 16 + 16, so the uint32 cannot
    // overflow; "&#99999999999;" gives U+FFFD.
    if (value > 0x10FFFF) return 0xFFFD;
  }
  if (value == 0 || (value >= 0xD800 && value <= 0xDFFF)) return 0xFFFD;
  return value;
}

}  // namespace

std::u16string encodeHtml(std::u16string_view text, bool nonAscii) {
  std::u16string out;
  out.reserve(text.size());
  for (std::size_t at = 0; at < text.size();) {
    const char16_t c = text[at];
    switch (c) {
      case u'&': out += u"&amp;"; break;
      case u'<': out += u"&lt;"; break;
      case u'>': out += u"&gt;"; break;
      case u'"': out += u"&quot;"; break;
      // The apostrophe is written as the numeric &#39;.
      case u'\'': out += u"&#39;"; break;
      default:
        // Copying unit by unit here keeps surrogates, lone or paired, exactly as they were.
        if (c < 0x80 || !nonAscii) {
          out.push_back(c);
          break;
        }
        // A surrogate pair becomes one reference: U+1F600 is written &#x1F600;.
        const auto [codePoint, units] = text::codePointAt(text, at);
        out += u"&#x" + upperHexDigits(codePoint) + u";";
        at += units;
        continue;
    }
    ++at;
  }
  return out;
}

std::u16string decodeHtml(std::u16string_view text) {
  std::u16string out;
  out.reserve(text.size());
  std::size_t at = 0;
  while (at < text.size()) {
    if (text[at] != u'&') {
      out.push_back(text[at++]);
      continue;
    }
    // Find the reference's end: the run of characters its form allows, then ";".
    std::size_t end = at + 1;
    std::optional<char32_t> decoded;
    if (end < text.size() && text[end] == u'#') {
      const bool hex = end + 1 < text.size() && (text[end + 1] == u'x' || text[end + 1] == u'X');
      const std::size_t start = end + (hex ? 2 : 1);
      end = start;
      while (end < text.size() && (hex ? isHexDigit(text[end]) : isDigit(text[end]))) ++end;
      // At least one digit and a closing ';' are required, so "&#;", "&#x;" and "&#65" stay as
      // written.
      if (end > start && end < text.size() && text[end] == u';') {
        decoded = numericReference(text.substr(start, end - start), hex ? 16 : 10);
      }
    } else if (end < text.size() && isAsciiLetter(text[end])) {
      while (end < text.size() && (isAsciiLetter(text[end]) || isDigit(text[end]))) ++end;
      // A name must begin with a letter and end at ';'; an unknown name gives nullopt and stays as
      // written.
      if (end < text.size() && text[end] == u';') decoded = namedReference(text.substr(at + 1, end - at - 1));
    }
    if (decoded) {
      text::appendUtf16(out, *decoded);
      at = end + 1;
    } else {
      // Only the '&' is copied, and scanning resumes just after it, so "&&amp;" decodes to "&&".
      out.push_back(text[at++]);
    }
  }
  return out;
}

}  // namespace brambix::escape_tools
