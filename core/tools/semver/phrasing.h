// The texts every ecosystem shares: comparator sentences, the normalized range,
// status labels, the pre-release and summary notes and the order sentence. The
// npm rules run in the interface and hand their answers to these same routines.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/tools/semver/adapter.h"

namespace brambix::semver {

std::optional<Ecosystem> ecosystemById(std::string_view id);
const char* ecosystemId(Ecosystem ecosystem);
const char* ecosystemLabel(Ecosystem ecosystem);
const char* statusId(Status status);
const char* statusLabel(Status status);

// Alternatives joined: comparators by `joiner`, an empty alternative as "*", alternatives by " || ".
std::string normalizedRange(const std::vector<Comparators>& alternatives, std::string_view joiner);

// One sentence per alternative, such as "At least 1.2.0 and below 2.0.0.".
std::vector<std::string> rangeSentences(Ecosystem ecosystem, const std::vector<Comparators>& alternatives);

// npm and Cargo: which versions' pre-releases can match (`named` holds X.Y.Z texts).
std::string preReleaseNote(Ecosystem ecosystem, const std::vector<std::string>& named);

// The summary when nothing matches: names the greatest excluded version, if any.
std::string noMatchNote(Ecosystem ecosystem, const std::optional<std::string>& highestExcluded);

// "Highest match: <v>", or the no-match note.
std::string summaryLine(Ecosystem ecosystem, const std::optional<std::string>& highest,
                        const std::optional<std::string>& highestExcluded);

// "<left> is older than <right>." and its kin.
std::string orderSentence(std::string_view left, std::string_view right, int order);

inline constexpr char kNoVersionMatches[] = "No version matches this range.";
inline constexpr char kFixRangeFirst[] = "Fix the range first";
inline constexpr char kBuildMetadataNote[] = "Build metadata (+...) does not change the order.";
inline constexpr char kTrailingZerosNote[] = "Trailing zeros do not count. 1.0 and 1.0.0 are the same version.";

}  // namespace brambix::semver
