/*
 * Splits SemVer pre-release and build text into dot-separated identifiers and orders pre-release
 * lists by SemVer precedence.
 */
#include "core/tools/semver/semver_parts.h"

#include "core/tools/semver/digits.h"

namespace brambix::semver {

bool isIdentifierChar(char c) { return isDigit(c) || isAsciiLetter(c) || c == '-'; }

std::optional<std::string> readIdentifiers(std::string_view text, bool preRelease, Identifiers& out) {
  // out is cleared first, so after an error it holds only the parts read before the bad one.
  out.clear();
  std::size_t start = 0;
  while (true) {
    const std::size_t dot = text.find('.', start);
    // With no further dot the length is npos and the rest is taken; "beta.2" gives beta and 2,
    // while "a..b" or an empty text reach the empty-part error.
    const std::string_view part = text.substr(start, dot == std::string_view::npos ? dot : dot - start);
    if (part.empty()) {
      return preRelease ? "The pre-release has an empty part." : "The build metadata has an empty part.";
    }
    // Leading zeros are rejected only in pre-release numbers; build metadata such as 001 is
    // allowed.
    if (preRelease && isAllDigits(part) && part.size() > 1 && part[0] == '0') {
      return "A numeric pre-release part cannot have a leading zero.";
    }
    out.emplace_back(part);
    if (dot == std::string_view::npos) return std::nullopt;
    start = dot + 1;
  }
}

int comparePreRelease(const Identifiers& a, const Identifiers& b) {
  // An empty list means a plain release, which ranks above any pre-release: 1.0.0-rc.1 < 1.0.0.
  if (a.empty() || b.empty()) return a.empty() == b.empty() ? 0 : (a.empty() ? 1 : -1);
  for (std::size_t i = 0; i < a.size() && i < b.size(); ++i) {
    const bool aNumber = isAllDigits(a[i]);
    const bool bNumber = isAllDigits(b[i]);
    int order = 0;
    if (aNumber && bNumber) {
      order = compareDigits(a[i], b[i]);
    } else if (aNumber != bNumber) {
      // Numeric identifiers rank below text ones, so alpha.1 < alpha.beta; with equal leading
      // parts the longer list wins, so alpha < alpha.1.
      order = aNumber ? -1 : 1;
    } else {
      order = threeWay(a[i], b[i]);
    }
    if (order != 0) return order;
  }
  return threeWay(a.size(), b.size());
}

}  // namespace brambix::semver
