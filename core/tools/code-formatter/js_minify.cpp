// JavaScript minifier: tokens are written back with the least gap that keeps
// their meaning. A line break stays wherever automatic semicolon insertion could
// depend on it; template literals nest through an explicit stack of brace depths,
// so deep nesting cannot exhaust the call stack.
#include <array>
#include <string_view>
#include <vector>

#include "core/lib/js/whitespace.h"
#include "core/tools/code-formatter/minify.h"
#include "core/tools/code-formatter/scan.h"

namespace brambix::code_formatter {
namespace {

// A decoded character and the number of code units it took in the text.
struct CodePoint {
  char32_t value;
  std::size_t units;
};

// Malformed UTF-8 reads as U+FFFD one byte at a time, which the minifier treats
// as a word character: it is copied, never dropped.
CodePoint decodeAt(std::string_view text, std::size_t at) {
  const auto byte = [&](std::size_t k) { return static_cast<unsigned char>(text[at + k]); };
  const unsigned char lead = byte(0);
  if (lead < 0x80) return {lead, 1};
  const std::size_t length = lead >= 0xC2 && lead <= 0xDF   ? 2
                             : lead >= 0xE0 && lead <= 0xEF ? 3
                             : lead >= 0xF0 && lead <= 0xF4 ? 4
                                                            : 0;
  if (length == 0 || text.size() - at < length) return {0xFFFD, 1};
  // The lead byte keeps 7 minus length bits of payload, and each continuation byte adds 6. For
  // example, C3 A9 gives (0x03 << 6) | 0x29 = U+00E9. Overlong 3- and 4-byte forms are not
  // rejected here.
  char32_t value = lead & (0x7F >> length);
  for (std::size_t k = 1; k < length; ++k) {
    if ((byte(k) & 0xC0) != 0x80) return {0xFFFD, 1};
    value = (value << 6) | (byte(k) & 0x3F);
  }
  return {value, length};
}

CodePoint decodeAt(std::u16string_view text, std::size_t at) {
  const char16_t first = text[at];
  // A surrogate pair combines into one code point, so D83D DE00 gives U+1F600. A lone surrogate is
  // returned as it is, one unit long.
  if (first >= 0xD800 && first <= 0xDBFF && at + 1 < text.size() && text[at + 1] >= 0xDC00 && text[at + 1] <= 0xDFFF) {
    return {static_cast<char32_t>(0x10000 + ((first - 0xD800) << 10) + (text[at + 1] - 0xDC00)), 2};
  }
  return {first, 1};
}

bool isLineTerminator(char32_t c) { return c == '\n' || c == '\r' || c == 0x2028 || c == 0x2029; }
bool isJsSpace(char32_t c) { return c <= 0xFFFF && js::isJsWhitespace(static_cast<char16_t>(c)); }
// Backslash counts for identifier escapes and '#' for private names. Every non-ASCII code point
// that is not JavaScript whitespace counts too, so such text is copied as part of a word.
bool isWordChar(char32_t c) {
  return isAsciiLetter(c) || isAsciiDigit(c) || c == '_' || c == '$' || c == '#' || c == '\\' ||
         (c > 0x7F && !isJsSpace(c));
}
bool oneOf(char32_t c, std::string_view set) { return c < 0x80 && set.find(static_cast<char>(c)) != set.npos; }

// Words after which a "/" starts a regular expression rather than a division.
constexpr std::array<std::string_view, 14> kRegexKeywords = {"return", "typeof", "instanceof", "in",    "of",
                                                             "new",    "delete", "void",       "throw", "case",
                                                             "do",     "else",   "yield",      "await"};

// The order matters: widenGap compares the values, so a line break anywhere in a gap wins over a
// space.
enum class Gap { None, Space, LineBreak };
enum class Kind { Shebang, Word, Number, String, Template, Regex, Punct };

template <class Char>
class JsMinifier {
 public:
  explicit JsMinifier(TextView<Char> text) : text_(text) { out_.reserve(text.size()); }

