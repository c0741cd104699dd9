/*
 * Minifies CSS in a single pass over the input, working on UTF-8 or UTF-16 text. Comments and
 * whitespace only set a pending flag. Strings are copied unchanged, after checking that they are
 * closed on the same line. Every other character is copied one by one, and beginToken decides just
 * before it whether the pending gap must become a single space.
 */
#include <string_view>

#include "core/tools/code-formatter/minify.h"
#include "core/tools/code-formatter/scan.h"

namespace brambix::code_formatter {
namespace {

constexpr char kUnterminatedComment[] = "Unterminated comment in the CSS.";
constexpr char kUnterminatedString[] = "Unterminated string in the CSS.";

// Non-ASCII characters are never in a set, which keeps the narrowing cast from matching them by
// accident.
bool oneOf(char32_t c, std::string_view set) { return c < 0x80 && set.find(static_cast<char>(c)) != set.npos; }

// Writes the space a run of whitespace or comments left, where it can matter.
template <class Char>
void beginToken(Text<Char>& out, bool& pending, char32_t first) {
  // A pending gap becomes one space only when neither side can do without it: "a  b" stays "a b",
  // while "a { b" becomes "a{b". A colon drops a space only after it, since in a selector "a
  // :hover" and "a:hover" differ.
  if (pending && !out.empty() && !oneOf(unit(out.back()), "{};,>:(") && !oneOf(first, "{};,>)")) out.push_back(' ');
  pending = false;
  // Removes the ';' just before a '}', so "a{x:y;}" becomes "a{x:y}". Only one is removed, so
  // ";;}" keeps a semicolon.
  if (first == '}' && !out.empty() && out.back() == ';') out.pop_back();
}

}  // namespace

template <class Char>
Result<Text<Char>> minifyCss(TextView<Char> text) {
  Text<Char> out;
  out.reserve(text.size());
  bool pending = false;
  std::size_t i = 0;
  while (i < text.size()) {
    const char32_t c = unit(text[i]);
    if (c == '/' && startsWith(text, i, "/*")) {
      const std::size_t end = findAscii(text, i + 2, "*/");
      if (end == text.npos) return makeError(kUnterminatedComment);
      i = end + 2;
      pending = true;
    } else if (isAsciiSpace(c)) {
      pending = true;
      ++i;
    } else if (c == '"' || c == '\'') {
      // The string runs to the matching quote character. A raw newline, CR or form feed ends it in
      // error. A backslash skips the unit after it, so an escaped quote does not end the string.
      std::size_t j = i + 1;
      for (;; ++j) {
        if (j >= text.size()) return makeError(kUnterminatedString);
        const char32_t d = unit(text[j]);
        if (d == c) break;
        if (d == '\n' || d == '\r' || d == '\f') return makeError(kUnterminatedString);
        if (d == '\\') ++j;  // the escaped character, a line continuation included
      }
      beginToken(out, pending, c);
      out.append(text.substr(i, j + 1 - i));
      i = j + 1;
    } else {
      beginToken(out, pending, c);
      out.push_back(text[i]);
      ++i;
    }
  }
  trimAsciiSpace(out);
  return out;
}

// Instantiated for the two character types used by the command line and the interface.
template Result<Text<char>> minifyCss(TextView<char>);
template Result<Text<char16_t>> minifyCss(TextView<char16_t>);

}  // namespace brambix::code_formatter
