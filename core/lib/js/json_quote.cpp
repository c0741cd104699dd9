/*
 * Quotes UTF-16 text as JSON.stringify does: appendJsonQuoted walks the units, leaves plain ones
 * in a pending run and copies that run in one append whenever a unit needs an escape.
 * quoteJsonString reserves room for the text plus both quote marks and calls it.
 */
#include "core/lib/js/json_quote.h"

#include "core/lib/text/utf16.h"

namespace brambix::js {

namespace {

void appendUnicodeEscape(std::u16string& out, char16_t unit) {
  static constexpr char16_t kHex[] = u"0123456789abcdef";
  out += u"\\u";
  for (int shift = 12; shift >= 0; shift -= 4) out.push_back(kHex[(unit >> shift) & 0xF]);
}

bool needsEscape(char16_t unit) {
  // Every surrogate is flagged here so that the caller can tell pairs from lone halves.
  return unit < 0x20 || unit == u'"' || unit == u'\\' || (unit >= 0xD800 && unit <= 0xDFFF);
}

}  // namespace

void appendJsonQuoted(std::u16string& out, std::u16string_view text) {
  out.push_back(u'"');
  const std::size_t size = text.size();
  std::size_t runStart = 0;
  for (std::size_t i = 0; i < size; ++i) {
    const char16_t unit = text[i];
    if (!needsEscape(unit)) continue;
    // A low surrogate with no high one before it, or a high one at the end or before a non-low
    // unit, falls through and is escaped.
    if (text::isHighSurrogate(unit) && i + 1 < size && text::isLowSurrogate(text[i + 1])) {
      ++i;  // a proper pair is copied as it is
      continue;
    }
    out.append(text.substr(runStart, i - runStart));
    // The escaped unit is never part of a copied run.
    runStart = i + 1;
    switch (unit) {
      case u'\b': out += u"\\b"; break;
      case u'\t': out += u"\\t"; break;
      case u'\n': out += u"\\n"; break;
      case u'\f': out += u"\\f"; break;
      case u'\r': out += u"\\r"; break;
      case u'"': out += u"\\\""; break;
      case u'\\': out += u"\\\\"; break;
      default: appendUnicodeEscape(out, unit); break;
    }
  }
  out.append(text.substr(runStart));
  out.push_back(u'"');
}

std::u16string quoteJsonString(std::u16string_view text) {
  std::u16string out;
  out.reserve(text.size() + 2);
  appendJsonQuoted(out, text);
  return out;
}

}  // namespace brambix::js
