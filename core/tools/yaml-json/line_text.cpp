/*
 * Normalises line endings, cuts text into line views, and keeps an insertion-ordered key/value
 * list that can be written as compact JSON. splitLines returns views into the text it is given, so
 * the caller must keep the normalised string alive while it uses the lines.
 */
#include "core/tools/yaml-json/line_text.h"

#include "core/lib/js/json_quote_utf8.h"
#include "core/lib/text/utf16.h"

namespace brambix::yaml_json {

std::u16string normaliseLineEnds(std::u16string_view text) {
  std::u16string out;
  out.reserve(text.size());
  for (std::size_t i = 0; i < text.size(); ++i) {
    if (text[i] == u'\r') {
      out.push_back(u'\n');
      // CR LF is one ending, so the LF is skipped: "a\r\nb" becomes "a\nb", not two breaks.
      if (i + 1 < text.size() && text[i + 1] == u'\n') ++i;
    } else {
      out.push_back(text[i]);
    }
  }
  return out;
}

std::vector<std::u16string_view> splitLines(std::u16string_view text) {
  std::vector<std::u16string_view> lines;
  std::size_t start = 0;
  for (;;) {
    const std::size_t end = text.find(u'\n', start);
    if (end == std::u16string_view::npos) {
      // The text after the last LF, which may be empty, so empty input still gives one empty line.
      lines.push_back(text.substr(start));
      return lines;
    }
    lines.push_back(text.substr(start, end - start));
    start = end + 1;
  }
}

std::string OrderedStrings::json() const {
  std::string out = "{";
  for (std::size_t i = 0; i < members_.size(); ++i) {
    if (i > 0) out.push_back(',');
    js::appendJsonQuotedUtf8(out, text::utf16ToUtf8(members_[i].first));
    out.push_back(':');
    js::appendJsonQuotedUtf8(out, text::utf16ToUtf8(members_[i].second));
  }
  out.push_back('}');
  return out;
}

void OrderedStrings::put(std::u16string key, std::u16string value) {
  // The key is copied into the index before it is moved into members_, and it is stored with the
  // position it will take there. For example, K=1, J=2, K=3 leaves K at position 0 with value 3.
  const auto [it, added] = index_.try_emplace(key, members_.size());
  if (added) {
    members_.emplace_back(std::move(key), std::move(value));
  } else {
    members_[it->second].second = std::move(value);
  }
}

}  // namespace brambix::yaml_json
