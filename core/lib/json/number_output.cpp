/*
 * Writes a double as JSON number text: an integer of magnitude below 2^53 gets its digits
 * directly, NaN and the infinities become "null", and any other finite value goes to the js
 * routine that gives the engine's text. writeSafeInteger is the shared fast path, and
 * writeJsonNumber (into a caller's buffer) and appendJsonNumber (onto a string) try the three
 * cases in the same order.
 */
#include "core/lib/json/number_output.h"

#include <cmath>
#include <cstdint>
#include <cstring>

#include "core/lib/js/number_to_text.h"

namespace brambix::json {

char* writeSafeInteger(char* out, double value) {
  // Integers below 2^53 print as their plain digits; the engine does the same
  // up to 1e21, but beyond 2^53 only the general routine knows the shortest form.
  if (!(value > -9007199254740992.0 && value < 9007199254740992.0)) return nullptr;
  const auto whole = static_cast<std::int64_t>(value);
  // The cast truncates, so 2.5 becomes 2 and fails this test, while -0.0 becomes 0 and passes,
  // which is why -0 prints as "0".
  if (static_cast<double>(whole) != value) return nullptr;
  char digits[kIntegerRoom];
  char* end = digits + sizeof digits;
  char* p = end;
  // Negating is in range here because the magnitude is already known to be below 2^53.
  std::uint64_t magnitude = whole < 0 ? static_cast<std::uint64_t>(-whole) : static_cast<std::uint64_t>(whole);
  do {
    *--p = static_cast<char>('0' + magnitude % 10);
    magnitude /= 10;
  } while (magnitude != 0);
  if (whole < 0) *--p = '-';
  const auto length = static_cast<std::size_t>(end - p);
  std::memcpy(out, p, length);
  return out + length;
}

char* writeJsonNumber(char* out, double value) {
  if (char* end = writeSafeInteger(out, value)) return end;
  if (!std::isfinite(value)) {
    std::memcpy(out, "null", 4);
    return out + 4;
  }
  return js::writeJsNumber(out, value);
}

void appendJsonNumber(std::string& out, double value) {
  char digits[kIntegerRoom];
  if (const char* end = writeSafeInteger(digits, value)) {
    out.append(digits, static_cast<std::size_t>(end - digits));
  } else if (!std::isfinite(value)) {
    out.append("null", 4);
  } else {
    js::appendJsNumber(out, value);
  }
}

}  // namespace brambix::json
