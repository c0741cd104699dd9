/*
 * Minifies SQL in one left-to-right pass: comments and whitespace are dropped, quoted and
 * dollar-quoted values are copied as they are, and words and single punctuation units are
 * appended. Whitespace and comments only set flags, and beginToken writes the separator they ask
 * for when the next token starts, so none is left trailing.
 */
#include <string_view>

#include "core/tools/code-formatter/minify.h"
#include "core/tools/code-formatter/scan.h"

namespace brambix::code_formatter {
namespace {

constexpr char kUnterminatedComment[] = "Unterminated comment in the SQL.";
constexpr char kUnterminatedQuote[] = "Unterminated quoted value in the SQL.";
constexpr char kUnterminatedDollar[] = "Unterminated dollar-quoted string in the SQL.";

// Letters and digits of any script count; so does everything above ASCII.
bool isWordUnit(char32_t c) {
  // Because ".", "$", "#" and "@" are word units, "t.c", "$1", "@v" and "#temp" each stay one
  // word.
  return isAsciiLetter(c) || isAsciiDigit(c) || c == '_' || c == '$' || c == '#' || c == '@' || c == '.' || c >= 0x80;
}

// The end of the dollar-quote opener "$tag$" at `at`, or npos when none starts there.
template <class Char>
std::size_t dollarOpenerEnd(TextView<Char> text, std::size_t at) {
  // Only letters and underscores may sit between the dollars: "$q$" and "$$" open a string, while
  // "$1" gives npos and is read as a word.
  std::size_t j = at + 1;
  while (j < text.size() && (isAsciiLetter(unit(text[j])) || unit(text[j]) == '_')) ++j;
  return j < text.size() && unit(text[j]) == '$' ? j + 1 : text.npos;
}

}  // namespace

template <class Char>
Result<Text<Char>> minifySql(TextView<Char> text) {
  Text<Char> out;
  out.reserve(text.size());
  bool pending = false;
  // A "#" may start a comment in some dialects that runs to the line's end, so
  // the line break after one is kept: joining the next line would swallow it.
  bool hashOnLine = false;
  bool lineBreakPending = false;
  // A line break owed to a "#" wins; otherwise one space is written after whitespace or a comment,
  // unless the output is empty, ends in "(" or ",", or the token starts with "(", ")", "," or ";".
  // So "f( a, b ) ;" becomes "f(a,b);" while "a = 1" keeps its spaces.
  const auto beginToken = [&](char32_t first) {
    if (lineBreakPending) {
      out.push_back('\n');
    } else if (pending && !out.empty() && out.back() != '(' && out.back() != ',' && first != '(' && first != ')' &&
               first != ',' && first != ';') {
      out.push_back(' ');
    }
    if (lineBreakPending) hashOnLine = false;
    pending = lineBreakPending = false;
  };
  std::size_t i = 0;
  while (i < text.size()) {
    const char32_t c = unit(text[i]);
    if (c == '-' && startsWith(text, i, "--")) {
      while (i < text.size() && unit(text[i]) != '\n' && unit(text[i]) != '\r') ++i;
      pending = true;
    } else if (c == '/' && startsWith(text, i, "/*")) {
      const std::size_t end = findAscii(text, i + 2, "*/");
      if (end == text.npos) return makeError(kUnterminatedComment);
      i = end + 2;
      pending = true;
    } else if (isAsciiSpace(c)) {
      if (hashOnLine && (c == '\n' || c == '\r')) lineBreakPending = true;
      pending = true;
      ++i;
    } else if (c == '\'' || c == '"' || c == '`') {
      std::size_t j = i + 1;
      // A doubled quote stays inside the value, and a backslash skips the next unit only inside
      // single quotes, so 'a\'b' is one value.
      for (;; ++j) {
        if (j >= text.size()) return makeError(kUnterminatedQuote);
        const char32_t d = unit(text[j]);
        if (d == c) {
          if (j + 1 < text.size() && unit(text[j + 1]) == c) {
            ++j;  // a doubled quote is one quote character
            continue;
          }
          break;
        }
        if (d == '\\' && c == '\'') ++j;
      }
      beginToken(c);
      out.append(text.substr(i, j + 1 - i));
      i = j + 1;
    } else if (const std::size_t opener = c == '$' ? dollarOpenerEnd(text, i) : text.npos; opener != text.npos) {
      const TextView<Char> tag = text.substr(i, opener - i);
      const std::size_t close = text.find(tag, opener);
      if (close == text.npos) return makeError(kUnterminatedDollar);
      beginToken(c);
      out.append(text.substr(i, close + tag.size() - i));
      i = close + tag.size();
    } else if (isWordUnit(c)) {
      beginToken(c);
      std::size_t j = i;
      while (j < text.size() && isWordUnit(unit(text[j]))) {
        // Only a "#" inside a word marks the line; one in quotes or a comment does not, so "select
        // '#'\nfrom t" still joins its lines.
        if (unit(text[j]) == '#') hashOnLine = true;
        ++j;
      }
      out.append(text.substr(i, j - i));
      i = j;
    } else {
      beginToken(c);
      out.push_back(text[i]);
      ++i;
    }
  }
  trimAsciiSpace(out);
  return out;
}

template Result<Text<char>> minifySql(TextView<char>);
template Result<Text<char16_t>> minifySql(TextView<char16_t>);

}  // namespace brambix::code_formatter
