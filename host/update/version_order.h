// Semantic versions (semver.org 2.0) as release manifests write them, with an
// optional leading "v", and their precedence order.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace brambix::host::update {

struct SemVer {
  // Numeric parts kept as digit texts, so no size of number overflows.
  std::string major, minor, patch;
  std::vector<std::string> preRelease;  // identifiers after "-", in order
  std::string build;                    // after "+"; no part in the order

  // The version as written, without a "v" and without build metadata.
  std::string text() const;
};

inline constexpr std::size_t kMaxVersionLength = 256;

// Nothing when `text` is not a semantic version ("1.2", "01.2.3", "1.2.3-") or
// is longer than kMaxVersionLength.
std::optional<SemVer> parseSemVer(std::string_view text);

// Negative, zero or positive as `a` comes before, with or after `b`.
int compareSemVer(const SemVer& a, const SemVer& b);

}  // namespace brambix::host::update
