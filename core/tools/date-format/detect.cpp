// Which dialect a format is written in, by rules tried in order. Words are
// matched at ASCII word boundaries; letters are ASCII letters.
#include <algorithm>
#include <initializer_list>
#include <string>

#include "core/tools/date-format/readers.h"

namespace brambix::date_format {
namespace {

// Only the 52 ASCII letters count, so no byte of a multi-byte UTF-8 character is ever a letter or
// word character here.
bool isLetter(char c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'); }
bool isWordChar(char c) { return isLetter(c) || (c >= '0' && c <= '9') || c == '_'; }

bool contains(std::string_view text, std::string_view part) { return text.find(part) != std::string_view::npos; }

bool containsAny(std::string_view text, std::initializer_list<std::string_view> parts) {
  return std::any_of(parts.begin(), parts.end(), [&](auto part) { return contains(text, part); });
}

// Every occurrence is tried, not just the first, and a match counts only when neither neighbour is
// a letter, digit or underscore; the text's edges count as boundaries. "Mon" fails inside "Monday"
// because "d" follows, but passes in "Mon, 02".
bool containsWord(std::string_view text, std::string_view word) {
  for (auto at = text.find(word); at != std::string_view::npos; at = text.find(word, at + 1)) {
    const bool startOk = at == 0 || !isWordChar(text[at - 1]);
    const bool endOk = at + word.size() >= text.size() || !isWordChar(text[at + word.size()]);
    if (startOk && endOk) return true;
  }
  return false;
}

// The text without the sections from `open` to the next `close` (an unclosed one runs to the end).
std::string without(std::string_view text, char open, char close) {
  std::string out;
  for (std::size_t i = 0; i < text.size(); ++i) {
    if (text[i] == open) {
      const auto end = text.find(close, i + 1);
      if (end == std::string_view::npos) break;
      // Jumping to the closer lets the loop's increment step past it, so neither delimiter is
      // kept. "a'b'c" gives "ac". The search starts after the opener, so with the same character
      // for both, the opener is never its own closer.
      i = end;
      continue;
    }
    out += text[i];
  }
  return out;
}

// A strftime directive: "%", flags, width, colons, then a letter or "+".
bool hasDirective(std::string_view text, std::string_view conversions = {}) {
  for (std::size_t i = 0; i < text.size(); ++i) {
    if (text[i] != '%') continue;
    std::size_t at = i + 1;
    while (at < text.size() && std::string_view("-_0^#").find(text[at]) != std::string_view::npos) ++at;
    while (at < text.size() && text[at] >= '0' && text[at] <= '9') ++at;
    for (int colons = 0; colons < 3 && at < text.size() && text[at] == ':'; ++colons) ++at;
    if (at >= text.size()) continue;
    const char c = text[at];
    if (conversions.empty() ? isLetter(c) || c == '+' : conversions.find(c) != std::string_view::npos) return true;
  }
  return false;
}

// Only digits may stand between "%" and the letter, so "%3N", "%L" and "%Q" pick Ruby but "%-L"
// does not.
bool rubyDirective(std::string_view text) {
  for (std::size_t i = 0; i < text.size(); ++i) {
    if (text[i] != '%') continue;
    std::size_t at = i + 1;
    while (at < text.size() && text[at] >= '0' && text[at] <= '9') ++at;
    if (at < text.size() && (text[at] == 'L' || text[at] == 'N' || text[at] == 'Q')) return true;
  }
  return false;
}

// Finds the same ASCII letter twice in a row, as in "dd" or "YY". It tells runs of pattern letters
// apart from PHP's one-letter codes.
bool doubledLetter(std::string_view text) {
  for (std::size_t i = 1; i < text.size(); ++i) {
    if (isLetter(text[i]) && text[i] == text[i - 1]) return true;
  }
  return false;
}

}  // namespace

Dialect detectDialect(std::string_view format) {
  // Any strftime directive settles the dialect. Ruby-only directives are checked first, then the
  // plain substring "%f" for Python; everything else is C. "%-f" has no "%f" substring, so it
  // reads as C.
  if (hasDirective(format)) {
    if (rubyDirective(format)) return Dialect::Ruby;
    if (contains(format, "%f")) return Dialect::Python;
    return Dialect::C;
  }
  // a is the text outside single-quoted sections, and b is a with double-quoted sections also
  // removed. c is the original format without [ ] sections, and it keeps its quotes.
  const std::string a = without(format, '\'', '\'');
  const std::string b = without(a, '"', '"');
  const std::string c = without(format, '[', ']');

  // True when no common pattern letter appears outside brackets. "2006-01-02" and "15:04" both
  // qualify.
  const bool noDateLetters = c.find_first_of("yYdDHhMms") == std::string::npos;
  const bool goValues = containsAny(format, {"2006", "15:04", ":04", "04:05", "Z07", "-0700", "-07:00", "January",
                                             "Monday", "MST", "01/02", ".000", ".999"}) ||
                        containsWord(format, "Jan") || containsWord(format, "Mon") || containsWord(format, "_2");
  const bool patternLetters = containsAny(b, {"yy", "YY", "dd", "DD", "HH", "mm", "ss"});
  const bool goMarks = std::any_of(format.begin(), format.end(), [](char ch) { return ch >= '0' && ch <= '9'; }) ||
                       containsAny(format, {"January", "Jan", "Monday", "Mon", "MST", "PM", "pm"});
  // Go needs either no pattern letters or one of Go's reference values, no doubled pattern letters
  // outside quotes, and a digit or a Go name somewhere. "2006-01-02" is Go. "yyyy-MM-dd" is not,
  // because "yy" is a doubled pattern letter.
  if ((noDateLetters || goValues) && !patternLetters && goMarks) return Dialect::Go;

  bool escapedLetter = false;
  // A backslash before a letter is PHP's escape. If no "yy", "yd", "dy" or "dd" appears outside
  // quotes, "Y-m-d\TH:i" is PHP.
  for (std::size_t i = 0; i + 1 < format.size(); ++i) escapedLetter |= format[i] == '\\' && isLetter(format[i + 1]);
  if (escapedLetter && !containsAny(b, {"yy", "yd", "dy", "dd"})) return Dialect::Php;

  // Needs an "[" with a later "]", which is Moment's literal-text section.
  const bool bracketSection =
      format.find('[') != std::string_view::npos && format.find(']', format.find('[')) != std::string_view::npos;
  // Moment needs one of three things: upper-case pattern letters outside a bracket section; "YY"
  // together with "DD", a lone "D" or "Do"; or a standalone "Do" or "A" together with YY, MM or
  // DD.
  if ((bracketSection && containsAny(c, {"YY", "DD", "HH", "mm"})) ||
      (contains(b, "YY") && (contains(b, "DD") || containsWord(b, "D") || contains(b, "Do"))) ||
      ((containsWord(b, "Do") || containsWord(b, "A")) && containsAny(b, {"YY", "MM", "DD"}))) {
    return Dialect::Moment;
  }

  // r is the format with each backslash and the character after it removed, so escaped letters do
  // not count as PHP codes.
  std::string r;
  for (std::size_t i = 0; i < format.size(); ++i) {
    if (format[i] == '\\') {
      ++i;
      continue;
    }
    r += format[i];
  }
  // PHP's one-letter codes need no quote or bracket, no doubled letter and at least one letter
  // from the PHP-only set. "d/m/Y H:i" reaches here and is PHP. "dd/MM/yyyy" is not, because of
  // "dd".
  if (format.find('\'') == std::string_view::npos && format.find('[') == std::string_view::npos && !doubledLetter(r) &&
      r.find_first_of("YijnGgFlNUocr") != std::string::npos &&
      std::any_of(r.begin(), r.end(), [](char ch) { return isLetter(ch); })) {
    return Dialect::Php;
  }

  // .NET is chosen for f, F or K outside quotes, for "tt", or for any double quote at all.
  // "yyyy-MM-dd HH:mm:ss.fff" lands here because of its "f".
  if (b.find_first_of("fFK") != std::string::npos || contains(b, "tt") || format.find('"') != std::string_view::npos) {
    return Dialect::Dotnet;
  }
  // date-fns is recognised by the tokens "do", "aaa", "RRRR" or "II", or by a lone "i", all
  // outside single quotes.
  if (containsWord(a, "do") || containsAny(a, {"aaa", "RRRR", "II"}) || containsWord(a, "i")) return Dialect::DateFns;
  // Whatever no earlier rule claimed reads as Java. "yyyy-MM-dd HH:mm:ss" ends here.
  return Dialect::Java;
}

}  // namespace brambix::date_format
