/*
 * Reads the trimmed text as a UUID first, and as a ULID only when UUID parsing fails. A UUID is
 * reformatted as 32 lower-case hex digits, and its version, variant and time are read from fixed
 * digit positions. A ULID's first 10 digits are decoded as its time. Times are written by
 * js::isoTimeText, and inspectionLines turns an Inspection into the command-line lines.
 */
#include "core/tools/uuid-generator/inspect.h"

#include <cstdint>

#include "core/lib/js/iso_time.h"
#include "core/lib/text/hex.h"
#include "core/tools/uuid-generator/layouts.h"

namespace brambix::uuid_generator {
namespace {

constexpr std::string_view kCrockford = "0123456789ABCDEFGHJKMNPQRSTVWXYZ";
constexpr long long kGregorianToUnixMs = 12'219'292'800'000;

std::string_view trimmed(std::string_view text) {
  // Space and '\t' through '\r' cover the C whitespace set: tab, newline, vertical tab, form feed
  // and carriage return.
  const auto space = [](char c) { return c == ' ' || (c >= '\t' && c <= '\r'); };
  while (!text.empty() && space(text.front())) text.remove_prefix(1);
  while (!text.empty() && space(text.back())) text.remove_suffix(1);
  return text;
}

// Hex digits [from, to) of the 32 as one number.
std::uint64_t hexField(const std::string& hex, std::size_t from, std::size_t to) {
  std::uint64_t value = 0;
  // Each digit shifts in 4 bits, so 12 digits make a 48-bit value. The digits come from formatUuid
  // and so are always 0-9 or a-f.
  for (std::size_t i = from; i < to; ++i) value = value << 4 | static_cast<std::uint64_t>(text::hexDigitValue(hex[i]));
  return value;
}

std::string variantText(const std::string& hex) {
  // All-zero and all-f are checked first, because their variant digit would otherwise read as NCS
  // or as Reserved.
  if (hex.find_first_not_of('0') == std::string::npos) return "Nil UUID";
  if (hex.find_first_not_of('f') == std::string::npos) return "Max UUID";
  // Digit 16 is the first digit of the fourth group (byte 8), and its top bits give the variant.
  // For example, 'a' (1010) masked with 12 is 8, which gives RFC 4122 / RFC 9562.
  const int v = text::hexDigitValue(hex[16]);
  if ((v & 8) == 0) return "NCS (reserved)";
  if ((v & 12) == 8) return "RFC 4122 / RFC 9562";
  if ((v & 14) == 12) return "Microsoft (reserved)";
  return "Reserved (future)";
}

std::optional<long long> uuidTime(const std::string& hex, int version) {
  std::uint64_t ticks = 0;
  if (version == 1) {
    // v1 holds time_low in digits 0-7, time_mid in 8-11 and time_hi in 13-15, because digit 12 is
    // the version. They are joined high part first.
    ticks = hexField(hex, 13, 16) << 48 | hexField(hex, 8, 12) << 32 | hexField(hex, 0, 8);
  } else if (version == 6) {
    // v6 holds the top 48 bits of the tick count in digits 0-11 and the low 12 bits in digits
    // 13-15.
    ticks = hexField(hex, 0, 12) << 12 | hexField(hex, 13, 16);
  } else if (version == 7) {
    return static_cast<long long>(hexField(hex, 0, 12));
  } else {
    return std::nullopt;
  }
  // Ticks of 100 ns divided by 10000 give milliseconds since 1582. Subtracting 12219292800000 ms,
  // which is the 1582-to-1970 span, gives Unix milliseconds.
  return static_cast<long long>(ticks / 10'000) - kGregorianToUnixMs;
}

std::optional<Inspection> inspectUlid(std::string_view text) {
  if (text.size() != 26) return std::nullopt;
  long long time = 0;
  for (std::size_t i = 0; i < text.size(); ++i) {
    char c = text[i];
    if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
    const auto digit = kCrockford.find(c);
    // Lower case has already been folded to upper. The table has no I, L, O or U, so those letters
    // are refused. A first digit above 7 would push ten 5-bit digits past 48 bits, so "8ZZZ..." is
    // refused.
    if (digit == std::string_view::npos || (i == 0 && digit > 7)) return std::nullopt;
    // Only the first 10 digits form the time; the other 16 are only checked as valid digits.
    if (i < 10) time = time * 32 + static_cast<long long>(digit);
  }
  Inspection result;
  result.ulid = true;
  result.timestamp = js::isoTimeText(time);
  return result;
}

}  // namespace

std::optional<Inspection> inspectId(std::string_view text) {
  text = trimmed(text);
  const auto bytes = parseUuid(text);
  if (!bytes) return inspectUlid(text);
  std::string hex = formatUuid(*bytes);
  std::erase(hex, '-');
  Inspection result;
  // Digit 12 is the first digit of the third group. Whatever value 0-15 it holds is reported as
  // the version.
  result.version = text::hexDigitValue(hex[12]);
  result.variant = variantText(hex);
  // Only versions 1, 6 and 7 yield a timestamp.
  if (const auto time = uuidTime(hex, result.version)) result.timestamp = js::isoTimeText(*time);
  return result;
}

std::string inspectionLines(const Inspection& inspection) {
  // A ULID prints only its type and timestamp.
  std::string out = inspection.ulid ? "Type: ULID\n" : "Type: UUID\n";
  if (!inspection.ulid) {
    out += "Version: " + std::to_string(inspection.version) + "\n";
    out += "Variant: " + inspection.variant + "\n";
  }
  if (inspection.timestamp) out += "Timestamp: " + *inspection.timestamp + "\n";
  return out;
}

}  // namespace brambix::uuid_generator
