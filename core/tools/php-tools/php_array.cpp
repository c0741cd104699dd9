/*
 * Reads PHP array literals into a PhpDocument and writes documents back as literals. Reading pulls
 * tokens: Parser holds one current token and asks Tokenizer for the next only after consuming it,
 * adding nodes to the document as each value completes. Nested values recurse through value, items
 * and cast with a depth that stops at kMaxArrayDepth. Every failure carries a byte offset, which
 * readPhpArray turns into a UTF-16 position or an ended-input message. Writing walks the document
 * with an explicit stack of open containers, appends straight to the sink's text and asks the sink
 * to pulse before each step so it can stop early.
 */
#include "core/tools/php-tools/php_array.h"

#include <cmath>
#include <cstdint>
#include <optional>
#include <vector>

#include "core/lib/js/number_to_text.h"
#include "core/lib/text/utf16.h"

namespace brambix::php_tools {
namespace {

// ---- tokens ----

enum class Tok : std::uint8_t { End, String, Number, Variable, Name, Punct };

// A token keeps the byte offset where it starts; an End token sits at the input's size.
struct Token {
  Tok kind = Tok::End;
  std::string text;  // the string's bytes, the number's text (no "_"), the name, the punctuation
  std::size_t at = 0;
};

struct Failure {
  std::string message;
  std::size_t at;  // byte offset, or kAtEnd for "but the input ended"
};

// npos can never be a real offset, so it marks failures at the end of the input.
constexpr std::size_t kAtEnd = std::string_view::npos;

bool isDigit(char c) { return c >= '0' && c <= '9'; }
bool isHex(char c) { return isDigit(c) || (c >= 'a' && c <= 'f') || (c >= 'A' && c <= 'F'); }
// Any byte from 0x80 up counts as a name byte, so multi-byte UTF-8 characters pass through names
// whole.
bool isNameStart(char c) {
  return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || c == '_' || static_cast<unsigned char>(c) >= 0x80;
}
bool isNameChar(char c) { return isNameStart(c) || isDigit(c); }
bool isSpace(char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\v' || c == '\f'; }

// Only for characters already known to be hex digits; OR-ing 0x20 folds upper to lower case, so
// 'F' and 'f' both give 15.
int hexValue(char c) {
  if (isDigit(c)) return c - '0';
  return (c | 0x20) - 'a' + 10;
}

// ASCII-only folding for case-insensitive keywords; other bytes, UTF-8 included, stay as they are.
std::string lower(std::string_view text) {
  std::string out(text);
  for (char& c : out)
    if (c >= 'A' && c <= 'Z') c = static_cast<char>(c + 32);
  return out;
}

class Tokenizer {
 public:
  explicit Tokenizer(std::string_view text) : text_(text) {}

  // Fills the current token and moves past it; at the end of the input it yields an End token
  // rather than a failure. The order of checks matters: a '.' starts a number only before a digit,
  // '$' needs a name byte after it, and a backslash begins a name only before a name byte.
  std::optional<Failure> next(Token& token) {
    if (auto failure = skip()) return failure;
    token = Token{};
    token.at = at_;
    if (at_ >= text_.size()) return std::nullopt;
    const char c = text_[at_];
    if (c == '\'' || c == '"') return readString(token);
    if (isDigit(c) || (c == '.' && at_ + 1 < text_.size() && isDigit(text_[at_ + 1]))) return readNumber(token);
    if (c == '$' && at_ + 1 < text_.size() && isNameStart(text_[at_ + 1])) {
      token.kind = Tok::Variable;
      ++at_;
      while (at_ < text_.size() && isNameChar(text_[at_])) token.text.push_back(text_[at_++]);
      return std::nullopt;
    }
    if (isNameStart(c) || (c == '\\' && at_ + 1 < text_.size() && isNameStart(text_[at_ + 1]))) {
      token.kind = Tok::Name;
      if (c == '\\') ++at_;  // a fully qualified name: the leading separator goes
      while (at_ < text_.size() && (isNameChar(text_[at_]) || text_[at_] == '\\')) token.text.push_back(text_[at_++]);
      return std::nullopt;
    }
    // Two-byte punctuation is tried first, so "=>" is not read as "=" followed by an unexpected
    // ">".
    for (std::string_view punct : {"=>", "::", "[", "]", "(", ")", ",", ";", "=", "+", "-"}) {
      if (text_.substr(at_, punct.size()) == punct) {
        token.kind = Tok::Punct;
        token.text = punct;
        at_ += punct.size();
        return std::nullopt;
      }
    }
    // The message quotes the whole UTF-8 character, its length taken from the lead byte: 0xE2
    // gives 3 bytes; substr clamps it at the input's end.
    const auto lead = static_cast<unsigned char>(c);
    const std::size_t length = lead >= 0xF0 ? 4 : lead >= 0xE0 ? 3 : lead >= 0xC0 ? 2 : 1;
    return Failure{"Unexpected character \"" + std::string(text_.substr(at_, length)) + "\"", at_};
  }

 private:
  // Blanks, comments and the PHP open and close tags.
  std::optional<Failure> skip() {
    // Loops because blanks, comments and tags can follow one another in any order; it stops only
    // at other text or at a heredoc.
    for (;;) {
      while (at_ < text_.size() && isSpace(text_[at_])) ++at_;
      const std::string_view rest = text_.substr(at_);
      // "#[" is left unskipped, so an attribute is not swallowed as a comment.
      if (rest.substr(0, 2) == "//" || (rest.substr(0, 1) == "#" && rest.substr(0, 2) != "#[")) {
        while (at_ < text_.size() && text_[at_] != '\n') ++at_;
      } else if (rest.substr(0, 2) == "/*") {
        const std::size_t end = text_.find("*/", at_ + 2);
        // A block comment with no closing marker runs to the end of the input.
        at_ = end == std::string_view::npos ? text_.size() : end + 2;
      } else if (lower(rest.substr(0, 5)) == "<?php") {
        at_ += 5;
      } else if (rest.substr(0, 2) == "?>") {
        at_ += 2;
      } else if (rest.substr(0, 3) == "<<<") {
        return Failure{"Heredoc and nowdoc strings are not supported", at_};
      } else {
        return std::nullopt;
      }
    }
  }

  std::optional<Failure> readString(Token& token) {
    const char quote = text_[at_];
    const std::size_t start = at_++;
    token.kind = Tok::String;
    std::string& out = token.text;
    for (;;) {
      if (at_ >= text_.size()) return Failure{"Unclosed string", start};
      const char c = text_[at_];
      if (c == quote) {
        ++at_;
        return std::nullopt;
      }
      // A backslash as the last byte is taken literally; the next turn then reports the string as
      // unclosed.
      if (c != '\\' || at_ + 1 >= text_.size()) {
        out.push_back(c);
        ++at_;
        continue;
      }
      const char e = text_[at_ + 1];
      if (quote == '\'') {
        if (e == '\\' || e == '\'') {
          out.push_back(e);
          at_ += 2;
        } else {
          // Any other backslash in single quotes is literal, and the byte after it is read on the
          // next turn.
          out.push_back('\\');
          ++at_;
        }
        continue;
      }
      const std::size_t escapeAt = at_;
      at_ += 2;
      switch (e) {
        case 'n': out.push_back('\n'); break;
        case 't': out.push_back('\t'); break;
        case 'r': out.push_back('\r'); break;
        case 'v': out.push_back('\v'); break;
        case 'e': out.push_back('\x1B'); break;
        case 'f': out.push_back('\f'); break;
        case '\\': out.push_back('\\'); break;
        case '$': out.push_back('$'); break;
        case '"': out.push_back('"'); break;
        // One or two hex digits make one byte: \x41 is 0x41 and \x7 is 0x07; with no hex digit the
        // text "\x" stays.
        case 'x':
          if (at_ < text_.size() && isHex(text_[at_])) {
            int value = hexValue(text_[at_++]);
            if (at_ < text_.size() && isHex(text_[at_])) value = value * 16 + hexValue(text_[at_++]);
            out.push_back(static_cast<char>(value));
          } else {
            out += "\\x";
          }
          break;
        case 'u':
          if (at_ < text_.size() && text_[at_] == '{') {
            std::size_t i = at_ + 1;
            std::uint64_t code = 0;
            while (i < text_.size() && isHex(text_[i]) && code <= 0x10FFFF) code = code * 16 + hexValue(text_[i++]);
            if (i < text_.size() && text_[i] == '}' && i > at_ + 1) {
              if (code > 0x10FFFF) return Failure{"Invalid Unicode escape", escapeAt};
              text::appendUtf8(out, static_cast<char32_t>(code));
              at_ = i + 1;
              break;
            }
            if (i < text_.size() && isHex(text_[i])) return Failure{"Invalid Unicode escape", escapeAt};
          }
          out += "\\u";
          break;
        default:
          // Up to three octal digits; the value wraps to one byte, so \777 (511) gives 0xFF.
          if (e >= '0' && e <= '7') {
            int value = e - '0';
            for (int k = 0; k < 2 && at_ < text_.size() && text_[at_] >= '0' && text_[at_] <= '7'; ++k)
              value = value * 8 + (text_[at_++] - '0');
            out.push_back(static_cast<char>(value & 0xFF));
          } else {
            out.push_back('\\');
            out.push_back(e);
          }
      }
    }
  }

  // Reads decimal, float and 0x/0b/0o numbers, dropping "_" separators. An underscore is taken
  // only when a digit of the same base follows it, so 1_000 becomes 1000 while "1_" stops before
  // the "_".
  std::optional<Failure> readNumber(Token& token) {
    token.kind = Tok::Number;
    const std::size_t start = at_;
    const auto digitsOf = [&](auto accepts) {
      while (at_ < text_.size() &&
             (accepts(text_[at_]) || (text_[at_] == '_' && at_ + 1 < text_.size() && accepts(text_[at_ + 1])))) {
        if (text_[at_] != '_') token.text.push_back(text_[at_]);
        ++at_;
      }
    };
    // OR-ing 0x20 makes the prefix letter case-insensitive and keeps it in lower case: 0X1F
    // becomes 0x1F. The prefix counts only when a digit of its base follows; otherwise "0x" reads
    // as 0 and then a name x.
    if (text_[at_] == '0' && at_ + 1 < text_.size()) {
      const char base = static_cast<char>(text_[at_ + 1] | 0x20);
      // The unary + turns each captureless lambda into a plain function pointer, so all three
      // branches and nullptr share one type.
      const auto accepts = base == 'x'   ? +[](char c) { return isHex(c); }
                           : base == 'b' ? +[](char c) { return c == '0' || c == '1'; }
                           : base == 'o' ? +[](char c) { return c >= '0' && c <= '7'; }
                                         : nullptr;
      if (accepts && at_ + 2 < text_.size() && accepts(text_[at_ + 2])) {
        token.text = std::string("0") + base;
        at_ += 2;
        digitsOf(accepts);
        return std::nullopt;
      }
    }
    digitsOf(isDigit);
    // A dot followed by another dot is not taken as a decimal point and stays for the next token.
    if (at_ < text_.size() && text_[at_] == '.' && (at_ + 1 >= text_.size() || text_[at_ + 1] != '.')) {
      token.text.push_back('.');
      ++at_;
      digitsOf(isDigit);
    }
    // An exponent is taken only with digits after its optional sign; in "1e" the e is left to be
    // read as a name.
    if (at_ < text_.size() && (text_[at_] == 'e' || text_[at_] == 'E')) {
      std::size_t i = at_ + 1;
      if (i < text_.size() && (text_[i] == '+' || text_[i] == '-')) ++i;
      if (i < text_.size() && isDigit(text_[i])) {
        token.text.append(text_.substr(at_, i - at_));
        at_ = i;
        digitsOf(isDigit);
      }
    }
    if (token.text.empty()) return Failure{"Expected a number", start};
    return std::nullopt;
  }

  std::string_view text_;
  std::size_t at_ = 0;
};

// ---- numbers ----

using Wide = __int128;
// The 64-bit signed range, held in 128 bits so sums and parsed digits can pass it without
// overflowing.
constexpr Wide kIntMin = -(Wide{1} << 63);
constexpr Wide kIntMax = (Wide{1} << 63) - 1;

// Decimal text of a 128-bit value; -(value + 1) + 1 forms the magnitude without negating the most
// negative value directly.
std::string wideText(Wide value) {
  if (value == 0) return "0";
  const bool negative = value < 0;
  unsigned __int128 magnitude =
      negative ? static_cast<unsigned __int128>(-(value + 1)) + 1 : static_cast<unsigned __int128>(value);
  std::string digits;
  while (magnitude > 0) {
    digits.insert(digits.begin(), static_cast<char>('0' + static_cast<int>(magnitude % 10)));
    magnitude /= 10;
  }
  return negative ? "-" + digits : digits;
}

// A number token's value: an exact integer when the text is one (decimal, or with a
// 0x, 0b, 0o or leading-zero octal prefix) within 64 bits, else a float.
struct NumberValue {
  bool integer = false;
  Wide exact = 0;    // integer
  std::string text;  // float
};

// Integer text in its base becomes an exact value while it fits kIntMax; larger integers become
// float text. "017" is octal 15, "0x1F" is 31, "9223372036854775808" stays its own digits as a
// float, and base-10 text with ".", "e" or "E" stays as written.
NumberValue numberValue(const std::string& text) {
  NumberValue value;
  int base = 10;
  std::string_view digits = text;
  // A lone "0" stays decimal; a leading zero with no fraction or exponent means octal.
  if (text.size() > 1 && text[0] == '0') {
    const char mark = text[1];
    if (mark == 'x' || mark == 'b' || mark == 'o') {
      base = mark == 'x' ? 16 : mark == 'b' ? 2 : 8;
      digits.remove_prefix(2);
    } else if (text.find_first_of(".eE") == std::string::npos) {
      base = 8;
      digits.remove_prefix(1);
    }
  }
  if (base != 10 || text.find_first_of(".eE") == std::string::npos) {
    double approximate = 0;
    Wide exact = 0;
    bool fits = true;
    bool valid = true;
    for (const char c : digits) {
      const int digit = hexValue(c);
      if (digit >= base) valid = false;
      approximate = approximate * base + digit;
      // Once the value passes kIntMax it is no longer accumulated, which keeps exact far inside
      // 128 bits; approximate carries on for the float result.
      if (fits) {
        exact = exact * base + digit;
        if (exact > kIntMax) fits = false;
      }
    }
    if (valid && fits) {
      value.integer = true;
      value.exact = exact;
      return value;
    }
    if (valid) {
      // Decimal overflow keeps its digits; other bases give the double's shortest text from
      // numberToJsString.
      value.text = base == 10 ? text : js::numberToJsString(approximate);
      return value;
    }
    // An octal literal with 8 or 9 in it: PHP refuses it; read as the decimal it spells.
  }
  value.text = text;
  return value;
}

// Applies a leading minus to an integer's value or to a float's text: "1.5" becomes "-1.5".
std::string floatText(const NumberValue& number, bool negative) {
  if (number.integer) return wideText(negative ? -number.exact : number.exact);
  return negative ? "-" + number.text : number.text;
}

// ---- parser ----

class Parser {
 public:
  explicit Parser(std::string_view text) : tokens_(text), text_(text) {}

  // Accepts an optional "return" or "$name =" before the value and an optional ";" after it; the
  // open tag and comments are already skipped by the tokenizer. Anything else after the value
  // fails.
  std::optional<Failure> run(PhpDocument& doc) {
    doc_ = &doc;
    if (auto failure = advance()) return failure;
    if (token_.kind == Tok::Name && lower(token_.text) == "return") {
      if (auto failure = advance()) return failure;
    } else if (token_.kind == Tok::Variable) {
      if (auto failure = advance()) return failure;
      if (!isPunct("=")) return expected("Expected \"=\"");
      if (auto failure = advance()) return failure;
    }
    if (auto failure = value(doc.root, 0)) return failure;
    if (isPunct(";"))
      if (auto failure = advance()) return failure;
    if (token_.kind != Tok::End) return Failure{"Unexpected text after the value", token_.at};
    return std::nullopt;
  }

 private:
  // token_ is the current, not yet consumed token; these helpers look at it without advancing.
  std::optional<Failure> advance() { return tokens_.next(token_); }
  bool isPunct(std::string_view punct) const { return token_.kind == Tok::Punct && token_.text == punct; }
  bool isName(std::string_view name) const { return token_.kind == Tok::Name && lower(token_.text) == name; }
  // An End token reports kAtEnd, so the message reads "but the input ended".
  Failure expected(std::string message) const {
    return Failure{std::move(message), token_.kind == Tok::End ? kAtEnd : token_.at};
  }

  std::optional<Failure> expectPunct(std::string_view punct) {
    if (!isPunct(punct)) return expected("Expected \"" + std::string(punct) + "\"");
    return advance();
  }

  // A number after an optional sign, with exact sums of integer terms.
  std::optional<Failure> number(NodeId& out) {
    // Only the first term takes the leading sign: "-1 + 2" is 1. A float first term ends the
    // number at once, so in "1.5 + 1" the "+ 1" is left for the caller, which rejects it.
    bool negative = false;
    if (isPunct("-") || isPunct("+")) {
      negative = isPunct("-");
      if (auto failure = advance()) return failure;
    }
    // INF and NAN may follow a sign; a minus before NAN is dropped.
    if (isName("inf") || isName("nan")) {
      const bool inf = isName("inf");
      out = doc_->add(PhpKind::Float, inf ? (negative ? "-INF" : "INF") : "NAN");
      return advance();
    }
    if (token_.kind != Tok::Number) return expected("Expected a number");
    const NumberValue first = numberValue(token_.text);
    if (auto failure = advance()) return failure;
    // A literal too large for 64 bits, such as 9223372036854775808, arrives here as a float, so
    // the minimum int written as a negative literal reads as a float.
    if (!first.integer) {
      out = doc_->add(PhpKind::Float, floatText(first, negative));
      return std::nullopt;
    }
    // The sum is exact in 128 bits; once it leaves the 64-bit range the result is a float from the
    // double sum, even if later terms bring it back. "-9223372036854775807 - 1" gives the Int
    // -9223372036854775808.
    Wide sum = negative ? -first.exact : first.exact;
    bool exact = true;
    double approximate = static_cast<double>(sum);
    while (isPunct("+") || isPunct("-")) {
      const bool minus = isPunct("-");
      const std::size_t at = token_.at;
      if (auto failure = advance()) return failure;
      if (token_.kind != Tok::Number) return expected("Expected a number");
      const NumberValue term = numberValue(token_.text);
      if (!term.integer) return Failure{"Expected an integer", token_.at};
      (void)at;
      sum += minus ? -term.exact : term.exact;
      approximate += minus ? -static_cast<double>(term.exact) : static_cast<double>(term.exact);
      if (sum < kIntMin || sum > kIntMax) exact = false;
      if (auto failure = advance()) return failure;
    }
    out = exact ? doc_->add(PhpKind::Int, wideText(sum)) : doc_->add(PhpKind::Float, js::numberToJsString(approximate));
    return std::nullopt;
  }

  // One value at the current token. depth grows only inside arrays, casts and __set_state, and
  // reaching kMaxArrayDepth fails before anything more is read.
  std::optional<Failure> value(NodeId& out, int depth) {
    if (depth >= kMaxArrayDepth) return Failure{"The arrays nest more than 1,000 levels deep", token_.at};
    const std::size_t at = token_.at;
    switch (token_.kind) {
      case Tok::End: return Failure{"Expected a value", kAtEnd};
      // The token's bytes are moved into the node; advance then overwrites the token.
      case Tok::String: out = doc_->add(PhpKind::String, std::move(token_.text)); return advance();
      case Tok::Number: return number(out);
      case Tok::Variable: return Failure{"Variables are not supported", at};
      case Tok::Punct:
        if (isPunct("[")) {
          if (auto failure = advance()) return failure;
          return items(out, "]", depth);
        }
        if (isPunct("-") || isPunct("+")) return number(out);
        if (isPunct("(")) return cast(out, depth);
        return Failure{"Expected a value", at};
      case Tok::Name: break;
    }
    // The name is copied before advance replaces the token. Keywords compare case-insensitively;
    // PHP_INT_MIN only as written.
    const std::string name = token_.text;
    const std::string lowered = lower(name);
    if (auto failure = advance()) return failure;
    if (lowered == "array" && isPunct("(")) {
      if (auto failure = advance()) return failure;
      return items(out, ")", depth);
    }
    if (lowered == "true" || lowered == "false") {
      out = doc_->add(PhpKind::Bool);
      doc_->node(out).boolean = lowered == "true";
      return std::nullopt;
    }
    if (lowered == "null") {
      out = doc_->add(PhpKind::Null);
      return std::nullopt;
    }
    if (lowered == "inf" || lowered == "nan") {
      out = doc_->add(PhpKind::Float, lowered == "inf" ? "INF" : "NAN");
      return std::nullopt;
    }
    // The writer's one constant: it must read back, or Swap would refuse our own output.
    if (name == "PHP_INT_MIN" && !isPunct("::")) {
      out = doc_->add(PhpKind::Int, "-9223372036854775808");
      return std::nullopt;
    }
    // Class::Case becomes an Enum node "Class:Case"; Class::__set_state(array) turns the parsed
    // array itself into an Object of that class. The member __set_state matches in any letter
    // case.
    if (isPunct("::")) {
      if (auto failure = advance()) return failure;
      if (token_.kind != Tok::Name) return expected("Expected a name after ::");
      const std::string member = token_.text;
      if (auto failure = advance()) return failure;
      if (lower(member) != "__set_state") {
        out = doc_->add(PhpKind::Enum, name + ":" + member);
        return std::nullopt;
      }
      if (auto failure = expectPunct("(")) return failure;
      // The argument must begin as an array literal, and it is parsed one level deeper.
      const bool isArray = isPunct("[") || (isName("array"));
      if (!isArray) return expected("Expected an array in __set_state");
      NodeId entries = 0;
      if (auto failure = value(entries, depth + 1)) return failure;
      if (doc_->node(entries).kind != PhpKind::Array) return Failure{"Expected an array in __set_state", at};
      if (auto failure = expectPunct(")")) return failure;
      doc_->node(entries).kind = PhpKind::Object;
      doc_->node(entries).className = name;
      out = entries;
      return std::nullopt;
    }
    return Failure{"Unsupported name \"" + name + "\"", at};
  }

  // "(object)" and the value it casts.
  std::optional<Failure> cast(NodeId& out, int depth) {
    if (auto failure = advance()) return failure;
    if (!isName("object")) return expected("Expected \"object\" in a cast");
    if (auto failure = advance()) return failure;
    if (auto failure = expectPunct(")")) return failure;
    NodeId inner = 0;
    if (auto failure = value(inner, depth + 1)) return failure;
    PhpNode& node = doc_->node(inner);
    if (node.kind == PhpKind::Object) {
      out = inner;
    } else if (node.kind == PhpKind::Array) {
      node.kind = PhpKind::Object;
      node.className = "stdClass";
      out = inner;
    } else {
      out = doc_->add(PhpKind::Object);
      doc_->node(out).className = "stdClass";
      doc_->put(out, "scalar", false, inner);
    }
    return std::nullopt;
  }

  // A normalised key from a value node.
  std::optional<Failure> key(NodeId id, std::size_t at, std::string& text, bool& intKey) {
    const PhpNode& node = doc_->node(id);
    switch (node.kind) {
      case PhpKind::Int:
        text = node.text;
        intKey = true;
        return std::nullopt;
      case PhpKind::String:
        text = node.text;
        intKey = isIntegerKey(text);
        return std::nullopt;
      case PhpKind::Bool:
        text = node.boolean ? "1" : "0";
        intKey = true;
        return std::nullopt;
      case PhpKind::Null:
        text.clear();
        intKey = false;
        return std::nullopt;
      case PhpKind::Float: {
        const double value = std::strtod(node.text.c_str(), nullptr);
        if (!std::isfinite(value) || node.text == "INF" || node.text == "-INF" || node.text == "NAN")
          return Failure{"Array key " + node.text + " is not valid", at};
        const double whole = std::trunc(value);
        // 2^63 itself is out of range, while -2^63 is allowed.
        if (whole >= 9223372036854775808.0 || whole < -9223372036854775808.0)
          return Failure{"Array key " + node.text + " is not valid", at};
        text = wideText(static_cast<Wide>(static_cast<std::int64_t>(whole)));
        intKey = true;
        return std::nullopt;
      }
      default: return Failure{"Array keys must be strings or integers", at};
    }
  }

  // Reads items up to `close` into a new Array, allowing a trailing comma. An item with no key
  // takes one more than the largest int key so far, or 0 when there is none: [5 => 'a', 'b'] puts
  // 'b' at 6, [-5 => 'a', 'b'] at -4. A repeated key keeps its first place and takes the last
  // value.
  std::optional<Failure> items(NodeId& out, std::string_view close, int depth) {
    out = doc_->add(PhpKind::Array);
    std::optional<Wide> largest;
    for (;;) {
      if (isPunct(close)) return advance();
      const std::size_t at = token_.at;
      NodeId first = 0;
      if (auto failure = value(first, depth + 1)) return failure;
      std::string keyText;
      bool intKey = true;
      NodeId item = first;
      // The first value is a key only when "=>" follows it, so keys are parsed as ordinary values
      // and normalised afterwards.
      if (isPunct("=>")) {
        if (auto failure = key(first, at, keyText, intKey)) return failure;
        if (auto failure = advance()) return failure;
        if (auto failure = value(item, depth + 1)) return failure;
      } else {
        const Wide next = largest ? *largest + 1 : 0;
        // After 9223372036854775807 there is no next key.
        if (next > kIntMax) return Failure{"Cannot add an item: the next integer key is past the 64-bit range", at};
        keyText = wideText(next);
      }
      if (intKey) {
        // Every int key text here is plain decimal (from wideText, an Int node or a string passing
        // isIntegerKey), so it parses back digit by digit.
        Wide number = 0;
        const bool negative = keyText[0] == '-';
        for (std::size_t i = negative ? 1 : 0; i < keyText.size(); ++i) number = number * 10 + (keyText[i] - '0');
        if (negative) number = -number;
        if (!largest || number > *largest) largest = number;
      }
      doc_->put(out, std::move(keyText), intKey, item);
      if (isPunct(",")) {
        if (auto failure = advance()) return failure;
        continue;
      }
      // After an item only "," or the closing bracket may follow.
      if (!isPunct(close)) return expected("Expected \",\" or \"" + std::string(close) + "\"");
    }
  }

  Tokenizer tokens_;
  std::string_view text_;
  Token token_;
  PhpDocument* doc_ = nullptr;
};

// Turns a byte offset into a UTF-16 index: each byte that is not a continuation byte starts a
// character, and a 4-byte lead adds a second unit for the surrogate pair. After "é" (2 bytes),
// offset 2 gives 1; after a 4-byte character, 2.
std::size_t utf16Index(std::string_view text, std::size_t byte) {
  std::size_t units = 0;
  for (std::size_t i = 0; i < byte && i < text.size(); ++i) {
    const auto c = static_cast<unsigned char>(text[i]);
    if ((c & 0xC0) != 0x80) ++units;
    if (c >= 0xF0) ++units;
  }
  return units;
}

// ---- writer ----

std::string quoted(std::string_view text) {
  // A single-quoted literal: only the backslash and quote get a backslash, and every other byte,
  // newlines included, goes out as is, which is how single-quoted strings read them back.
  std::string out = "'";
  for (const char c : text) {
    if (c == '\\' || c == '\'') out.push_back('\\');
    out.push_back(c);
  }
  return out + "'";
}

// A property name without PHP's private or protected marker ("\0Class\0name", "\0*\0name").
std::string_view propertyName(std::string_view key) {
  // "\0Foo\0bar" and "\0*\0bar" both give "bar"; a key whose leading NUL has no second NUL stays
  // whole.
  if (key.size() > 1 && key[0] == '\0') {
    const std::size_t end = key.find('\0', 1);
    if (end != std::string_view::npos) return key.substr(end + 1);
  }
  return key;
}

// True when the keys are exactly the ints 0, 1, 2 and so on in order; such arrays are written
// without keys. Objects never use this.
bool isList(const PhpNode& node) {
  for (std::size_t i = 0; i < node.entries.size(); ++i)
    if (!node.entries[i].intKey || node.entries[i].key != std::to_string(i)) return false;
  return true;
}

}  // namespace

// Failures at the end of the input get "but the input ended"; others give the offset as a UTF-16
// index.
Result<PhpDocument> readPhpArray(std::string_view utf8) {
  PhpDocument document;
  Parser parser(utf8);
  if (auto failure = parser.run(document)) {
    if (failure->at == kAtEnd) return makeError(failure->message + " but the input ended");
    return makeError(failure->message + " at position " + std::to_string(utf16Index(utf8, failure->at)));
  }
  return document;
}

bool writePhpArray(const PhpDocument& document, bool longSyntax, json::TextSink& sink) {
  const std::string open = longSyntax ? "array(" : "[";
  const std::string close = longSyntax ? ")" : "]";
  std::string& out = sink.text;
  // An open container: next is the index of its next entry, list says whether keys are left out,
  // and suffix closes a __set_state call.
  struct Frame {
    NodeId container;
    std::size_t next;
    bool list;
    std::string suffix;  // what follows the closing bracket
  };
  std::vector<Frame> stack;
  // Indents four spaces per open container, counted when the line starts, so a closing bracket
  // takes its parent's indent once its frame is popped.
  const auto newline = [&] {
    out.push_back('\n');
    out.append(stack.size() * 4, ' ');
  };
  // Writes one value. Scalars and empty containers are written whole; a non-empty container writes
  // its opening and pushes a frame for the loop below to finish.
  const auto write = [&](NodeId id) {
    const PhpNode& node = document.node(id);
    switch (node.kind) {
      case PhpKind::Null: out += "null"; return;
      case PhpKind::Bool: out += node.boolean ? "true" : "false"; return;
      // The minimum int would read back as a float, so it is written as the constant the reader
      // accepts.
      case PhpKind::Int: out += node.text == "-9223372036854775808" ? "PHP_INT_MIN" : node.text; return;
      case PhpKind::Float:
        // A float whose text has no fraction or exponent gets ".0", so "3" is written 3.0 and
        // stays a float when read back.
        out += node.text;
        if (node.text != "INF" && node.text != "-INF" && node.text != "NAN" &&
            node.text.find_first_of(".eE") == std::string::npos)
          out += ".0";
        return;
      case PhpKind::String: out += quoted(node.text); return;
      case PhpKind::Enum: {
        // Enum text "Class:Case" becomes \Class::Case; text with no colon gives \Class:: with
        // nothing after.
        const std::size_t colon = node.text.find(':');
        out +=
            "\\" + node.text.substr(0, colon) + "::" + (colon == std::string::npos ? "" : node.text.substr(colon + 1));
        return;
      }
      // A reference is written as null followed by a comment naming the referenced value's number.
      case PhpKind::Ref: out += "null /* reference to value " + node.text + " */"; return;
      case PhpKind::Custom: {
        // Rebuilds the C: serialized form with byte lengths, so class Foo with data "ab" gives
        // C:3:"Foo":2:{ab}, and writes it as an unserialize() call.
        const std::string serialized = "C:" + std::to_string(node.className.size()) + ":\"" + node.className +
                                       "\":" + std::to_string(node.text.size()) + ":{" + node.text + "}";
        out += "unserialize(" + quoted(serialized) + ")";
        return;
      }
      case PhpKind::Array:
      case PhpKind::Object: {
        std::string suffix;
        if (node.kind == PhpKind::Object) {
          // stdClass objects are written as cast arrays; other classes as a __set_state call whose
          // ")" waits in the frame's suffix until the array closes.
          if (node.className == "stdClass") {
            out += "(object) ";
          } else {
            out += "\\" + node.className + "::__set_state(";
            suffix = ")";
          }
        }
        if (node.entries.empty()) {
          out += open + close + suffix;
          return;
        }
        out += open;
        stack.push_back({id, 0, node.kind == PhpKind::Array && isList(node), suffix});
        return;
      }
    }
  };
  write(document.root);
  // Each step closes a finished container or writes one entry. A false pulse stops at once,
  // leaving the text written so far in the sink.
  while (!stack.empty()) {
    if (!sink.pulse()) return false;
    Frame& frame = stack.back();
    const PhpNode& node = document.node(frame.container);
    // All entries written: the suffix is copied before pop_back ends the frame, and a comma
    // follows unless this was the root.
    if (frame.next == node.entries.size()) {
      const std::string suffix = frame.suffix;
      stack.pop_back();
      newline();
      out += close + suffix;
      if (!stack.empty()) out.push_back(',');
      continue;
    }
    const PhpEntry& entry = node.entries[frame.next++];
    newline();
    // Non-list arrays and all objects write keys; property keys lose their visibility marker, and
    // int keys go bare.
    if (!frame.list) out += (entry.intKey ? entry.key : quoted(propertyName(entry.key))) + " => ";
    // write may push a frame and reallocate the stack, so frame is not used again; the stack size
    // shows whether a container was opened, and such a container gets its comma when it closes.
    const std::size_t depth = stack.size();
    write(entry.value);
    if (stack.size() == depth) out.push_back(',');
  }
  return true;
}

// Writes into a CollectingSink and returns whatever text it collected.
std::string writePhpArray(const PhpDocument& document, bool longSyntax) {
  json::CollectingSink sink;
  writePhpArray(document, longSyntax, sink);
  return std::move(sink.text);
}

}  // namespace brambix::php_tools
