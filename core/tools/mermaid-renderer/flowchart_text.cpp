/*
 * Converts labels between flowchart text and the chart. "#quot;" is the only escape: it is read
 * back as a double quote and written for one inside quotes. Quotes are chosen only when a label
 * holds something outside the plain set or has whitespace at an end.
 */
#include "core/tools/mermaid-renderer/flowchart_text.h"

#include "core/lib/js/whitespace.h"
#include "core/lib/text/utf16.h"
#include "core/tools/mermaid-renderer/name_chars.h"

namespace brambix::mermaid_renderer {

// Any other "#…;" sequence is left as written.
std::u16string unescapeLabel(std::u16string_view label) {
  static constexpr std::u16string_view kQuot = u"#quot;";
  std::u16string out;
  for (std::size_t at = 0; at < label.size();) {
    if (label.substr(at).starts_with(kQuot)) {
      out.push_back(u'"');
      at += kQuot.size();
    } else {
      out.push_back(label[at++]);
    }
  }
  return out;
}

bool labelNeedsQuotes(std::u16string_view label) {
  // An empty label needs no quotes here; the writer handles it separately.
  if (label.empty()) return false;
  if (js::isJsWhitespace(label.front()) || js::isJsWhitespace(label.back())) return true;
  static constexpr std::u16string_view kPlain = u"_ .,:!?'+*=@$%-";
  // Walks code points, so a surrogate pair is judged as one letter.
  for (std::size_t at = 0; at < label.size();) {
    const auto point = text::codePointAt(label, at);
    at += point.units;
    if (isLetterOrDigit(point.codePoint)) continue;
    if (point.codePoint < 0x80 && kPlain.find(static_cast<char16_t>(point.codePoint)) != std::u16string_view::npos) {
      continue;
    }
    return true;
  }
  return false;
}

std::u16string quotedLabel(std::u16string_view label) {
  std::u16string out = u"\"";
  for (char16_t c : label) {
    if (c == '"') {
      out += u"#quot;";
    } else {
      out.push_back(c);
    }
  }
  out.push_back(u'"');
  return out;
}

}  // namespace brambix::mermaid_renderer
