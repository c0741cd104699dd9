// SemVer 2.0.0 pieces that Cargo's rules read: dot-separated pre-release and
// build identifiers and their order.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace brambix::semver {

using Identifiers = std::vector<std::string>;

// Splits "beta.2" at dots; the message when a part is empty or (for a
// pre-release) numeric with a leading zero, else nullopt.
std::optional<std::string> readIdentifiers(std::string_view text, bool preRelease, Identifiers& out);

// SemVer order of pre-releases: none ranks above any.
int comparePreRelease(const Identifiers& a, const Identifiers& b);

bool isIdentifierChar(char c);

}  // namespace brambix::semver
