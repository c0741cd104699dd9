/*
 * Turns parsed ranges and results into the English texts the tool shows: ecosystem ids and labels,
 * status names, the normalized range, one sentence per alternative, and notes for pre-releases, no
 * match and version order. Each comparator is split into its operator and version, the version is
 * tidied for npm and Composer conventions, and the operator picks the phrase. Alternatives become
 * separate sentences, while the comparators within one are joined by "and".
 */
#include "core/tools/semver/phrasing.h"

#include <array>

namespace brambix::semver {
namespace {

struct EcosystemName {
  Ecosystem ecosystem;
  const char* id;
  const char* label;
};

// ecosystemId and ecosystemLabel index this array by the enum's numeric value, so the entries must
// stay in the enum's order.
constexpr std::array<EcosystemName, 4> kEcosystems{{
    {Ecosystem::Npm, "npm", "npm"},
    {Ecosystem::Cargo, "cargo", "Cargo"},
    {Ecosystem::Composer, "composer", "Composer"},
    {Ecosystem::Python, "python", "Python (PEP 440)"},
}};

bool endsWith(std::string_view text, std::string_view tail) {
  return text.size() >= tail.size() && text.substr(text.size() - tail.size()) == tail;
}

// Composer writes four numbers; the sentences drop a fourth ".0".
std::string dropFourthZero(std::string_view version) {
  std::size_t dots = 0;
  std::size_t at = 0;
  std::size_t thirdDot = std::string_view::npos;
  for (; at < version.size(); ++at) {
    const char c = version[at];
    if (c == '.') {
      if (++dots == 3) thirdDot = at;
    } else if (c < '0' || c > '9') {
      break;
    }
  }
  if (dots == 3 && thirdDot != std::string_view::npos && version.substr(thirdDot, at - thirdDot) == ".0") {
    return std::string(version.substr(0, thirdDot)) + std::string(version.substr(at));
  }
  return std::string(version);
}

std::string phrase(Ecosystem ecosystem, std::string_view comparator) {
  if (comparator.empty() || comparator == "*") return "any version";
  std::string op = "=";
  // Longer operators come first so "===" is not read as "==" and ">=" not as ">"; a text with no
  // known operator keeps the "=" default and is read whole.
  for (std::string_view candidate : {"===", "==", "!=", ">=", "<=", ">", "<", "="}) {
    if (comparator.substr(0, candidate.size()) == candidate) {
      op = std::string(candidate);
      comparator.remove_prefix(candidate.size());
      break;
    }
  }
  std::string version(comparator);
  std::string tail;
  // An npm upper bound such as "<2.0.0-0" is phrased as "below 2.0.0".
  if (ecosystem == Ecosystem::Npm && op == "<" && endsWith(version, "-0")) version.resize(version.size() - 2);
  if (ecosystem == Ecosystem::Composer) {
    const bool dev = (op == "<" || op == ">=") && endsWith(version, "-dev");
    if (dev) version.resize(version.size() - 4);
    version = dropFourthZero(version);
    if (dev) tail = op == "<" ? " (no " + version + " pre-releases)" : " (" + version + " pre-releases count)";
  }
  // A wildcard returns before any tail is added; "!=1.2.*" gives "not a 1.2.x version" and every
  // other operator gives "any 1.2.x version".
  if (endsWith(version, ".*")) {
    const std::string prefix = version.substr(0, version.size() - 2);
    return op == "!=" ? "not a " + prefix + ".x version" : "any " + prefix + ".x version";
  }
  if (op == ">=") return "at least " + version + tail;
  if (op == ">") return "above " + version + tail;
  if (op == "<") return "below " + version + tail;
  if (op == "<=") return "at most " + version + tail;
  if (op == "!=") return "not " + version + tail;
  if (op == "===") return "exactly the string " + version + tail;
  return "exactly " + version + tail;
}

std::string joinWith(const std::vector<std::string>& items, std::string_view joiner) {
  std::string out;
  for (std::size_t i = 0; i < items.size(); ++i) {
    if (i > 0) out += joiner;
    out += items[i];
  }
  return out;
}

}  // namespace

// The id must match exactly, case included; an unknown id gives no value.
std::optional<Ecosystem> ecosystemById(std::string_view id) {
  for (const auto& entry : kEcosystems) {
    if (id == entry.id) return entry.ecosystem;
  }
  return std::nullopt;
}

const char* ecosystemId(Ecosystem ecosystem) { return kEcosystems[static_cast<std::size_t>(ecosystem)].id; }
const char* ecosystemLabel(Ecosystem ecosystem) { return kEcosystems[static_cast<std::size_t>(ecosystem)].label; }

const char* statusId(Status status) {
  switch (status) {
    case Status::Match: return "match";
    case Status::Miss: return "miss";
    case Status::Prerelease: return "prerelease";
    case Status::Unstable: return "unstable";
  }
  // Reached only for a value outside the listed cases, which is reported as a miss.
  return "miss";
}

const char* statusLabel(Status status) {
  switch (status) {
    case Status::Match: return "Matches";
    case Status::Miss: return "No match";
    case Status::Prerelease: return "Pre-release excluded";
    case Status::Unstable: return "Matches, not stable enough";
  }
  return "No match";
}

std::string normalizedRange(const std::vector<Comparators>& alternatives, std::string_view joiner) {
  std::vector<std::string> parts;
  for (const Comparators& alternative : alternatives) {
    parts.push_back(alternative.empty() ? "*" : joinWith(alternative, joiner));
  }
  return joinWith(parts, " || ");
}

std::vector<std::string> rangeSentences(Ecosystem ecosystem, const std::vector<Comparators>& alternatives) {
  std::vector<std::string> sentences;
  for (const Comparators& alternative : alternatives) {
    if (alternative.empty()) {
      sentences.emplace_back("Any version.");
      continue;
    }
    std::vector<std::string> phrases;
    for (const std::string& comparator : alternative) phrases.push_back(phrase(ecosystem, comparator));
    std::string sentence = joinWith(phrases, " and ") + ".";
    // The appended "." keeps the sentence non-empty, so reading its first character stays in
    // range; only an ASCII lowercase letter is capitalized.
    if (sentence[0] >= 'a' && sentence[0] <= 'z') sentence[0] = static_cast<char>(sentence[0] - 'a' + 'A');
    sentences.push_back(std::move(sentence));
  }
  return sentences;
}

std::string preReleaseNote(Ecosystem ecosystem, const std::vector<std::string>& named) {
  if (named.empty()) {
    return std::string("Pre-releases such as 1.3.0-beta.1 never match. ") + ecosystemLabel(ecosystem) +
           " matches a pre-release only when a comparator names a pre-release of the same version.";
  }
  // Duplicates are dropped in first-seen order, so {"1.2.0", "1.2.0"} names 1.2.0 once and ends
  // "of that version."; two distinct versions are joined by "or" and end "of those versions."
  std::vector<std::string> distinct;
  for (const std::string& version : named) {
    bool seen = false;
    for (const std::string& kept : distinct) seen = seen || kept == version;
    if (!seen) distinct.push_back(version);
  }
  return "Pre-releases match only for " + joinWith(distinct, " or ") +
         ", because a comparator names a pre-release of " + (distinct.size() > 1 ? "those versions." : "that version.");
}

std::string noMatchNote(Ecosystem ecosystem, const std::optional<std::string>& highestExcluded) {
  if (!highestExcluded) return kNoVersionMatches;
  const std::string& v = *highestExcluded;
  // Python and Composer explain their own fallback rules; every other ecosystem takes the default
  // wording about the pre-release rule.
  switch (ecosystem) {
    case Ecosystem::Python:
      return "No final release matches. PEP 440 lets an installer fall back to a pre-release then. The highest is " +
             v + ".";
    case Ecosystem::Composer:
      return "Only less stable versions match. The highest is " + v +
             ". Add a stability flag, such as @beta, to allow it.";
    default:
      return "Only pre-releases fall inside the bounds, and the pre-release rule excludes them. The highest is " + v +
             ".";
  }
}

std::string summaryLine(Ecosystem ecosystem, const std::optional<std::string>& highest,
                        const std::optional<std::string>& highestExcluded) {
  return highest ? "Highest match: " + *highest : noMatchNote(ecosystem, highestExcluded);
}

std::string orderSentence(std::string_view left, std::string_view right, int order) {
  if (order == 0) return std::string(left) + " and " + std::string(right) + " are the same version.";
  // Only the sign of `order` counts: any negative value reads "is older than", any positive one
  // "is newer than".
  return std::string(left) + (order < 0 ? " is older than " : " is newer than ") + std::string(right) + ".";
}

}  // namespace brambix::semver
