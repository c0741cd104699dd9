/*
 * Reads JSON and its lenient relatives into the document's nodes, and counts each repair it makes.
 * `read` skips leading blanks and comments and an optional wrapper, then reads one value, or
 * several values separated by line breaks; several values become one array root. `readValue` walks
 * nested containers with its own `stack_` of frames, so nesting depth never grows the call stack.
 * Entries collect in the shared `items_` and `members_` vectors, and `closeContainer` turns a
 * frame's slice of them into one node. `fail` records a message and byte offset, and `read` turns
 * these into a located error.
 */
#include "core/lib/json/lenient_reader.h"

#include <cstdint>
#include <string>
#include <vector>

#include "core/lib/json/byte_scan.h"
#include "core/lib/json/code_wrapper.h"
#include "core/lib/json/key_cache.h"
#include "core/lib/json/number_text.h"
#include "core/lib/json/reader_positions.h"
#include "core/lib/json/reader_utf8.h"
#include "core/lib/json/repairs.h"
#include "core/lib/json/string_text.h"
#include "core/lib/json/unicode_letters.h"
#include "core/lib/text/hex.h"

namespace brambix::json {

namespace {

bool isAsciiLetter(char c) { return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z'); }
bool isDigit(char c) { return c >= '0' && c <= '9'; }
// Both quote kinds open a string; `readString` counts a single-quoted one as a repair.
bool isQuote(char c) { return c == '"' || c == '\''; }

// prefix + name + suffix (built step by step: GCC 12 warns wrongly about "..." + string).
std::string around(std::string_view prefix, std::string_view name, std::string_view suffix) {
  std::string text;
  text.reserve(prefix.size() + name.size() + suffix.size());
  text.append(prefix).append(name).append(suffix);
  return text;
}

// -?(0|[1-9]\d*)(\.\d+)?([eE][+-]?\d+)?
bool isStrictJsonNumber(std::string_view text) {
  // A match lets `scanNumber` copy the text unchanged and record no number repair; "01", "-.5",
  // "1." and "1_0" all fail it.
  std::size_t i = 0;
  const std::size_t size = text.size();
  auto digits = [&]() {
    const std::size_t from = i;
    while (i < size && isDigit(text[i])) ++i;
    return i > from;
  };
  if (i < size && text[i] == '-') ++i;
  // A leading zero takes exactly one digit, so "01" stops after the 0 and then fails the final
  // length check.
  if (i < size && text[i] == '0') {
    ++i;
  } else if (!digits()) {
    return false;
  }
  if (i < size && text[i] == '.') {
    ++i;
    if (!digits()) return false;
  }
  if (i < size && (text[i] == 'e' || text[i] == 'E')) {
    ++i;
    if (i < size && (text[i] == '+' || text[i] == '-')) ++i;
    if (!digits()) return false;
  }
  // Every byte must be used, so a trailing underscore or "n" suffix makes the text non-strict.
  return i == size;
}

bool isRadixDigit(char c, unsigned radix) {
  if (radix == 16) return text::hexDigitValue(c) >= 0;
  // For radix 8 this accepts 0 to 7, for radix 2 only 0 and 1, for radix 10 any decimal digit.
  return c >= '0' && c < static_cast<char>('0' + radix);
}

// A value read where a container entry or a document value is due.
struct Scalar {
  ValueId id = 0;
  // No node is made for undefined: an object drops the member, a list stores null, and a document
  // value fails.
  bool undefined = false;
  bool stringLiteral = false;  // a quoted string, for the joined-strings rule
};

// Tuple is a parenthesised list; it becomes an array and counts as a tuple repair.
enum class ContainerKind : std::uint8_t { Object, List, Tuple };

struct Frame {
  ContainerKind kind;
  // Set when a comma was just taken and cleared after each entry; closing while it is set counts a
  // trailing comma.
  bool afterComma = false;
  std::size_t open;         // byte offset of the opening bracket
  // `closeContainer` slices the entries from here and truncates back to it, which leaves the
  // parent's entries at the end of the vector.
  std::uint32_t start;      // where the entries begin in items_ or members_
  std::uint32_t count = 0;  // entries read (undefined list items included)
  ValueId pendingKey = 0;   // object: the key whose value is being read
};

class LenientReader {
 public:
  // `text_` views the input of `doc_` (not of the moved-from argument); its byte offsets are the
  // ones `addInputString` and `KeyCache` take.
  LenientReader(Document document, const RepairCounts& earlier) : doc_(std::move(document)), repairs_(earlier) {
    text_ = doc_.input();
  }

  Result<ReadSuccess> read();

 private:
  // Failures record the message and byte offset and make every step return false.
  bool fail(std::string message, std::size_t at) {
    // A later failure overwrites an earlier one; every caller returns false at once, so the first
    // failure is the one reported.
    failure_ = std::move(message);
    failureAt_ = at;
    return false;
  }

  bool atEnd() const { return pos_ >= text_.size(); }
  // Gives '\0' past the end, so lookahead of two or three bytes never reads out of range.
  char peek(std::size_t ahead = 0) const { return pos_ + ahead < text_.size() ? text_[pos_ + ahead] : '\0'; }
  bool isLetterAt(std::size_t at) const;
  bool isNameStartAt(std::size_t at) const;
  bool isNamePartAt(std::size_t at) const;
  // Decides whether text after a line break begins another value, as in a missing comma or the
  // next newline-separated document value; ':' starts a Ruby symbol and '(' a tuple.
  bool canStartValueAt(std::size_t at) const;
  bool startsStringAt(std::size_t at) const;
  // Steps over whole UTF-8 sequences, so a multi-byte letter or digit is never split.
  std::size_t nameEnd(std::size_t at) const;

  bool skip();
  bool readDocumentValue(ValueId& out);
  bool readValue(Scalar& out);
  bool readScalar(Scalar& out);
  bool readString(ValueId& out, bool key = false);
  bool readEscape(std::size_t backslash);
  bool readSymbol(ValueId& out);
  bool readName(Scalar& out);
  // A u/U right before a quote is a string prefix (read the string); b/B there is
  // a Python bytes literal (fail). False in `handled` when the name is neither.
  bool readPrefixedString(std::string_view name, std::size_t start, std::size_t end, ValueId& out, bool key,
                          bool& handled);
  bool scanNumber(std::string& jsonText, bool asKey);
  bool readKey(ValueId& out);
  bool closeContainer(Scalar& out);
  bool afterEntry(Frame& frame, bool stringLiteral, bool& closed);

  std::string_view text_;
  std::size_t pos_ = 0;
  bool crossedLineBreak_ = false;  // by the last skip
  Document doc_;
  RepairCounts repairs_;
  std::uint32_t exactNumbers_ = 0;
  std::vector<Frame> stack_;
  std::vector<ValueId> items_;
  std::vector<Member> members_;
  StringText escaped_;
  KeyCache keys_;
  std::string numberText_;
  std::string failure_;
  std::size_t failureAt_ = 0;
};

bool LenientReader::isLetterAt(std::size_t at) const {
  const char c = text_[at];
  if (static_cast<unsigned char>(c) < 0x80) return isAsciiLetter(c);
  return isNonAsciiLetter(decodeAt(text_, at).value);
}

bool LenientReader::isNameStartAt(std::size_t at) const {
  if (at >= text_.size()) return false;
  const char c = text_[at];
  return c == '_' || c == '$' || isLetterAt(at);
}

bool LenientReader::isNamePartAt(std::size_t at) const {
  if (at >= text_.size()) return false;
  const char c = text_[at];
  if (static_cast<unsigned char>(c) < 0x80) return isAsciiLetter(c) || isDigit(c) || c == '_' || c == '$';
  const char32_t cp = decodeAt(text_, at).value;
  return isNonAsciiLetter(cp) || isNonAsciiDigit(cp);
}

bool LenientReader::canStartValueAt(std::size_t at) const {
  if (at >= text_.size()) return false;
  switch (text_[at]) {
    case '[':
    case '{':
    case '(':
    case '"':
    case '\'':
    case '-':
    case '+':
    case '.':
    case ':': return true;
    default: return isDigit(text_[at]) || isNameStartAt(at);
  }
}

bool LenientReader::startsStringAt(std::size_t at) const {
  if (at >= text_.size()) return false;
  if (isQuote(text_[at])) return true;
  return (text_[at] == 'u' || text_[at] == 'U') && at + 1 < text_.size() && isQuote(text_[at + 1]);
}

std::size_t LenientReader::nameEnd(std::size_t at) const {
  while (isNamePartAt(at)) at += decodeAt(text_, at).length;
  return at;
}

bool LenientReader::skip() {
  // Reset on each call, so the flag covers only the stretch just skipped; `readValue` and `read`
  // rely on this to accept line-separated values.
  crossedLineBreak_ = false;
  const std::size_t size = text_.size();
  while (pos_ < size) {
    const auto c = static_cast<unsigned char>(text_[pos_]);
    if (c == ' ') {
      pos_ = static_cast<std::size_t>(scan::skipSpaces(text_.data() + pos_, text_.data() + size) - text_.data());
    } else if (c == '\t') {
      ++pos_;
    } else if (c == '\n' || c == '\r') {
      crossedLineBreak_ = true;
      ++pos_;
    } else if (c == 0xC2 && peek(1) == '\xA0') {
      pos_ += 2;
    } else if (c == 0xEF && peek(1) == '\xBB' && peek(2) == '\xBF') {
      pos_ += 3;
    } else if (c == '/' && peek(1) == '/') {
      // The loop stops at the line break without using it, so the next pass sees the break and
      // sets `crossedLineBreak_`.
      repairs_.add(Repair::comment);
      while (pos_ < size && text_[pos_] != '\n' && text_[pos_] != '\r') ++pos_;
    } else if (c == '/' && peek(1) == '*') {
      const std::size_t close = text_.find("*/", pos_ + 2);
      if (close == std::string_view::npos) return fail("Unclosed comment.", pos_);
      const std::string_view body = text_.substr(pos_ + 2, close - pos_ - 2);
      // A block comment that spans lines counts as a line break, just as the newline it replaces
      // would.
      if (body.find_first_of("\n\r") != std::string_view::npos) crossedLineBreak_ = true;
      repairs_.add(Repair::comment);
      pos_ = close + 2;
    } else if (c == '#') {
      // Only "#<" is refused; any other '#' starts a comment that runs to the end of the line.
      if (peek(1) == '<') return fail("Ruby objects (#<...>) have no JSON form.", pos_);
      repairs_.add(Repair::comment);
      while (pos_ < size && text_[pos_] != '\n' && text_[pos_] != '\r') ++pos_;
    } else {
      break;
    }
  }
  return true;
}

bool LenientReader::readEscape(std::size_t backslash) {
  // At a backslash inside a string; appends what the escape stands for.
  const std::size_t size = text_.size();
  if (backslash + 1 >= size) return false;  // the caller reports the unclosed string
  const char kind = text_[backslash + 1];
  // `pos_` now points past the escape letter; each case also steps past its own digits. Plain JSON
  // escapes return at once with no repair; the rest break to the shared tail, which counts an
  // escape repair.
  pos_ = backslash + 2;
  auto hexDigits = [&](std::size_t from, int count, char32_t& value) {
    if (from + static_cast<std::size_t>(count) > size) return false;
    value = 0;
    for (int i = 0; i < count; ++i) {
      const int digit = text::hexDigitValue(text_[from + static_cast<std::size_t>(i)]);
      if (digit < 0) return false;
      value = (value << 4) | static_cast<char32_t>(digit);
    }
    return true;
  };
  auto unknown = [&]() {
    const std::size_t length = decodeAt(text_, backslash + 1).length;
    return fail(around("Unknown escape \"\\", text_.substr(backslash + 1, length), "\"."), backslash);
  };
  char32_t cp = 0;
  switch (kind) {
    case '"': escaped_.appendCodePoint('"'); return true;
    case '\\': escaped_.appendCodePoint('\\'); return true;
    case '/': escaped_.appendCodePoint('/'); return true;
    case 'b': escaped_.appendCodePoint('\b'); return true;
    case 'f': escaped_.appendCodePoint('\f'); return true;
    case 'n': escaped_.appendCodePoint('\n'); return true;
    case 'r': escaped_.appendCodePoint('\r'); return true;
    case 't': escaped_.appendCodePoint('\t'); return true;
    case 'u':
      if (hexDigits(pos_, 4, cp)) {
        pos_ += 4;
        escaped_.appendCodePoint(cp);
        return true;
      }
      if (pos_ < size && text_[pos_] == '{') {
        std::size_t i = pos_ + 1;
        while (i < size && i - pos_ <= 7 && text::hexDigitValue(text_[i]) >= 0) {
          cp = (cp << 4) | static_cast<char32_t>(text::hexDigitValue(text_[i++]));
        }
        const std::size_t digits = i - pos_ - 1;
        if (digits >= 1 && digits <= 6 && i < size && text_[i] == '}' && cp <= 0x10FFFF) {
          pos_ = i + 1;
          repairs_.add(Repair::escape);
          escaped_.appendCodePoint(cp);
          return true;
        }
      }
      return fail("Invalid Unicode escape.", backslash);
    case 'U':
      if (!hexDigits(pos_, 8, cp) || cp > 0x10FFFF) return fail("Invalid Unicode escape.", backslash);
      pos_ += 8;
      break;
    case 'x':
      if (!hexDigits(pos_, 2, cp)) return unknown();
      pos_ += 2;
      break;
    case '0':
      // "\0" followed by a digit (as in "\01") is refused as an unknown escape rather than read as
      // NUL plus a digit.
      if (pos_ < size && isDigit(text_[pos_])) return unknown();
      cp = 0;
      break;
    case '\'': cp = '\''; break;
    case 'v': cp = 0x0B; break;
    case 'a': cp = 0x07; break;
    case 'e': cp = 0x1B; break;
    case '#': cp = '#'; break;
    // A backslash before a line break continues the line: nothing is appended, and "\r\n" counts
    // as one break.
    case '\r':
      if (pos_ < size && text_[pos_] == '\n') ++pos_;
      repairs_.add(Repair::escape);
      return true;
    case '\n': repairs_.add(Repair::escape); return true;
    default: return unknown();
  }
  repairs_.add(Repair::escape);
  escaped_.appendCodePoint(cp);
  return true;
}

bool LenientReader::readString(ValueId& out, bool key) {
  const std::size_t open = pos_;
  const char quote = text_[open];
  if (quote == '\'') repairs_.add(Repair::singleQuote);
  const std::size_t size = text_.size();
  // Strings with no escape never copy: the node is a slice of the input. The first backslash
  // switches to building the text in `escaped_`.
  const std::size_t contentStart = ++pos_;
  std::size_t chunk = contentStart;  // start of the raw text not yet in escaped_
  bool escapes = false;
  const char* const data = text_.data();
  for (;;) {
    // Jumps to the next byte the loop must look at; any other byte it stops at is stepped past one
    // at a time below. The other quote kind is ordinary text inside the string.
    pos_ = static_cast<std::size_t>(scan::findStringSpecial(data + pos_, data + size, quote) - data);
    if (pos_ >= size) return fail("Unclosed string.", open);
    const auto c = static_cast<unsigned char>(text_[pos_]);
    if (c == static_cast<unsigned char>(quote)) break;
    if (c == '\\') {
      if (!escapes) {
        escapes = true;
        escaped_.clear();
      }
      // Raw text since the last escape goes in before the escape's own text, which keeps their
      // order.
      escaped_.appendRaw(text_.substr(chunk, pos_ - chunk));
      if (pos_ + 1 >= size) return fail("Unclosed string.", open);
      if (!readEscape(pos_)) return false;
      chunk = pos_;
      continue;
    }
    // A raw line break ends the search as an unclosed string; other control bytes are kept and
    // counted.
    if (c == '\n' || c == '\r') return fail("Unclosed string.", open);
    if (c < 0x20) repairs_.add(Repair::controlChar);  // kept as it is; writers escape it
    ++pos_;
  }
  if (escapes) {
    escaped_.appendRaw(text_.substr(chunk, pos_ - chunk));
    // A key with escapes gets a fresh node, since `KeyCache` works only on input slices.
    out = doc_.addString(escaped_.view());
  } else {
    out = key ? keys_.inputKey(doc_, contentStart, pos_ - contentStart)
              : doc_.addInputString(contentStart, pos_ - contentStart);
  }
  ++pos_;
  return true;
}

bool LenientReader::readSymbol(ValueId& out) {
  const std::size_t colon = pos_;
  ++pos_;
  // A Ruby symbol, :name or :"text", becomes a plain string either way; a symbol used as a key
  // also comes through here.
  if (pos_ < text_.size() && isQuote(text_[pos_])) {
    if (!readString(out)) return false;
  } else if (isNameStartAt(pos_)) {
    const std::size_t end = nameEnd(pos_);
    out = doc_.addInputString(pos_, end - pos_);
    pos_ = end;
  } else {
    return fail("Expected a value.", colon);
  }
  repairs_.add(Repair::symbol);
  return true;
}

bool LenientReader::scanNumber(std::string& jsonText, bool asKey) {
  const std::size_t start = pos_;
  const std::size_t size = text_.size();
  std::size_t i = start;
  // Accepts a + or - sign, 0x/0o/0b prefixes, single underscores between digits, a bare leading or
  // trailing point, and a BigInt "n" suffix, and writes JSON number text. Example: "+1_000." gives
  // body "1000." and then "1000".
  const bool negative = text_[i] == '-';
  const bool sign = negative || text_[i] == '+';
  if (sign) ++i;
  // A run of digits with single underscores between them; returns the run's end.
  auto digitRun = [&](std::size_t from, unsigned radix) {
    std::size_t j = from;
    if (j >= size || !isRadixDigit(text_[j], radix)) return from;
    ++j;
    for (;;) {
      if (j < size && isRadixDigit(text_[j], radix)) {
        ++j;
      } else if (j + 1 < size && text_[j] == '_' && isRadixDigit(text_[j + 1], radix)) {
        j += 2;
      } else {
        return j;
      }
    }
  };

  unsigned radix = 10;
  std::size_t radixDigits = 0;
  bool hasDigits = false;
  bool hasPoint = false;
  bool hasExponent = false;
  if (i + 1 < size && text_[i] == '0') {
    // OR-ing 0x20 lowercases ASCII letters, so 0X, 0O and 0B match too. "0b2" has no binary digit
    // after the prefix, so it stays decimal, reads "0", and then fails as "Invalid number."
    // because 'b' is a name character.
    const char marker = static_cast<char>(text_[i + 1] | 0x20);
    const unsigned candidate = marker == 'x' ? 16 : marker == 'o' ? 8 : marker == 'b' ? 2 : 0;
    if (candidate && i + 2 < size && isRadixDigit(text_[i + 2], candidate)) {
      radix = candidate;
      radixDigits = i + 2;
      i = digitRun(i + 2, radix);
      hasDigits = true;
    }
  }
  if (radix == 10) {
    std::size_t end = digitRun(i, 10);
    hasDigits = end > i;
    i = end;
    if (i < size && text_[i] == '.') {
      hasPoint = true;
      end = digitRun(i + 1, 10);
      hasDigits = hasDigits || end > i + 1;
      i = end;
    }
    // An exponent counts only when digits follow it; in "1e" the 'e' is left and fails below as a
    // name character.
    if (hasDigits && i < size && (text_[i] == 'e' || text_[i] == 'E')) {
      std::size_t j = i + 1;
      if (j < size && (text_[j] == '+' || text_[j] == '-')) ++j;
      end = digitRun(j, 10);
      if (end > j) {
        hasExponent = true;
        i = end;
      }
    }
  }
  const bool bigIntSuffix = i < size && text_[i] == 'n';
  if (bigIntSuffix) ++i;

  if (!hasDigits) {
    // A sign before NaN, Infinity and the like gets the clearer "no JSON form" message, located at
    // the name.
    if (sign && isNameStartAt(start + 1)) {
      const std::size_t end = nameEnd(start + 1);
      const std::string_view name = text_.substr(start + 1, end - start - 1);
      if (name == "NaN" || name == "nan" || name == "Infinity" || name == "inf" || name == "undefined") {
        return fail(around("\"", name, "\" has no JSON form."), start + 1);
      }
    }
    return fail(asKey ? "Expected a key or \"}\"." : "Expected a value.", start);
  }
  // A number running into a letter, digit or underscore is refused, e.g. "12abc" or "1_" (a
  // trailing underscore is never part of a digit run).
  if (isNamePartAt(i)) return fail("Invalid number.", start);

  const std::string_view match = text_.substr(start, i - start);
  pos_ = i;
  if (isStrictJsonNumber(match)) {
    jsonText.assign(match);
    return true;
  }

  // Rewrite into JSON form: no sign but "-", no underscores, no suffix.
  std::string body;
  body.reserve(match.size());
  // The body drops the sign, the "n" suffix and the underscores; "-0x1_0n" gives "0x10".
  for (std::size_t k = sign ? 1 : 0; k < match.size() - (bigIntSuffix ? 1 : 0); ++k) {
    if (match[k] != '_') body.push_back(match[k]);
  }
  // "007" and "-01" are refused; "0.5" passes because its second character is the point.
  if (body.size() > 1 && body[0] == '0' && isDigit(body[1])) {
    return fail("Leading zeros are ambiguous: some languages read them as octal.", start);
  }
  // The "n" suffix is allowed on whole numbers only, so "1.5n" and "1e3n" fail while "0x1Fn"
  // passes.
  if (bigIntSuffix && radix == 10 && (hasPoint || hasExponent)) return fail("Invalid number.", start);
  repairs_.add(Repair::number);
  jsonText.clear();
  if (negative) jsonText.push_back('-');
  if (radix != 10) {
    std::string digits;
    // Only the digits after the radix prefix go to `radixToDecimal`; "-0x1F" gives "-" followed by
    // the conversion of "1F" in base 16.
    for (std::size_t k = radixDigits; k < i - (bigIntSuffix ? 1 : 0); ++k) {
      if (text_[k] != '_') digits.push_back(text_[k]);
    }
    jsonText += radixToDecimal(digits, radix);
    return true;
  }
  // ".5" becomes "0.5", and "-.5" becomes "-0.5".
  if (body[0] == '.') jsonText.push_back('0');
  const std::size_t point = body.find('.');
  for (std::size_t k = 0; k < body.size(); ++k) {
    // A point with no digits after it is dropped: "5." gives "5" and "1.e5" gives "1e5".
    const bool pointEndsMantissa = k == point && (k + 1 == body.size() || body[k + 1] == 'e' || body[k + 1] == 'E');
    if (!pointEndsMantissa) jsonText.push_back(body[k]);
  }
  return true;
}

bool LenientReader::readPrefixedString(std::string_view name, std::size_t start, std::size_t end, ValueId& out,
                                       bool key, bool& handled) {
  // Only one-letter names count, so u"x" is a prefixed string, while ux"x" is an unquoted name
  // followed by a string.
  handled = end < text_.size() && isQuote(text_[end]) && name.size() == 1 &&
            (name[0] == 'u' || name[0] == 'U' || name[0] == 'b' || name[0] == 'B');
  if (!handled) return false;
  if (name[0] == 'b' || name[0] == 'B') return fail("Python bytes have no JSON form.", start);
  repairs_.add(Repair::stringPrefix);
  pos_ = end;
  return readString(out, key);
}

bool LenientReader::readName(Scalar& out) {
  const std::size_t start = pos_;
  const std::size_t end = nameEnd(start);
  const std::string_view name = text_.substr(start, end - start);
  bool handled = false;
  const bool read = readPrefixedString(name, start, end, out.id, false, handled);
  if (handled) {
    out.stringLiteral = true;
    return read;
  }
  // Names in the list below become constants or are refused with a message; any other name fails
  // as unquoted text.
  pos_ = end;
  if (name == "true" || name == "false") {
    out.id = doc_.addBoolean(name == "true");
  } else if (name == "null") {
    out.id = doc_.addNull();
  } else if (name == "True" || name == "False") {
    repairs_.add(Repair::pythonConstant);
    out.id = doc_.addBoolean(name == "True");
  } else if (name == "None") {
    repairs_.add(Repair::pythonConstant);
    out.id = doc_.addNull();
  } else if (name == "nil") {
    repairs_.add(Repair::nil);
    out.id = doc_.addNull();
  } else if (name == "undefined") {
    out.undefined = true;
  } else if (name == "NaN" || name == "nan" || name == "Infinity" || name == "inf") {
    return fail(around("\"", name, "\" has no JSON form."), start);
  } else {
    return fail(around("Unquoted text \"", name, "\". Put it in quotes if it is a string."), start);
  }
  return true;
}

bool LenientReader::readScalar(Scalar& out) {
  out = Scalar{};
  if (atEnd()) return fail("Expected a value.", pos_);
  const char c = text_[pos_];
  if (isQuote(c)) {
    out.stringLiteral = true;
    return readString(out.id);
  }
  if (c == ':') return readSymbol(out.id);
  if (isDigit(c) || c == '.' || c == '+' || c == '-') {
    if (!scanNumber(numberText_, false)) return false;
    // `exactNumbers_` is passed through here and later reported as `largeNumbers`.
    out.id = addJsonNumber(doc_, numberText_, exactNumbers_);
    return true;
  }
  if (isNameStartAt(pos_)) return readName(out);
  return fail("Expected a value.", pos_);
}

bool LenientReader::readKey(ValueId& out) {
  if (atEnd()) return fail("Expected a key.", pos_);
  const char c = text_[pos_];
  if (isQuote(c)) return readString(out, true);
  if (c == ':') return readSymbol(out);
  // A numeric key is stored as its JSON number text, so the key 1_000 becomes "1000" and 0x10
  // becomes the decimal text of the conversion.
  if (isDigit(c) || c == '.' || c == '+' || c == '-') {
    if (!scanNumber(numberText_, true)) return false;
    repairs_.add(Repair::unquotedKey);
    out = doc_.addString(numberText_);
    return true;
  }
  if (!isNameStartAt(pos_)) return fail("Expected a key or \"}\".", pos_);
  const std::size_t start = pos_;
  const std::size_t end = nameEnd(start);
  const std::string_view name = text_.substr(start, end - start);
  bool handled = false;
  const bool read = readPrefixedString(name, start, end, out, true, handled);
  if (handled) return read;
  // These names are refused only as unquoted keys; true, null and every other name become text
  // keys.
  if (name == "True" || name == "False" || name == "None") {
    return fail(around("The key ", name, " is ambiguous. Put it in quotes."), start);
  }
  repairs_.add(Repair::unquotedKey);
  out = keys_.inputKey(doc_, start, end - start);
  pos_ = end;
  return true;
}

bool LenientReader::closeContainer(Scalar& out) {
  // At the closing bracket of the innermost container.
  Frame& frame = stack_.back();
  ++pos_;
  out = Scalar{};
  if (frame.kind == ContainerKind::Object) {
    out.id = doc_.addObject(std::span<const Member>(members_).subspan(frame.start));
    members_.resize(frame.start);
  } else {
    if (frame.kind == ContainerKind::Tuple) repairs_.add(Repair::tuple);
    out.id = doc_.addArray(std::span<const ValueId>(items_).subspan(frame.start));
    items_.resize(frame.start);
  }
  stack_.pop_back();
  return true;
}

bool LenientReader::readValue(Scalar& out) {
  // Iterative, so that no depth of nesting can exhaust the call stack.
  const std::size_t depthAtStart = stack_.size();
  enum class Step { Value, KeyOrClose, ItemOrClose, Entry };
  Step step = Step::Value;
  for (;;) {
    switch (step) {
      case Step::Value: {
        const char c = peek();
        if (!atEnd() && (c == '{' || c == '[' || c == '(')) {
          if (stack_.size() >= kMaxDepth) return fail(std::string(kTooDeepMessage), pos_);
          Frame frame{};
          frame.kind = c == '{' ? ContainerKind::Object : c == '[' ? ContainerKind::List : ContainerKind::Tuple;
          frame.open = pos_;
          frame.start =
              static_cast<std::uint32_t>(frame.kind == ContainerKind::Object ? members_.size() : items_.size());
          stack_.push_back(frame);
          ++pos_;
          if (!skip()) return false;
          step = c == '{' ? Step::KeyOrClose : Step::ItemOrClose;
          continue;
        }
        if (!readScalar(out)) return false;
        step = Step::Entry;
        continue;
      }
      case Step::KeyOrClose: {
        Frame& frame = stack_.back();
        // "{a:1,}" reaches here with `afterComma` set and counts a trailing comma; "{}" counts
        // none.
        if (peek() == '}' && !atEnd()) {
          if (frame.afterComma) repairs_.add(Repair::trailingComma);
          closeContainer(out);
          step = Step::Entry;
          continue;
        }
        // "{,}" and a doubled comma are refused; in lists a stray comma fails later as "Expected a
        // value.", so holes are never filled.
        if (peek() == ',') return fail("Expected a key or \"}\".", pos_);
        ValueId key;
        if (!readKey(key) || !skip()) return false;
        // Ruby's "=>" may stand in place of ':'.
        if (peek() == '=' && peek(1) == '>') {
          repairs_.add(Repair::rubyArrow);
          pos_ += 2;
        } else if (peek() == ':' && !atEnd()) {
          ++pos_;
        } else {
          return fail("Expected \":\" after the key.", pos_);
        }
        if (!skip()) return false;
        stack_.back().pendingKey = key;
        step = Step::Value;
        continue;
      }
      case Step::ItemOrClose: {
        Frame& frame = stack_.back();
        const char closer = frame.kind == ContainerKind::Tuple ? ')' : ']';
        if (!atEnd() && peek() == closer) {
          // "(1,)" is the one-item tuple, not a trailing comma.
          const bool oneItemTuple = frame.kind == ContainerKind::Tuple && frame.count == 1;
          if (frame.afterComma && !oneItemTuple) repairs_.add(Repair::trailingComma);
          closeContainer(out);
          step = Step::Entry;
          continue;
        }
        step = Step::Value;
        continue;
      }
      case Step::Entry: {
        // At this point `out` holds the whole value read by this call.
        if (stack_.size() == depthAtStart) return true;
        Frame& frame = stack_.back();
        if (frame.kind == ContainerKind::Object) {
          // The member is dropped, but `count` still grows below.
          if (out.undefined) {
            repairs_.add(Repair::undefinedProperty);
          } else {
            members_.push_back({frame.pendingKey, out.id});
          }
        } else {
          if (out.undefined) {
            repairs_.add(Repair::undefinedItem);
            out.id = doc_.addNull();
          }
          items_.push_back(out.id);
        }
        ++frame.count;
        frame.afterComma = false;
        if (!skip()) return false;
        const char closer = frame.kind == ContainerKind::Object ? '}' : frame.kind == ContainerKind::List ? ']' : ')';
        if (!atEnd() && peek() == ',') {
          ++pos_;
          frame.afterComma = true;
          if (!skip()) return false;
          step = frame.kind == ContainerKind::Object ? Step::KeyOrClose : Step::ItemOrClose;
          continue;
        }
        // The closed container becomes `out`, and the loop stays at Entry to store it in its
        // parent.
        if (!atEnd() && peek() == closer) {
          // "(1)" is refused, "(1,)" passes; "()" closes in ItemOrClose with count 0 and is
          // allowed.
          if (frame.kind == ContainerKind::Tuple && frame.count == 1) {
            return fail("A single value in parentheses is not a tuple. Add a comma, as in (1,).", frame.open);
          }
          closeContainer(out);
          continue;  // still Step::Entry: the closed container is an entry of its parent
        }
        // Without a comma, a line break before something that can start a value counts as a
        // missing comma. In a list, two strings on separate lines are refused instead: ["a"\n"b"]
        // fails, while ["a"\n1] is repaired. In an object the next token is read as a key.
        if (crossedLineBreak_ && canStartValueAt(pos_)) {
          if (frame.kind != ContainerKind::Object && out.stringLiteral && startsStringAt(pos_)) {
            return fail("Add a comma between the strings. Python joins strings that are next to each other.", pos_);
          }
          repairs_.add(Repair::missingComma);
          step = frame.kind == ContainerKind::Object ? Step::KeyOrClose : Step::Value;
          continue;
        }
        return fail(std::string("Expected \",\" or \"") + closer + "\".", pos_);
      }
    }
  }
}

bool LenientReader::readDocumentValue(ValueId& out) {
  const std::size_t start = pos_;
  Scalar value;
  if (!readValue(value)) return false;
  // A bare undefined has no node, so it is refused at the document level.
  if (value.undefined) return fail("\"undefined\" has no JSON form.", start);
  out = value.id;
  return true;
}

Result<ReadSuccess> LenientReader::read() {
  auto located = [this]() -> Result<ReadSuccess> {
    std::string message = failure_;
    // A failure at or past the end rewrites the closing period, e.g. "Expected a value." becomes
    // "Expected a value, but the input ended."
    if (failureAt_ >= text_.size() && !message.empty() && message.back() == '.') {
      message.pop_back();
      message += ", but the input ended.";
    }
    return makeError(std::move(message), positionAt(text_, failureAt_));
  };
  doc_.reserve(text_.size() / 8 + 16);  // as the strict reader does
  bool wrapper = false;
  if (!skip()) return located();
  if (peek() == '=' && peek(1) == '>') {
    // An interactive Ruby result: "=> {...}".
    pos_ += 2;
    wrapper = true;
    if (!skip()) return located();
  } else if (const std::size_t length = codeWrapperLength(text_, pos_)) {
    pos_ += length;
    wrapper = true;
    if (!skip()) return located();
  }
  std::vector<ValueId> values;
  ValueId value;
  if (!readDocumentValue(value) || !skip()) return located();
  values.push_back(value);
  // One ';' is accepted, only after the first value, and counts as a wrapper.
  if (peek() == ';' && !atEnd()) {
    ++pos_;
    wrapper = true;
    if (!skip()) return located();
  }
  while (!atEnd()) {
    // Each further value must begin after a line break, as in newline-separated records; anything
    // else is trailing text.
    if (!crossedLineBreak_ || !canStartValueAt(pos_)) {
      fail("Unexpected text after the value.", pos_);
      return located();
    }
    if (!readDocumentValue(value) || !skip()) return located();
    values.push_back(value);
  }
  if (wrapper) repairs_.add(Repair::wrapper);
  // A single value is the root itself; two or more become one array holding them in order.
  doc_.setRoot(values.size() == 1 ? values[0] : doc_.addArray(values));

  ReadSuccess success;
  success.notice = noticeSentence(repairs_, values.size());
  success.largeNumbers = exactNumbers_;
  success.document = std::move(doc_);
  return success;
}

}  // namespace

Result<ReadSuccess> readLenientText(Document document, const RepairCounts& earlier) {
  LenientReader reader(std::move(document), earlier);
  return reader.read();
}

}  // namespace brambix::json