  Result<Text<Char>> run() {
    // The shebang line is its own token, and emit always puts a line break after it.
    if (startsWith(text_, 0, "#!")) {
      std::size_t end = 0;
      while (end < text_.size() && !isLineTerminator(decodeAt(text_, end).value)) end += decodeAt(text_, end).units;
      emit(Kind::Shebang, 0, end);
      i_ = end;
    }
    while (i_ < text_.size()) {
      // step always moves i_ forward or returns a message, so the loop ends.
      if (auto failure = step()) return makeError(failure);
    }
    // A substitution still open means its template never ended.
    if (!templates_.empty()) return makeError("Unterminated template literal.");
    return std::move(out_);
  }

 private:
  // One token or one run of whitespace; answers the message of a fault.
  const char* step() {
    const CodePoint at = decodeAt(text_, i_);
    const char32_t c = at.value;
    // Whitespace and comments are not copied; they only widen the pending gap. A block comment
    // that contains a line terminator counts as a line break, because automatic semicolon
    // insertion treats it as one.
    if (isLineTerminator(c) || isJsSpace(c)) {
      widenGap(isLineTerminator(c) ? Gap::LineBreak : Gap::Space);
      i_ += at.units;
    } else if (startsWith(text_, i_, "//")) {
      while (i_ < text_.size() && !isLineTerminator(decodeAt(text_, i_).value)) i_ += decodeAt(text_, i_).units;
      widenGap(Gap::LineBreak);
    } else if (startsWith(text_, i_, "/*")) {
      const std::size_t end = findAscii(text_, i_ + 2, "*/");
      if (end == text_.npos) return "Unterminated comment.";
      Gap gap = Gap::Space;
      for (std::size_t k = i_ + 2; k < end; k += decodeAt(text_, k).units) {
        if (isLineTerminator(decodeAt(text_, k).value)) gap = Gap::LineBreak;
      }
      widenGap(gap);
      i_ = end + 2;
    } else if (c == '/' && regexMayStart()) {
      return regex();
    } else if (c == '"' || c == '\'') {
      return string(c);
    } else if (c == '`') {
      return templatePiece();
    } else if (c == '}' && !templates_.empty() && templates_.back() == 0) {
      templates_.pop_back();
      return templatePiece();
    } else if (isAsciiDigit(c) || (c == '.' && i_ + 1 < text_.size() && isAsciiDigit(unit(text_[i_ + 1])))) {
      number();
    } else if (isWordChar(c)) {
      word();
    } else {
      punctuation(c);
    }
    return nullptr;
  }

  void widenGap(Gap gap) {
    if (static_cast<int>(gap) > static_cast<int>(gap_)) gap_ = gap;
  }

  // A '/' starts a regular expression at the start, after a keyword in kRegexKeywords, after a
  // "${", and after any punctuation except ')', ']', "++" and "--". After a name, number, string,
  // regex or a closed template it is a division.
  bool regexMayStart() const {
    if (!hasPrevious_) return true;
    const TextView<Char> prev = previous();
    switch (previousKind_) {
      case Kind::Shebang: return true;
      case Kind::Word:
        for (std::string_view keyword : kRegexKeywords) {
          if (prev.size() == keyword.size() && startsWith(prev, 0, keyword)) return true;
        }
        return false;
      case Kind::Template: return prev.size() >= 2 && startsWith(prev, prev.size() - 2, "${");
      case Kind::Punct:
        return !(startsWith(prev, 0, ")") || startsWith(prev, 0, "]") || startsWith(prev, 0, "++") ||
                 startsWith(prev, 0, "--"));
      default: return false;
    }
  }

