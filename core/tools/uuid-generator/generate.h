// A batch of identifiers of one kind, with the count and namespace rules.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "core/lib/random/random_source.h"
#include "core/lib/result.h"
#include "core/tools/uuid-generator/layouts.h"

namespace brambix::uuid_generator {

inline constexpr char kCountMessage[] = "Count must be between 1 and 1000";
inline constexpr char kNamespaceMessage[] = "Namespace must be a valid UUID";
inline constexpr int kMaxCount = 1000;

enum class Kind { V4, V1, V7, V6, V3, V5, Ulid };

// "4", "1", "7", "6", "3", "5" or "ulid" (also "v4" and the like).
std::optional<Kind> kindFromName(std::string_view name);

// The namespace in force: "DNS", "URL", "OID", "X500" or a typed UUID.
std::optional<UuidBytes> namespaceFromText(std::string_view text);

// The latest time a kind can hold: the 48-bit millisecond field, or for v1 and v6
// the 60-bit count of 100-ns intervals since 1582 (in the year 5236).
long long latestTime(Kind kind);

// "Time must be between 0 and {latest} milliseconds".
std::string timeMessage(Kind kind);

// `count` identifiers of a random or time-based kind, one per line.
Result<std::string> generateBatch(Kind kind, long long count, long long unixMs, random::RandomSource& source);

}  // namespace brambix::uuid_generator
