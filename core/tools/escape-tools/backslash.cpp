#include <string>

#include "core/lib/js/json_quote.h"
#include "core/lib/text/hex.h"
#include "core/lib/text/utf16.h"
#include "core/tools/escape-tools/escapes.h"
#include "core/tools/escape-tools/hex_digits.h"

namespace brambix::escape_tools {

namespace {

// Only ASCII units can be hex digits; casting a wider unit to char could wrap onto a digit (0x0131
// would become '1'), so those answer -1 without a lookup.
int hexValue(char16_t c) { return c < 0x80 ? text::hexDigitValue(static_cast<char>(c)) : -1; }

// The value of exactly `count` hex digits at `at`, or -1.
long hexRun(std::u16string_view text, std::size_t at, std::size_t count) {
  // The bounds check comes first so the loop never reads past the end; a "\x4" at the end of the
  // text gives -1 rather than a one-digit value.
  if (at + count > text.size()) return -1;
  long value = 0;
  for (std::size_t i = 0; i < count; ++i) {
    const int digit = hexValue(text[at + i]);
    if (digit < 0) return -1;
    // Callers ask for at most six digits, so the value stays at or below 0xFFFFFF and cannot
    // overflow a long.
    value = value * 16 + digit;
  }
  return value;
}

Error at(std::string message, std::size_t backslash) {
  // Position gets 0, the 1-based column and the 0-based index; a backslash at index 3 is reported
  // at column 4 with offset 3.
  const auto column = static_cast<int>(backslash + 1);
  return makeError(std::move(message), Position{0, column, static_cast<long long>(backslash)});
}

std::string position(std::size_t backslash) { return std::to_string(backslash + 1); }

// Reads the \u escape whose backslash is at `slash` into `out`; answers the index after it.
Result<std::size_t> readUnicodeEscape(std::u16string_view text, std::size_t slash, std::u16string& out) {
  const std::size_t start = slash + 2;
  if (start < text.size() && text[start] == u'{') {
    std::size_t end = start + 1;
    while (end < text.size() && end - start <= 7 && hexValue(text[end]) >= 0) ++end;
    const std::size_t digits = end - start - 1;
    if (digits < 1 || digits > 6 || end >= text.size() || text[end] != u'}') {
      return at("Invalid \\u{\xE2\x80\xA6} escape at position " + position(slash) + ". Use 1 to 6 hex digits.", slash);
    }
    const long value = hexRun(text, start + 1, digits);
    if (value > 0x10FFFF) {
      std::string shown;
      for (std::size_t i = start + 1; i < end; ++i) {
        const auto c = static_cast<char>(text[i]);
        shown.push_back(c >= 'a' && c <= 'f' ? static_cast<char>(c - 'a' + 'A') : c);
      }
      return at("Code point " + shown + " at position " + position(slash) + " is past U+10FFFF.", slash);
    }
    text::appendUtf16(out, static_cast<char32_t>(value));
    // end sits on the '}', so the escape ends one past it.
    return end + 1;
  }
  const long unit = hexRun(text, start, 4);
  if (unit < 0) return at("Invalid \\u escape at position " + position(slash) + ". Use exactly 4 hex digits.", slash);
  // The four-digit form is a raw code unit, so a surrogate pair written as two escapes comes
  // together again in out.
  out.push_back(static_cast<char16_t>(unit));  // a lone surrogate stays one
  return start + 4;
}

}  // namespace

std::u16string encodeBackslash(std::u16string_view text) {
  std::u16string quoted;
  js::appendJsonQuoted(quoted, text);
  std::u16string out;
  out.reserve(quoted.size());
  // Without the quotes JSON.stringify puts around the string.
  for (std::size_t i = 1; i + 1 < quoted.size(); ++i) {
    if (quoted[i] == 0x2028) {
      out += u"\\u2028";
    } else if (quoted[i] == 0x2029) {
      out += u"\\u2029";
    } else {
      out.push_back(quoted[i]);
    }
  }
  return out;
}

Result<std::u16string> decodeBackslash(std::u16string_view text) {
  std::u16string out;
  out.reserve(text.size());
  std::size_t i = 0;
  while (i < text.size()) {
    if (text[i] != u'\\') {
      out.push_back(text[i++]);
      continue;
    }
    const std::size_t slash = i;
    // A backslash as the last unit has no escape letter after it.
    if (slash + 1 >= text.size()) {
      return at("The text ends with a lone backslash at position " + position(slash) + ".", slash);
    }
    const char16_t next = text[slash + 1];
    i = slash + 2;
    switch (next) {
      case u'n': out.push_back(u'\n'); break;
      case u'r': out.push_back(u'\r'); break;
      case u't': out.push_back(u'\t'); break;
      case u'b': out.push_back(u'\b'); break;
      case u'f': out.push_back(u'\f'); break;
      case u'v': out.push_back(u'\v'); break;
      case u'0': out.push_back(u'\0'); break;
      // A backslash before a line break is a line continuation and yields nothing, so
      // "a\<CR><LF>b" decodes to "ab".
      case u'\r':
        if (i < text.size() && text[i] == u'\n') ++i;  // CR LF is one line break
        break;
      case u'\n': break;
      case u'x': {
        const long value = hexRun(text, i, 2);
        if (value < 0)
          return at("Invalid \\x escape at position " + position(slash) + ". Use exactly 2 hex digits.", slash);
        // The two digits give one code unit from 0 to 0xFF, a Latin-1 code point rather than a
        // UTF-8 byte: "\xE9" becomes U+00E9.
        out.push_back(static_cast<char16_t>(value));
        i += 2;
        break;
      }
      case u'u': {
        auto after = readUnicodeEscape(text, slash, out);
        if (!after) return after.error();
        // readUnicodeEscape has already appended the decoded units to out and reports the index
        // after the escape.
        i = after.value();
        break;
      }
      default: out.push_back(next);  // \' \" \\ \/ \` and any other character stand for themselves
    }
  }
  return out;
}

std::u16string encodeUnicode(std::u16string_view text, UnicodeOptions options) {
  std::u16string out;
  out.reserve(text.size());
  for (std::size_t i = 0; i < text.size();) {
    // Each step covers one code point, and its units are consumed together by the i += units
    // below.
    const auto [codePoint, units] = text::codePointAt(text, i);
    if (codePoint < 0x80 && !options.asciiToo) {
      out.push_back(text[i]);
    } else if (codePoint > 0xFFFF && options.braces) {
      out += u"\\u{" + upperHexDigits(codePoint) + u"}";
    } else {
      for (std::size_t u = 0; u < units; ++u) out += u"\\u" + upperHexDigits(text[i + u], 4);
    }
    i += units;
  }
  return out;
}

Result<std::u16string> decodeUnicode(std::u16string_view text) {
  std::u16string out;
  out.reserve(text.size());
  std::size_t i = 0;
  while (i < text.size()) {
    // Only a backslash followed by 'u' starts an escape; "\n" or a trailing backslash is copied
    // unchanged.
    if (text[i] == u'\\' && i + 1 < text.size() && text[i + 1] == u'u') {
      auto after = readUnicodeEscape(text, i, out);
      if (!after) return after.error();
      i = after.value();
    } else {
      out.push_back(text[i++]);
    }
  }
  return out;
}

}  // namespace brambix::escape_tools
