/*
 * Recognizes, at a given byte offset, the JavaScript code that can stand before a pasted data
 * literal, and returns its length so a caller can skip it. exportDefault, moduleExports and
 * assignment each try one form and return 0 when it does not match. codeWrapperLength tries them
 * in turn; all of them measure from the same start and count whitespace through jsSpaceLength.
 */
#include "core/lib/json/code_wrapper.h"

#include "core/lib/js/whitespace.h"
#include "core/lib/json/reader_utf8.h"

namespace brambix::json {

namespace {

bool isAsciiLetter(char c) { return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z'); }
bool isWordChar(char c) { return isAsciiLetter(c) || (c >= '0' && c <= '9') || c == '_'; }

std::size_t spaces(std::string_view text, std::size_t at) {
  std::size_t i = at;
  while (std::size_t length = jsSpaceLength(text, i)) i += length;
  return i - at;
}

bool startsWith(std::string_view text, std::size_t at, std::string_view word) {
  return text.substr(at, word.size()) == word;
}

// "export\s+default\s+"
std::size_t exportDefault(std::string_view text, std::size_t at) {
  if (!startsWith(text, at, "export")) return 0;
  std::size_t i = at + 6;
  const std::size_t gap = spaces(text, i);
  if (gap == 0 || !startsWith(text, i + gap, "default")) return 0;
  i += gap + 7;
  const std::size_t after = spaces(text, i);
  // Both gaps must be non-empty. "export default {" at 0 gives 6 + 1 + 7 + 1 = 15, while
  // "exportdefault" gives 0.
  return after == 0 ? 0 : i + after - at;
}

// "module\.exports\s*=\s*"
std::size_t moduleExports(std::string_view text, std::size_t at) {
  if (!startsWith(text, at, "module.exports")) return 0;
  std::size_t i = at + 14;
  i += spaces(text, i);
  if (i >= text.size() || text[i] != '=') return 0;
  ++i;
  // The spaces around "=" are optional, so "module.exports = [" gives 14 + 1 + 1 + 1 = 17.
  return i + spaces(text, i) - at;
}

// "[A-Za-z_$][\w$.]*\s*=(?![=>])\s*" from `i`.
std::size_t assignment(std::string_view text, std::size_t at, std::size_t i) {
  if (i >= text.size() || !(isAsciiLetter(text[i]) || text[i] == '_' || text[i] == '$')) return 0;
  ++i;
  while (i < text.size() && (isWordChar(text[i]) || text[i] == '$' || text[i] == '.')) ++i;
  i += spaces(text, i);
  if (i >= text.size() || text[i] != '=') return 0;
  ++i;
  // Refuses "==" and "=>", so a comparison or an arrow function is not taken for an assignment.
  if (i < text.size() && (text[i] == '=' || text[i] == '>')) return 0;
  // Measured from at, so a keyword and its gap before i are included in the length.
  return i + spaces(text, i) - at;
}

}  // namespace

std::size_t jsSpaceLength(std::string_view text, std::size_t at) {
  if (at >= text.size()) return 0;
  const auto lead = static_cast<unsigned char>(text[at]);
  if (lead < 0x80) return js::isJsWhitespace(lead) ? 1 : 0;
  const CodePoint cp = decodeAt(text, at);
  // The value is compared before the char16_t cast, so a code point above U+FFFF cannot wrap onto
  // a whitespace unit.
  return cp.value < 0x10000 && js::isJsWhitespace(static_cast<char16_t>(cp.value)) ? cp.length : 0;
}

std::size_t codeWrapperLength(std::string_view text, std::size_t at) {
  if (std::size_t length = exportDefault(text, at)) return length;
  if (std::size_t length = moduleExports(text, at)) return length;
  for (std::string_view keyword : {"const", "let", "var"}) {
    if (!startsWith(text, at, keyword)) continue;
    const std::size_t gap = spaces(text, at + keyword.size());
    // A keyword joined to more letters is no keyword. "constant = 1" is skipped here and is
    // matched below by the plain assignment, which gives 11.
    if (gap == 0) continue;
    if (std::size_t length = assignment(text, at, at + keyword.size() + gap)) return length;
  }
  return assignment(text, at, at);
}

}  // namespace brambix::json
