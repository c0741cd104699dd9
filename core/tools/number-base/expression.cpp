/*
 * Evaluates integer expressions exactly. tokenize splits the UTF-16 text into number runs and
 * operators. Parser then walks the tokens by precedence climbing, reading each number run with
 * readLiteral and combining values through applyOperator as soon as both sides are known. power
 * and shift check sizes before computing, so no result is built past kMaxBits bits, and
 * applyOperator checks every result afterwards. The first problem found in reading order becomes
 * the returned error.
 */
#include "core/tools/number-base/expression.h"

#include <array>
#include <string>
#include <vector>

#include "core/lib/js/whitespace.h"
#include "core/lib/text/utf16.h"
#include "core/tools/number-base/literal.h"
#include "core/tools/number-base/messages.h"

namespace brambix::number_base {

using bigint::BigInt;

namespace {

// A number token is a whole run of letters, digits and underscores, so prefixes and hex letters
// such as 0x1F or ff stay in one token. offset is the token's first UTF-16 unit and is used for
// error positions.
struct Token {
  std::u16string_view text;
  bool number = false;
  std::size_t offset = 0;
};

// Signs and points are not number units. A sign becomes its own operator token and the parser
// applies it.
bool isNumberUnit(char16_t c) {
  return (c >= u'0' && c <= u'9') || (c >= u'a' && c <= u'z') || (c >= u'A' && c <= u'Z') || c == u'_';
}

// Longest first, so ">>>" is not read as ">>" and ">".
constexpr std::array<std::u16string_view, 15> kOperators{u">>>", u"**", u"<<", u">>", u"+", u"-", u"*", u"/",
                                                         u"%",   u"&",  u"|",  u"^",  u"~", u"(", u")"};

// Splits the text in one pass; whitespace separates tokens and is dropped. A character that starts
// neither a number nor an operator stops everything with an error naming it, so "<" alone or "="
// fails here before any parsing.
Result<std::vector<Token>> tokenize(std::u16string_view text) {
  std::vector<Token> tokens;
  std::size_t at = 0;
  while (at < text.size()) {
    const char16_t c = text[at];
    if (js::isJsWhitespace(c)) {
      ++at;
    } else if (c == u'.') {
      return makeError(kDecimalPoint);
    } else if (isNumberUnit(c)) {
      const std::size_t start = at;
      while (at < text.size() && isNumberUnit(text[at])) ++at;
      tokens.push_back({text.substr(start, at - start), true, start});
    } else {
      bool matched = false;
      for (auto op : kOperators) {
        if (text.substr(at).starts_with(op)) {
          tokens.push_back({op, false, at});
          at += op.size();
          matched = true;
          break;
        }
      }
      if (!matched) return makeError("\"" + text::characterAt(text, at) + "\" is not a valid operator.");
    }
  }
  return tokens;
}

// Higher binds tighter, so 1 | 2 & 3 groups as 1 | (2 & 3). Zero marks a token that cannot
// continue a binary expression, such as ")" or "~".
int precedence(std::u16string_view op) {
  if (op == u"|") return 1;
  if (op == u"^") return 2;
  if (op == u"&") return 3;
  if (op == u"<<" || op == u">>" || op == u">>>") return 4;
  if (op == u"+" || op == u"-") return 5;
  if (op == u"*" || op == u"/" || op == u"%") return 6;
  if (op == u"**") return 7;
  return 0;
}

// Precedence climbing, evaluating as it goes so that errors come in reading
// order. Recursion is bounded by kMaxNesting (parentheses and prefix operators).
class Parser {
 public:
  Parser(const std::vector<Token>& tokens, std::optional<int> base, int width)
      : tokens_(tokens), base_(base), width_(width) {}

  // After a full expression, any leftover token is an error. A stray ")" gets its own message;
  // anything else, such as the 2 in "1 2", is reported as unexpected.
  Result<BigInt> run() {
    auto value = binary(1);
    if (!value) return value;
    if (at_ < tokens_.size()) {
      if (tokens_[at_].text == u")") return makeError(kExtraClose);
      return unexpected();
    }
    return value;
  }

