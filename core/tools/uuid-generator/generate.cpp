/*
 * Maps kind names and namespace names to values, and builds a batch by calling one layout function
 * per identifier. generateBatch checks the count and the time range before writing anything, so a
 * failure returns only the message.
 */
#include "core/tools/uuid-generator/generate.h"

#include <algorithm>
#include <array>
#include <utility>

#include "core/lib/text/name_table.h"

namespace brambix::uuid_generator {

std::optional<Kind> kindFromName(std::string_view name) {
  // A two-character name starting with 'v' loses the 'v', so "v4" matches "4". "ulid" is
  // unaffected.
  if (name.size() == 2 && name[0] == 'v') name.remove_prefix(1);
  static constexpr text::NameTable<Kind, 7> kNames{{
      {"4", Kind::V4},
      {"1", Kind::V1},
      {"7", Kind::V7},
      {"6", Kind::V6},
      {"3", Kind::V3},
      {"5", Kind::V5},
      {"ulid", Kind::Ulid},
  }};
  return text::findByName(kNames, name);
}

std::optional<UuidBytes> namespaceFromText(std::string_view spaceText) {
  static constexpr text::NameTable<std::string_view, 4> kPresets{{
      {"DNS", "6ba7b810-9dad-11d1-80b4-00c04fd430c8"},
      {"URL", "6ba7b811-9dad-11d1-80b4-00c04fd430c8"},
      {"OID", "6ba7b812-9dad-11d1-80b4-00c04fd430c8"},
      {"X500", "6ba7b814-9dad-11d1-80b4-00c04fd430c8"},
  }};
  // Text that is not a preset name is parsed as UUID text itself; a preset name is swapped for its
  // UUID text first.
  return parseUuid(text::findByName(kPresets, spaceText).value_or(spaceText));
}

long long latestTime(Kind kind) {
  // (2^60 - 1 - 122192928000000000) / 10000 = 103072857660684. That is the last whole millisecond
  // whose Gregorian tick count still fits in 60 bits, the limit the tests check for v1.
  constexpr long long kLatestGregorian = ((1LL << 60) - 1 - 122'192'928'000'000'000LL) / 10'000;
  return kind == Kind::V1 || kind == Kind::V6 ? kLatestGregorian : kMaxTime;
}

std::string timeMessage(Kind kind) {
  return "Time must be between 0 and " + std::to_string(latestTime(kind)) + " milliseconds";
}

Result<std::string> generateBatch(Kind kind, long long count, long long unixMs, random::RandomSource& source) {
  if (count < 1 || count > kMaxCount) return makeError(kCountMessage);
  // The time is range-checked for every kind, including v4, which does not embed it.
  if (unixMs < 0 || unixMs > latestTime(kind)) return makeError(timeMessage(kind));
  std::string out;
  for (long long i = 0; i < count; ++i) {
    // A newline goes only between identifiers; the caller adds the final one.
    if (i > 0) out.push_back('\n');
    switch (kind) {
      case Kind::V1: out += uuidV1(unixMs, source); break;
      case Kind::V6: out += uuidV6(unixMs, source); break;
      case Kind::V7: out += uuidV7(unixMs, source); break;
      case Kind::Ulid: out += ulid(unixMs, source); break;
      default: out += uuidV4(source); break;
    }
  }
  return out;
}

}  // namespace brambix::uuid_generator
