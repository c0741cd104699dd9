/*
 * Parses version text into SemVer and orders two versions. parseSemVer drops an optional "v",
 * splits build metadata off at the first "+", then pre-release identifiers at the first "-", and
 * requires exactly three numeric core parts. compareSemVer compares core parts as digit texts,
 * puts a pre-release before its release, then compares pre-release identifiers in turn. Build
 * metadata is kept but never compared.
 */
#include "host/update/version_order.h"

namespace brambix::host::update {
namespace {

bool isDigits(std::string_view s) {
  if (s.empty()) return false;
  for (char c : s) {
    if (c < '0' || c > '9') return false;
  }
  return true;
}

// A numeric identifier: digits, no leading zero unless it is "0".
bool isNumber(std::string_view s) { return isDigits(s) && (s.size() == 1 || s[0] != '0'); }

bool isIdentifierChar(char c) {
  return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || c == '-';
}

bool isIdentifier(std::string_view s) {
  if (s.empty()) return false;
  for (char c : s) {
    if (!isIdentifierChar(c)) return false;
  }
  return true;
}

// Keeps empty parts: "1..2" gives three parts with an empty middle, which callers refuse; empty
// text gives one empty part.
std::vector<std::string_view> split(std::string_view text, char separator) {
  std::vector<std::string_view> parts;
  for (;;) {
    const std::size_t at = text.find(separator);
    parts.push_back(text.substr(0, at));
    if (at == std::string_view::npos) return parts;
    text.remove_prefix(at + 1);
  }
}

// Digit texts without leading zeros: the longer is larger, else lexical order.
int compareNumbers(std::string_view a, std::string_view b) {
  // Right only without leading zeros, which parseSemVer ensures: "10" beats "9" by length alone.
  if (a.size() != b.size()) return a.size() < b.size() ? -1 : 1;
  return a.compare(b) < 0 ? -1 : a == b ? 0 : 1;
}

int compareIdentifiers(std::string_view a, std::string_view b) {
  const bool numericA = isDigits(a), numericB = isDigits(b);
  if (numericA && numericB) return compareNumbers(a, b);
  // "1" comes before "alpha".
  if (numericA != numericB) return numericA ? -1 : 1;  // numbers sort first
  // Plain byte order, so "Beta" comes before "alpha".
  const int order = a.compare(b);
  return order < 0 ? -1 : order > 0 ? 1 : 0;
}

}  // namespace

std::string SemVer::text() const {
  std::string out = major + "." + minor + "." + patch;
  // {"rc", "1"} gives "1.2.3-rc.1".
  for (std::size_t i = 0; i < preRelease.size(); ++i) out += (i == 0 ? "-" : ".") + preRelease[i];
  return out;
}

std::optional<SemVer> parseSemVer(std::string_view text) {
  // No real version is this long; a manifest offering one is not trusted further.
  if (text.size() > kMaxVersionLength) return std::nullopt;
  // Only a lowercase "v" is dropped.
  if (!text.empty() && text.front() == 'v') text.remove_prefix(1);
  SemVer version;
  // Build metadata goes first, so a dash inside it is not read as a pre-release: "1.2.3+a-b" has
  // build "a-b" and no pre-release.
  if (const std::size_t plus = text.find('+'); plus != std::string_view::npos) {
    const std::string_view build = text.substr(plus + 1);
    for (std::string_view part : split(build, '.')) {
      if (!isIdentifier(part)) return std::nullopt;
    }
    version.build = std::string(build);
    text = text.substr(0, plus);
  }
  // Later dashes stay inside identifiers: "1.2.3-x-y" has the one identifier "x-y".
  if (const std::size_t dash = text.find('-'); dash != std::string_view::npos) {
    for (std::string_view part : split(text.substr(dash + 1), '.')) {
      // "1.2.3-01" is refused, while "1.2.3-0a" is alphanumeric and accepted.
      if (!isIdentifier(part) || (isDigits(part) && !isNumber(part))) return std::nullopt;
      version.preRelease.emplace_back(part);
    }
    text = text.substr(0, dash);
  }
  const auto core = split(text, '.');
  if (core.size() != 3) return std::nullopt;
  for (std::string_view part : core) {
    if (!isNumber(part)) return std::nullopt;
  }
  version.major = std::string(core[0]);
  version.minor = std::string(core[1]);
  version.patch = std::string(core[2]);
  return version;
}

int compareSemVer(const SemVer& a, const SemVer& b) {
  for (const auto field : {&SemVer::major, &SemVer::minor, &SemVer::patch}) {
    if (const int order = compareNumbers(a.*field, b.*field)) return order;
  }
  // A pre-release comes before its release.
  if (a.preRelease.empty() != b.preRelease.empty()) return a.preRelease.empty() ? 1 : -1;
  for (std::size_t i = 0; i < a.preRelease.size() && i < b.preRelease.size(); ++i) {
    if (const int order = compareIdentifiers(a.preRelease[i], b.preRelease[i])) return order;
  }
  if (a.preRelease.size() == b.preRelease.size()) return 0;
  // With all shared identifiers equal, the longer list is later: "1.0.0-alpha" comes before
  // "1.0.0-alpha.1".
  return a.preRelease.size() < b.preRelease.size() ? -1 : 1;
}

}  // namespace brambix::host::update