  // A backslash skips the code point after it. A '/' inside a [...] class does not end the
  // pattern. The ASCII letters right after the closing '/' are its flags.
  const char* regex() {
    static constexpr char kMessage[] = "Unterminated regular expression.";
    std::size_t j = i_ + 1;
    for (bool inClass = false;;) {
      if (j >= text_.size()) return kMessage;
      const CodePoint at = decodeAt(text_, j);
      if (isLineTerminator(at.value)) return kMessage;
      if (at.value == '\\') {
        if (j + 1 >= text_.size() || isLineTerminator(decodeAt(text_, j + 1).value)) return kMessage;
        j += 1 + decodeAt(text_, j + 1).units;
        continue;
      }
      if (at.value == '[') inClass = true;
      if (at.value == ']') inClass = false;
      if (at.value == '/' && !inClass) break;
      j += at.units;
    }
    ++j;
    while (j < text_.size() && isAsciiLetter(unit(text_[j]))) ++j;
    emit(Kind::Regex, i_, j);
    return nullptr;
  }

  // U+2028 and U+2029 are allowed inside strings, so only CR and LF end a string in error. The
  // string is emitted exactly as written, quotes included.
  const char* string(char32_t quote) {
    static constexpr char kMessage[] = "Unterminated string literal.";
    std::size_t j = i_ + 1;
    for (;;) {
      if (j >= text_.size()) return kMessage;
      const char32_t d = unit(text_[j]);
      if (d == quote) break;
      if (d == '\n' || d == '\r') return kMessage;
      if (d == '\\') {
        // An escaped CR LF is one line continuation.
        j += startsWith(text_, j + 1, "\r\n") ? 3 : 2;
      } else {
        ++j;
      }
    }
    emit(Kind::String, i_, j + 1);
    return nullptr;
  }

  // From a "`" or a "}" that closes a substitution up to the next "`" or "${".
  const char* templatePiece() {
    std::size_t j = i_ + 1;
    for (;;) {
      if (j >= text_.size()) return "Unterminated template literal.";
      const char32_t d = unit(text_[j]);
      if (d == '\\') {
        j += 2;
      } else if (d == '`') {
        ++j;
        break;
      } else if (d == '$' && startsWith(text_, j, "${")) {
        j += 2;
        templates_.push_back(0);
        break;
      } else {
        ++j;
      }
    }
    emit(Kind::Template, i_, j);
    return nullptr;
  }

  void number() {
    // In a hex literal, e is a digit, so "0x1e+2" stops before the '+' and is not read as an
    // exponent.
    const bool hex = startsWith(text_, i_, "0x") || startsWith(text_, i_, "0X");
    std::size_t j = i_;
    while (j < text_.size()) {
      const char32_t d = unit(text_[j]);
      // A sign is only tested once d is '+' or '-', which can never be the first unit here, so
      // reading the previous unit stays inside the number.
      const bool exponentSign =
          (d == '+' || d == '-') && !hex && (unit(text_[j - 1]) == 'e' || unit(text_[j - 1]) == 'E');
      if (!(isAsciiLetter(d) || isAsciiDigit(d) || d == '_' || d == '.' || exponentSign)) break;
      ++j;
    }
    // A digit spelt in bytes that are not UTF-8 (an overlong form) is not a number here.
    if (j == i_) return word();
    emit(Kind::Number, i_, j);
  }

  void word() {
    std::size_t j = i_;
    while (j < text_.size()) {
      const CodePoint at = decodeAt(text_, j);
      if (!isWordChar(at.value)) break;
      j += at.value == '\\' ? 2 : at.units;
    }
    // A byte that is not UTF-8 was taken as a word character but decodes as none: it is a
    // word of its own, so that the scan moves on and no token is empty.
    if (j == i_) j = i_ + decodeAt(text_, i_).units;
    emit(Kind::Word, i_, std::min(j, text_.size()));
  }

  void punctuation(char32_t c) {
    // "++" and "--" become single tokens so that regexMayStart and emit can treat them as one
    // operator. Every other punctuation mark is emitted one character at a time.
    const bool doubled = (c == '+' || c == '-') && i_ + 1 < text_.size() && unit(text_[i_ + 1]) == c;
    // Counting braces inside a substitution keeps the '}' of an object literal from closing the
    // substitution.
    if (!templates_.empty() && c == '{') ++templates_.back();
    if (!templates_.empty() && c == '}') --templates_.back();
    emit(Kind::Punct, i_, i_ + (doubled ? 2 : 1));
  }

