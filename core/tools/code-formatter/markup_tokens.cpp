/*
 * Splits markup into a flat list of offset-range tokens and compacts the whitespace inside one
 * tag. At each position the scanner tries a comment, then a CDATA section, then a tag, and
 * otherwise reads text up to the next place one of those could start. In HTML mode, the body after
 * an opening script, style, pre or textarea tag becomes one raw-text token. A comment, CDATA
 * section or tag without its terminator fails the whole call.
 */
#include "core/tools/code-formatter/markup_tokens.h"

#include <array>
#include <string_view>

#include "core/tools/code-formatter/scan.h"

namespace brambix::code_formatter {
namespace {

constexpr std::array<std::string_view, 4> kRawTextElements = {"script", "style", "pre", "textarea"};

template <class Char>
bool startsTag(TextView<Char> text, std::size_t at) {
  if (unit(text[at]) != '<' || at + 1 >= text.size()) return false;
  const char32_t next = unit(text[at + 1]);
  return isAsciiLetter(next) || next == '/' || next == '!' || next == '?';
}

template <class Char>
bool startsToken(TextView<Char> text, std::size_t at) {
  return startsWith(text, at, "<!--") || startsWith(text, at, "<![CDATA[") || startsTag(text, at);
}

// The start of the next "</name" (any case) at or after `from`, or the text's end.
template <class Char>
std::size_t rawTextEnd(TextView<Char> text, std::size_t from, std::string_view name) {
  for (std::size_t at = findAscii(text, from, "</"); at != text.npos; at = findAscii(text, at + 2, "</")) {
    // When fewer units than the name remain after "</", no later "</" can fit it either, so the
    // search stops and the raw text runs to the end.
    if (text.size() - at - 2 < name.size()) break;
    bool same = true;
    for (std::size_t k = 0; k < name.size() && same; ++k) same = asciiLower(unit(text[at + 2 + k])) == unit(name[k]);
    if (same) return at;
  }
  return text.size();
}

}  // namespace

template <class Char>
Result<std::vector<MarkupToken>> tokenizeMarkup(TextView<Char> text, bool html) {
  using Kind = MarkupToken::Kind;
  std::vector<MarkupToken> tokens;
  std::size_t i = 0;
  while (i < text.size()) {
    if (startsWith(text, i, "<!--")) {
      const std::size_t end = findAscii(text, i + 4, "-->");
      if (end == text.npos) return makeError("Unterminated comment.");
      tokens.push_back({Kind::Comment, i, end + 3, {}});
      i = end + 3;
    } else if (startsWith(text, i, "<![CDATA[")) {
      const std::size_t end = findAscii(text, i + 9, "]]>");
      if (end == text.npos) return makeError("Unterminated CDATA section.");
      tokens.push_back({Kind::Cdata, i, end + 3, {}});
      i = end + 3;
    } else if (startsTag(text, i)) {
      std::size_t j = i + 1;
      // Stops at the first ">" outside a single- or double-quoted value, so a ">" inside an
      // attribute does not end the tag; a quote that never closes runs to the end and gives
      // "Unterminated tag.".
      for (char32_t quote = 0; j < text.size(); ++j) {
        const char32_t c = unit(text[j]);
        if (quote != 0) {
          if (c == quote) quote = 0;
        } else if (c == '"' || c == '\'') {
          quote = c;
        } else if (c == '>') {
          break;
        }
      }
      if (j >= text.size()) return makeError("Unterminated tag.");
      const bool closing = unit(text[i + 1]) == '/';
      std::string name;
      for (std::size_t k = i + (closing ? 2 : 1); k < j; ++k) {
        const char32_t c = unit(text[k]);
        if (isAsciiSpace(c) || c == '/' || c == '>') break;
        // The name ends at whitespace, "/" or ">"; ASCII letters are lower-cased and any unit at
        // or above 0x80 becomes the byte 0x80, so a non-ASCII name never equals an entry in the
        // tag lists.
        name.push_back(c < 0x80 ? static_cast<char>(asciiLower(c)) : '\x80');
      }
      std::size_t last = j;
      while (last > i && isAsciiSpace(unit(text[last - 1]))) --last;
      // The last non-space unit before ">" decides self-closing, as in "<br   />"; the loop above
      // stops at the "<", so last - 1 is a valid index.
      const bool selfClosing = unit(text[last - 1]) == '/';
      tokens.push_back({Kind::Tag, i, j + 1, name});
      i = j + 1;
      if (html && !closing && !selfClosing) {
        for (std::string_view raw : kRawTextElements) {
          if (name != raw) continue;
          const std::size_t end = rawTextEnd(text, i, raw);
          // The closing tag is left for the next pass of the loop, and an empty body adds no
          // raw-text token.
          if (end > i) tokens.push_back({Kind::RawText, i, end, {}});
          i = end;
        }
      }
    } else {
      // Starts one past i because the unit at i begins no token, and steps over each "<" that
      // starts none.
      std::size_t j = i + 1;
      while (j < text.size()) {
        j = text.find(static_cast<Char>('<'), j);
        if (j == text.npos) j = text.size();
        if (j == text.size() || startsToken(text, j)) break;
        ++j;
      }
      tokens.push_back({Kind::Text, i, j, {}});
      i = j;
    }
  }
  return tokens;
}

template <class Char>
void appendCompactTag(Text<Char>& out, TextView<Char> tag) {
  // Declarations and processing instructions such as "<!DOCTYPE   html>" only have whitespace runs
  // cut to one space, with no special handling of quotes.
  if (startsWith(tag, 0, "<?") || startsWith(tag, 0, "<!")) {
    for (std::size_t i = 0; i < tag.size(); ++i) {
      if (!isAsciiSpace(unit(tag[i]))) {
        out.push_back(tag[i]);
      } else if (i == 0 || !isAsciiSpace(unit(tag[i - 1]))) {
        out.push_back(' ');
      }
    }
    return;
  }
  // Other tags drop whitespace before ">" and "=" and after "=", and keep one space elsewhere,
  // including before "/": "<div class = \"a  b\"   id='c' >" gives "<div class=\"a  b\" id='c'>".
  bool space = false;
  for (std::size_t i = 0; i < tag.size(); ++i) {
    const char32_t c = unit(tag[i]);
    if (isAsciiSpace(c)) {
      space = true;
      continue;
    }
    if (space) {
      if (c == '/') {
        if (out.back() != '<') out.push_back(' ');
      } else if (c != '>' && c != '=' && out.back() != '=') {
        out.push_back(' ');
      }
      space = false;
    }
    // A quoted value is copied whole up to its matching quote, or to the tag's end when none
    // follows, so spaces inside it are kept.
    if (c == '"' || c == '\'') {
      const std::size_t end = tag.find(tag[i], i + 1);
      const std::size_t stop = end == tag.npos ? tag.size() : end + 1;
      out.append(tag.substr(i, stop - i));
      i = stop - 1;
    } else {
      out.push_back(tag[i]);
    }
  }
}

template Result<std::vector<MarkupToken>> tokenizeMarkup(TextView<char>, bool);
template Result<std::vector<MarkupToken>> tokenizeMarkup(TextView<char16_t>, bool);
template void appendCompactTag(Text<char>&, TextView<char>);
template void appendCompactTag(Text<char16_t>&, TextView<char16_t>);

}  // namespace brambix::code_formatter
