/*
 * Reads one integer literal. It strips separators, takes a sign, and picks the base from a prefix,
 * from the caller's base or, in Auto, from the digits themselves. It then checks each digit
 * against that base and builds the value through BigInt::fromDigits under the 4096-bit limit.
 */
#include "core/tools/number-base/literal.h"

#include <string>

#include "core/lib/js/whitespace.h"
#include "core/lib/text/utf16.h"
#include "core/tools/number-base/messages.h"

namespace brambix::number_base {

namespace {

int digitValue(char16_t c) {
  if (c >= u'0' && c <= u'9') return c - u'0';
  if (c >= u'a' && c <= u'z') return c - u'a' + 10;
  if (c >= u'A' && c <= u'Z') return c - u'A' + 10;
  return -1;
}

int prefixBase(char16_t letter) {
  switch (letter) {
    case u'x':
    case u'X': return 16;
    case u'o':
    case u'O': return 8;
    case u'b':
    case u'B': return 2;
    default: return 0;
  }
}

}  // namespace

Result<Literal> readLiteral(std::u16string_view text, std::optional<int> base) {
  std::u16string digits;
  for (char16_t unit : text) {
    if (unit != u'_' && !js::isJsWhitespace(unit)) digits.push_back(unit);
  }
  if (digits.empty()) return makeError(kEnterNumber);
  std::u16string_view rest = digits;
  const bool negative = rest.front() == u'-';
  if (negative || rest.front() == u'+') rest.remove_prefix(1);
  // A lone sign, such as "-", counts as no number.
  if (rest.empty()) return makeError(kEnterNumber);

  int readBase = base.value_or(10);
  bool prefixed = false;
  if (rest.size() >= 2 && rest[0] == u'0') {
    const int named = prefixBase(rest[1]);
    // A prefix naming a different base is not a prefix: with base 16, "0b1" is read as the hex
    // digits 0, b, 1, giving 177.
    if (named != 0 && (!base || named == *base)) {
      readBase = named;
      prefixed = true;
      rest.remove_prefix(2);
      if (rest.empty()) return makeError(kEnterDigits);
    }
  }
  if (!base && !prefixed) {
    bool allHex = true, hasLetter = false;
    for (char16_t c : rest) {
      const int value = digitValue(c);
      allHex = allHex && value >= 0 && value < 16;
      hasLetter = hasLetter || value >= 10;
    }
    // Auto turns to hex only when every digit is a hex digit and at least one is a letter. So "ff"
    // is 255, "10" stays ten, and "1g" stays decimal and then fails on the g.
    if (allHex && hasLetter) readBase = 16;
  }

  std::string ascii;
  ascii.reserve(rest.size());
  for (std::size_t i = 0; i < rest.size(); ++i) {
    const int value = digitValue(rest[i]);
    if (value < 0 || value >= readBase) {
      return makeError("\"" + text::characterAt(rest, i) + "\" is not a valid base " + std::to_string(readBase) +
                       " digit.");
    }
    // Each unit has passed the check above, so it is an ASCII letter or digit and narrows to char
    // unchanged.
    ascii.push_back(static_cast<char>(rest[i]));
  }
  auto magnitude = bigint::BigInt::fromDigits(ascii, readBase, kMaxBits);
  // When fromDigits returns nothing, the literal is reported as too large.
  if (!magnitude) return makeError(kTooLargeNumbers);
  return Literal{negative ? -*magnitude : *magnitude, readBase};
}

}  // namespace brambix::number_base