  // The last emitted token is always the final previousLength_ units of out_.
  TextView<Char> previous() const {
    return out_.size() >= previousLength_ ? TextView<Char>(out_).substr(out_.size() - previousLength_)
                                          : TextView<Char>();
  }

  // A space is kept where joining would change the tokens. "1 .x" must not become "1.x". A word
  // after a regex would become flags. Two words would merge. "+ +" and "- -" would become "++" and
  // "--". "/ /" and "/ *" would start a comment. "< !" and "- >" would form the HTML-like comment
  // markers "<!--" and "-->".
  static bool spaceNeeded(Kind before, char32_t last, char32_t first) {
    if (before == Kind::Number && (isWordChar(first) || first == '.')) return true;
    if (before == Kind::Regex && isWordChar(first)) return true;
    if (isWordChar(last) && isWordChar(first)) return true;
    return (last == '+' && first == '+') || (last == '-' && first == '-') ||
           (last == '/' && (first == '/' || first == '*')) || (last == '<' && first == '!') ||
           (last == '-' && first == '>');
  }

  void emit(Kind kind, std::size_t start, std::size_t end) {
    const TextView<Char> token = text_.substr(start, end - start);
    if (hasPrevious_) {
      const TextView<Char> prev = previous();
      const char32_t last = decodeAt(prev, lastCodePointStart(prev)).value;
      const char32_t first = decodeAt(token, 0).value;
      // No line break is needed after a single-character operator or opener, or before a closer or
      // a character that continues an expression, because a semicolon cannot be inserted there.
      // "++" and "--" are two characters long, so a line break after them is kept.
      const bool afterOperator =
          previousKind_ == Kind::Punct && prev.size() == 1 && oneOf(last, "{([,;:=+-*%&|^!~<>?.");
      const bool beforeCloser = kind == Kind::Punct && oneOf(first, "})],;:?=.");
      if (previousKind_ == Kind::Shebang || (gap_ == Gap::LineBreak && !afterOperator && !beforeCloser)) {
        out_.push_back('\n');
      } else if (spaceNeeded(previousKind_, last, first)) {
        out_.push_back(' ');
      }
    }
    out_.append(token);
    hasPrevious_ = true;
    previousKind_ = kind;
    previousLength_ = token.size();
    gap_ = Gap::None;
    i_ = end;
  }

  // Steps back over up to three UTF-8 continuation bytes, or over one UTF-16 low surrogate with
  // its high half, so that emit sees the whole last character. For example, C3 A9 starts at index
  // 0.
  static std::size_t lastCodePointStart(TextView<Char> text) {
    std::size_t at = text.size() - 1;
    if constexpr (sizeof(Char) == 1) {
      while (at > 0 && (static_cast<unsigned char>(text[at]) & 0xC0) == 0x80 && text.size() - at < 4) --at;
    } else {
      if (at > 0 && text[at] >= 0xDC00 && text[at] <= 0xDFFF && text[at - 1] >= 0xD800 && text[at - 1] <= 0xDBFF) --at;
    }
    return at;
  }

  TextView<Char> text_;
  // The read position in text_. Each emit moves it to the end of the token.
  std::size_t i_ = 0;
  Text<Char> out_;
  Gap gap_ = Gap::None;
  bool hasPrevious_ = false;
  Kind previousKind_ = Kind::Punct;
  std::size_t previousLength_ = 0;
  // For each template substitution open, the depth of "{" inside it.
  std::vector<int> templates_;
};

}  // namespace

// Each call builds its own minifier, because all the scanning state lives in the object.
template <class Char>
Result<Text<Char>> minifyJavaScript(TextView<Char> text) {
  return JsMinifier<Char>(text).run();
}

template Result<Text<char>> minifyJavaScript(TextView<char>);
template Result<Text<char16_t>> minifyJavaScript(TextView<char16_t>);

}  // namespace brambix::code_formatter