 private:
  const Token* peek() const { return at_ < tokens_.size() ? &tokens_[at_] : nullptr; }

  Error unexpected() const { return makeError("Unexpected \"" + text::utf16ToUtf8(tokens_[at_].text) + "\"."); }

  // Reads an operand, then takes each following operator whose level is at least minimum, reading
  // its right side one level higher so that equal levels group left. For 1 + 2 * 3, the + (level
  // 5) reads its right side at 6, which takes 2 * 3 = 6, giving 7. For 8 - 3 - 2, the inner call
  // stops at the second -, giving 3.
  Result<BigInt> binary(int minimum) {
    auto left = unary();
    if (!left) return left;
    BigInt value = std::move(left.value());
    while (const Token* token = peek()) {
      const int level = token->number ? 0 : precedence(token->text);
      if (level == 0 || level < minimum) break;
      ++at_;
      // ** is right-associative: its right side starts at its own level.
      auto right = binary(token->text == u"**" ? level : level + 1);
      if (!right) return right;
      auto result = applyOperator(token->text, value, right.value(), width_);
      if (!result) return result;
      value = std::move(result.value());
    }
    return value;
  }

  Result<BigInt> unary() {
    const Token* token = peek();
    // Prefix operators nest through recursion, so --5 and ~-5 apply one operator per level, and
    // each level counts against kMaxNesting.
    if (token && !token->number && (token->text == u"-" || token->text == u"+" || token->text == u"~")) {
      if (++depth_ > kMaxNesting) return tooDeep(*token);
      ++at_;
      auto operand = unary();
      --depth_;
      if (!operand) return operand;
      // A prefix operand followed by ** is refused, so -2 ** 2 asks for parentheses instead of
      // choosing between -4 and 4.
      if (const Token* next = peek(); next && next->text == u"**") {
        return makeError("Add parentheses around the \"" + text::utf16ToUtf8(token->text) +
                         "\" and its operand, or around the \"**\".");
      }
      if (token->text == u"-") return -operand.value();
      if (token->text == u"~") return ~operand.value();
      return operand;
    }
    return primary();
  }

  Result<BigInt> primary() {
    const Token* token = peek();
    // Running out of tokens where an operand is needed, as in "1 +", means the expression is
    // incomplete.
    if (!token) return makeError(kIncomplete);
    if (token->number) {
      ++at_;
      // The token text never holds a sign, so readLiteral's sign handling is not used here. The
      // literal's base is dropped and only its value kept.
      auto literal = readLiteral(token->text, base_);
      if (!literal) return literal.error();
      return std::move(literal.value().value);
    }
    if (token->text == u"(") {
      if (++depth_ > kMaxNesting) return tooDeep(*token);
      ++at_;
      auto inner = binary(1);
      --depth_;
      if (!inner) return inner;
      // A missing ")" at the end and a wrong token in its place get different messages.
      const Token* close = peek();
      if (!close || close->text != u")") {
        if (!close) return makeError(kMissingClose);
        return unexpected();
      }
      ++at_;
      return inner;
    }
    return unexpected();
  }

  static Error tooDeep(const Token& token) {
    return makeError(kTooDeep, Position{1, static_cast<int>(token.offset) + 1, static_cast<long long>(token.offset)});
  }

