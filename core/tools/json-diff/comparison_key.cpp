/*
 * Builds the string keys that JSON Diff uses to compare scalars, so scalar equality and hashing
 * come down to string equality. comparisonKey puts a type letter in front of a per-type text.
 * Numbers go through numberKey, which writes integers of magnitude 2^53 or more as exact decimal
 * digits and all other numbers in JavaScript's number format. Strings can first pass through
 * collapseWhitespace, which uses whitespaceAt to find the JavaScript whitespace characters in
 * UTF-8.
 */
#include "core/tools/json-diff/comparison_key.h"

#include <cmath>

#include "core/lib/bigint/bigint.h"
#include "core/lib/js/number_to_text.h"

namespace brambix::json_diff {
namespace {

// The UTF-8 length of the JavaScript whitespace character at `at`, or 0.
std::size_t whitespaceAt(std::string_view s, std::size_t at) {
  // Bytes past the end read as 0, so a multi-byte sequence cut short at the end of the string
  // never matches.
  const auto byte = [&](std::size_t i) { return i < s.size() ? static_cast<unsigned char>(s[i]) : 0U; };
  const unsigned c = byte(at);
  // Space plus the ASCII controls tab, LF, VT, FF and CR (0x09 to 0x0D).
  if (c == ' ' || (c >= 0x09 && c <= 0x0D)) return 1;
  // C2 A0 is U+00A0, the no-break space.
  if (c == 0xC2 && byte(at + 1) == 0xA0) return 2;
  if (c == 0xE1 && byte(at + 1) == 0x9A && byte(at + 2) == 0x80) return 3;  // U+1680
  if (c == 0xE2 && byte(at + 1) == 0x80) {
    const unsigned d = byte(at + 2);
    if ((d >= 0x80 && d <= 0x8A) || d == 0xA8 || d == 0xA9 || d == 0xAF) return 3;  // U+2000-200A, 2028, 2029, 202F
  }
  if (c == 0xE2 && byte(at + 1) == 0x81 && byte(at + 2) == 0x9F) return 3;  // U+205F
  if (c == 0xE3 && byte(at + 1) == 0x80 && byte(at + 2) == 0x80) return 3;  // U+3000
  if (c == 0xEF && byte(at + 1) == 0xBB && byte(at + 2) == 0xBF) return 3;  // U+FEFF
  return 0;
}

std::string numberKey(double value) {
  constexpr double kSafe = 9007199254740992.0;  // 2^53
  if (std::isfinite(value) && std::fabs(value) >= kSafe && value == std::trunc(value)) {
    int exponent = 0;
    const double mantissa = std::frexp(std::fabs(value), &exponent);  // value = mantissa * 2^exponent
    // frexp gives a mantissa in [0.5, 1), so ldexp by 53 turns it into an integer below 2^53 that
    // holds every significand bit. Since the value is at least 2^53, the exponent is at least 54
    // and exponent - 53 is positive. For example, 2^60 gives 0.5 and 61, so 2^52 * 2^8 is written
    // as 1152921504606846976.
    const auto bits = static_cast<std::uint64_t>(std::ldexp(mantissa, 53));
    bigint::BigInt exact =
        bigint::BigInt::fromUnsigned(bits) * bigint::BigInt::powerOfTwo(static_cast<std::size_t>(exponent - 53));
    return (value < 0 ? "-" : "") + exact.toString();
  }
  return js::numberToJsString(value);
}

}  // namespace

// pending is set only after output exists, so leading whitespace is dropped. Trailing whitespace
// leaves pending set with nothing after it, so it is dropped too. For example, "  a \t b  "
// becomes "a b".
std::string collapseWhitespace(std::string_view s) {
  std::string out;
  out.reserve(s.size());
  bool pending = false;
  for (std::size_t at = 0; at < s.size();) {
    if (const std::size_t length = whitespaceAt(s, at)) {
      pending = !out.empty();
      at += length;
      continue;
    }
    if (pending) out.push_back(' ');
    pending = false;
    out.push_back(s[at++]);
  }
  return out;
}

std::string comparisonKey(const json::Document& d, json::ValueId value, bool ignoreWhitespace) {
  switch (d.kind(value)) {
    // The letters z, t/f, n and s are distinct, so a null, a boolean, a number and a string never
    // share a key. All containers get the same "c".
    case json::Kind::Null: return "z";
    case json::Kind::Boolean: return d.boolean(value) ? "t" : "f";
    case json::Kind::Number: return "n" + numberKey(d.number(value));
    // An ExactNumber uses its stored text as it is, after the same n letter.
    case json::Kind::ExactNumber: return "n" + std::string(d.text(value));
    case json::Kind::String:
      return "s" + (ignoreWhitespace ? collapseWhitespace(d.text(value)) : std::string(d.text(value)));
    default: return "c";  // containers are never compared by key
  }
}

}  // namespace brambix::json_diff
