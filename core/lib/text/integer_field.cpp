/*
 * Reads a decimal integer the way parseInt does, capping its magnitude, and clamps it to a field's
 * range.
 */
#include "core/lib/text/integer_field.h"

#include <algorithm>

namespace brambix::text {

std::optional<long long> readLeadingInteger(std::string_view text) {
  constexpr long long kHeld = 1'000'000'000'000'000;  // 10^15
  std::size_t at = 0;
  while (at < text.size() && (text[at] == ' ' || (text[at] >= '\t' && text[at] <= '\r'))) ++at;
  bool negative = false;
  if (at < text.size() && (text[at] == '+' || text[at] == '-')) negative = text[at++] == '-';
  long long value = 0;
  bool any = false;
  for (; at < text.size() && text[at] >= '0' && text[at] <= '9'; ++at) {
    any = true;
    // The value is capped at every step, so value * 10 + 9 stays far below the long long limit and
    // cannot overflow.
    value = std::min(kHeld, value * 10 + (text[at] - '0'));
  }
  // A sign with no digits after it, or no digits at all, reads as nothing.
  if (!any) return std::nullopt;
  return negative ? -value : value;
}

long long clampedField(std::string_view text, long long min, long long max, long long fallback) {
  const auto value = readLeadingInteger(text);
  // An out-of-range reading is clamped, and only a text that does not read at all falls back.
  return value ? std::clamp(*value, min, max) : fallback;
}

}  // namespace brambix::text