  const std::vector<Token>& tokens_;
  std::optional<int> base_;
  int width_;
  std::size_t at_ = 0;
  int depth_ = 0;
};

// The shortcuts handle bases 0, 1 and -1 for any exponent, so only bases of magnitude 2 or more
// reach the size test. For example, 0 ** 0 is 1 and (-1) ** 3 is -1.
Result<BigInt> power(const BigInt& base, const BigInt& exponent) {
  if (exponent.isNegative()) return makeError(kNegativeExponent);
  if (base.isZero()) return exponent.isZero() ? BigInt(1) : BigInt(0);
  if (base.abs() == 1) return base.isNegative() && exponent.isOdd() ? BigInt(-1) : BigInt(1);
  // Checked before any work, so a huge exponent costs nothing.
  if (exponent.bitLength() > 13 ||
      (base.bitLength() - 1) * static_cast<std::uint64_t>(*exponent.toInt64()) > static_cast<std::uint64_t>(kMaxBits)) {
    // Reached when the exponent has more than 13 bits (8192 or more), or when (bits of base - 1) ×
    // exponent, a lower bound on the result's size, passes 4096. The first test also keeps toInt64
    // in range. 2 ** 4096 passes here (1 × 4096) but is refused afterwards by applyOperator, since
    // its result needs 4097 bits.
    return makeError(kTooLargeExponent);
  }
  return base.pow(static_cast<std::uint64_t>(*exponent.toInt64()));
}

// A negative count reverses the direction, so 5 << -1 is 5 >> 1. Counts beyond 4096 in size are
// refused before toInt64. Right shifts never grow, so only left shifts check the result's size,
// and zero may be shifted by any allowed count.
Result<BigInt> shift(const BigInt& value, const BigInt& count, bool left) {
  if (count.abs() > BigInt(kMaxBits)) return makeError(kShiftCount);
  const std::int64_t signedCount = *count.toInt64();
  if (signedCount < 0) left = !left;
  const auto bits = static_cast<std::size_t>(signedCount < 0 ? -signedCount : signedCount);
  if (!left) return value.shiftRight(bits);
  if (!value.isZero() && value.bitLength() + bits > static_cast<std::size_t>(kMaxBits))
    return makeError(kTooLargeShift);
  return value.shiftLeft(bits);
}

}  // namespace

// Each branch leaves its error or value in result, and one final check refuses any value over
// kMaxBits bits. That check also covers +, - and *.
Result<BigInt> applyOperator(std::u16string_view op, const BigInt& left, const BigInt& right, int width) {
  Result<BigInt> result = BigInt();
  if (op == u"+") {
    result = left + right;
  } else if (op == u"-") {
    result = left - right;
  } else if (op == u"*") {
    result = left * right;
  } else if (op == u"/" || op == u"%") {
    if (right.isZero()) return makeError(kDivisionByZero);
    auto division = BigInt::divide(left, right);
    result = op == u"/" ? std::move(division.quotient) : std::move(division.remainder);
  } else if (op == u"**") {
    result = power(left, right);
  } else if (op == u"&") {
    result = left & right;
  } else if (op == u"|") {
    result = left | right;
  } else if (op == u"^") {
    result = left ^ right;
  } else if (op == u"<<" || op == u">>") {
    result = shift(left, right, op == u"<<");
  } else if (op == u">>>") {
    if (right.isNegative()) return makeError(kUnsignedShiftCount);
    // >>> first keeps only left's low width bits as an unsigned pattern, then shifts, and a count
    // of width or more gives 0. At width 8, 300 >>> 0 is 44, 255 >>> 4 is 15 and 255 >>> 8 is 0.
    const BigInt unsignedValue = left & (BigInt::powerOfTwo(static_cast<std::size_t>(width)) - 1);
    result = right >= BigInt(width) ? BigInt() : unsignedValue.shiftRight(static_cast<std::size_t>(*right.toInt64()));
  }
  if (result && result.value().bitLength() > static_cast<std::size_t>(kMaxBits)) return makeError(kTooLargeNumbers);
  return result;
}

// Tokenizing finishes before parsing starts, so a bad character anywhere is reported ahead of any
// syntax or arithmetic error.
Result<BigInt> evaluateExpression(std::u16string_view text, std::optional<int> base, int width) {
  auto tokens = tokenize(text);
  if (!tokens) return tokens.error();
  return Parser(tokens.value(), base, width).run();
}

}  // namespace brambix::number_base
