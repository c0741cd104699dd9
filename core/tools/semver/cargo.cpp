/*
 * Implements Cargo's versions and requirements. parseVersion accepts only MAJOR.MINOR.PATCH with
 * an optional pre-release and build, and drops the build from `normalized`; compare orders by the
 * three numbers, then by the pre-release. parseRange passes trimmed text to readRequirement, which
 * either accepts a lone wildcard or lets RequirementReader read comma-separated comparators into a
 * CargoRange. Each comparator is kept in two forms: as parts that `matches` tests directly, and as
 * normalized text comparators for display. CargoRange::check requires every comparator to match,
 * and admits a pre-release only when a comparator with a pre-release names the same three numbers.
 */
#include "core/tools/semver/cargo.h"

#include <optional>

#include "core/tools/semver/digits.h"
#include "core/tools/semver/phrasing.h"
#include "core/tools/semver/semver_parts.h"

namespace brambix::semver {
namespace {

// The numbers stay as digit strings and are compared through compareDigits, never converted to
// integers.
struct CargoVersion final : Version {
  std::string major, minor, patch;
  Identifiers pre;
};

// Wildcard comes from a bare partial version with a wildcard part, such as 1.* or 1.2.*. It is
// tested like Exact, because the wildcard parts are left absent.
enum class Op { Exact, Greater, GreaterEq, Less, LessEq, Tilde, Caret, Wildcard };

struct Comparator {
  // A comparator written with no operator keeps this default, so a bare 1.2 reads as ^1.2.
  Op op = Op::Caret;
  std::string major;
  // minor and patch are absent when they are not written or are wildcards. pre and preText are
  // only ever filled after a patch was read, and check and normalizedComparators rely on that
  // before dereferencing minor and patch.
  std::optional<std::string> minor, patch;
  Identifiers pre;
  std::string preText;
};

// An absent wanted part counts as equal, so =1.2 accepts 1.2.0 and 1.2.7 alike.
int comparePart(const std::string& version, const std::optional<std::string>& wanted) {
  return wanted ? compareDigits(version, *wanted) : 0;
}

// Besides comparing equal, the pre-release identifiers must be identical.
bool matchesExact(const Comparator& c, const CargoVersion& v) {
  return compareDigits(v.major, c.major) == 0 && comparePart(v.minor, c.minor) == 0 &&
         comparePart(v.patch, c.patch) == 0 && comparePreRelease(v.pre, c.pre) == 0 && v.pre == c.pre;
}

// Strictly above (sign 1) or below (sign -1) on the given parts; with all three
// given, the pre-release decides.
bool matchesBeyond(const Comparator& c, const CargoVersion& v, int sign) {
  int order = compareDigits(v.major, c.major);
  if (order != 0) return order == sign;
  // A part the comparator leaves out puts the version inside rather than beyond it. So >1.2
  // rejects 1.2.9 and first accepts 1.3.0, which agrees with the normalized form.
  if (!c.minor) return false;
  order = compareDigits(v.minor, *c.minor);
  if (order != 0) return order == sign;
  if (!c.patch) return false;
  order = compareDigits(v.patch, *c.patch);
  if (order != 0) return order == sign;
  return comparePreRelease(v.pre, c.pre) == sign;
}

// Take ~1.2.3: 1.2.5 passes on the higher patch, 1.3.0 fails on the minor, and 1.2.3 itself falls
// through to the pre-release test.
bool matchesTilde(const Comparator& c, const CargoVersion& v) {
  if (compareDigits(v.major, c.major) != 0) return false;
  if (c.minor && compareDigits(v.minor, *c.minor) != 0) return false;
  if (c.patch) {
    const int order = compareDigits(v.patch, *c.patch);
    if (order != 0) return order > 0;
  }
  return comparePreRelease(v.pre, c.pre) >= 0;
}

bool matchesCaret(const Comparator& c, const CargoVersion& v) {
  if (compareDigits(v.major, c.major) != 0) return false;
  if (!c.minor) return true;
  const bool majorZero = c.major == "0";
  // Without a patch, ^1.2 takes any minor from 2 upward, but ^0.2 needs the minor to be exactly 2.
  if (!c.patch) return majorZero ? compareDigits(v.minor, *c.minor) == 0 : compareDigits(v.minor, *c.minor) >= 0;
  const int minorOrder = compareDigits(v.minor, *c.minor);
  const int patchOrder = compareDigits(v.patch, *c.patch);
  if (!majorZero) {
    if (minorOrder != 0) return minorOrder > 0;
    if (patchOrder != 0) return patchOrder > 0;
  } else if (*c.minor != "0") {
    if (minorOrder != 0) return false;
    if (patchOrder != 0) return patchOrder > 0;
  } else if (minorOrder != 0 || patchOrder != 0) {
    return false;
  }
  return comparePreRelease(v.pre, c.pre) >= 0;
}

bool matches(const Comparator& c, const CargoVersion& v) {
  switch (c.op) {
    case Op::Exact:
    case Op::Wildcard: return matchesExact(c, v);
    case Op::Greater: return matchesBeyond(c, v, 1);
    // The inclusive operators are the exact test or the strict one, so partial forms such as >=1.2
    // accept every 1.2.x.
    case Op::GreaterEq: return matchesExact(c, v) || matchesBeyond(c, v, 1);
    case Op::Less: return matchesBeyond(c, v, -1);
    case Op::LessEq: return matchesExact(c, v) || matchesBeyond(c, v, -1);
    case Op::Tilde: return matchesTilde(c, v);
    case Op::Caret: return matchesCaret(c, v);
  }
  return false;
}

// Precondition: minor and patch are both set. This is only reached after normalizedComparators has
// checked both.
std::string fullText(const Comparator& c) {
  std::string out = c.major + "." + *c.minor + "." + *c.patch;
  if (!c.pre.empty()) out += "-" + c.preText;
  return out;
}

// Builds the display bounds from the parts, using `increment` on the number that bounds the range.
// For example, ~1.2 gives >=1.2.0 and an upper bound of major 1 with the incremented minor and
// patch 0.
Comparators normalizedComparators(const Comparator& c) {
  const std::string& m = c.major;
  const std::string next = increment(m);
  if (!c.minor) {
    switch (c.op) {
      // >1 leaves no room inside major 1, so the lower bound starts at the incremented major.
      case Op::Greater: return {">=" + next + ".0.0"};
      case Op::GreaterEq: return {">=" + m + ".0.0"};
      case Op::Less: return {"<" + m + ".0.0"};
      case Op::LessEq: return {"<" + next + ".0.0"};
      default: return {">=" + m + ".0.0", "<" + next + ".0.0"};
    }
  }
  const std::string mm = m + "." + *c.minor;
  const std::string nextMinor = m + "." + increment(*c.minor) + ".0";
  if (!c.patch) {
    switch (c.op) {
      case Op::Greater: return {">=" + nextMinor};
      case Op::GreaterEq: return {">=" + mm + ".0"};
      case Op::Less: return {"<" + mm + ".0"};
      case Op::LessEq: return {"<" + nextMinor};
      // On major 0, the caret's upper bound narrows from the next major to the next minor, as
      // matchesCaret does.
      case Op::Caret: return {">=" + mm + ".0", m != "0" ? "<" + next + ".0.0" : "<" + nextMinor};
      default: return {">=" + mm + ".0", "<" + nextMinor};
    }
  }
  const std::string v = fullText(c);
  switch (c.op) {
    case Op::Exact:
    case Op::Wildcard: return {"=" + v};
    case Op::Greater: return {">" + v};
    case Op::GreaterEq: return {">=" + v};
    case Op::Less: return {"<" + v};
    case Op::LessEq: return {"<=" + v};
    case Op::Tilde: return {">=" + v, "<" + nextMinor};
    // Three caret cases follow, one per leftmost non-zero number; for 0.0.P the upper bound is the
    // incremented patch.
    case Op::Caret:
      if (m != "0") return {">=" + v, "<" + next + ".0.0"};
      if (*c.minor != "0") return {">=" + v, "<" + nextMinor};
      return {">=" + v, "<" + mm + "." + increment(*c.patch)};
  }
  return {};
}

struct CargoRange final : Range {
  std::vector<Comparator> comparators;

  Status check(const Version& version) const override {
    const auto& v = static_cast<const CargoVersion&>(version);
    // Comparators are joined by AND: the first failing one makes the version a Miss.
    for (const Comparator& c : comparators) {
      if (!matches(c, v)) return Status::Miss;
    }
    if (v.pre.empty()) return Status::Match;
    for (const Comparator& c : comparators) {
      // Dereferencing is safe here, because a non-empty pre implies that readComparator also set
      // minor and patch. The pre test comes first for that reason.
      if (!c.pre.empty() && compareDigits(v.major, c.major) == 0 && compareDigits(v.minor, *c.minor) == 0 &&
          compareDigits(v.patch, *c.patch) == 0) {
        return Status::Match;
      }
    }
    // A pre-release that satisfies the bounds gets its own status rather than Miss, so callers can
    // tell it apart from a version outside the range.
    return Status::Prerelease;
  }
};

// "found "x"" quotes one whole character, however many bytes it takes.
std::string characterAt(std::string_view text, std::size_t at) {
  const auto lead = static_cast<unsigned char>(text[at]);
  // The length comes from the UTF-8 lead byte. ASCII, and a continuation byte met out of place,
  // take one byte; substr clamps a sequence cut short at the end.
  const std::size_t length = lead < 0x80 ? 1 : lead >= 0xF0 ? 4 : lead >= 0xE0 ? 3 : lead >= 0xC0 ? 2 : 1;
  return std::string(text.substr(at, length));
}

bool isWildcard(char c) { return c == '*' || c == 'x' || c == 'X'; }

class RequirementReader {
 public:
  explicit RequirementReader(std::string_view text) : text_(text) {}

  std::optional<std::string> read(std::vector<Comparator>& out) {
    while (true) {
      // The limit is checked before each comparator is read, so reading fails only when a comma
      // asks for a comparator beyond the limit.
      if (out.size() == static_cast<std::size_t>(kCargoMaxComparators)) return "Cargo allows at most 32 comparators.";
      Comparator c;
      if (auto problem = readComparator(c)) return problem;
      out.push_back(std::move(c));
      skipSpaces();
      if (at_ == text_.size()) return std::nullopt;
      // Any character other than a comma after a comparator (and spaces) ends reading with an
      // error; afterVersion builds its message.
      if (text_[at_] != ',') return afterVersion(out.back());
      ++at_;
    }
  }

 private:
  void skipSpaces() {
    while (at_ < text_.size() && text_[at_] == ' ') ++at_;
  }

  bool take(std::string_view word) {
    if (text_.substr(at_, word.size()) != word) return false;
    at_ += word.size();
    return true;
  }

  std::optional<std::string> expected(const char* part) const {
    std::string message = std::string("Expected a number for the ") + part + " version";
    if (at_ == text_.size()) return message + ".";
    return message + ", found \"" + characterAt(text_, at_) + "\".";
  }

  // A number, or nullopt with `problem` set; a wildcard answers "" when allowed.
  std::optional<std::string> number(const char* part, bool wildcardAllowed, std::optional<std::string>& problem) {
    if (at_ < text_.size() && isWildcard(text_[at_])) {
      // The major is read with wildcards disallowed. readRequirement handles a lone leading
      // wildcard itself, so one that reaches here follows an operator or a comma.
      if (!wildcardAllowed) {
        problem = "A * wildcard must be the only comparator in a Cargo requirement.";
        return std::nullopt;
      }
      ++at_;
      return std::string();
    }
    const std::size_t start = at_;
    while (at_ < text_.size() && isDigit(text_[at_])) ++at_;
    if (at_ == start) {
      problem = expected(part);
      return std::nullopt;
    }
    std::string digits(text_.substr(start, at_ - start));
    // A single 0 is accepted, but 01 or 007 is rejected.
    if (digits.size() > 1 && digits[0] == '0') {
      problem = std::string("The ") + part + " version " + digits + " has a leading zero.";
      return std::nullopt;
    }
    return digits;
  }

  std::optional<std::string> readComparator(Comparator& c) {
    skipSpaces();
    bool explicitOp = true;
    // Two-character operators are tried before their one-character prefixes; otherwise >= would
    // read as > followed by a stray =.
    if (take(">="))
      c.op = Op::GreaterEq;
    else if (take("<="))
      c.op = Op::LessEq;
    else if (take("="))
      c.op = Op::Exact;
    else if (take(">"))
      c.op = Op::Greater;
    else if (take("<"))
      c.op = Op::Less;
    else if (take("~"))
      c.op = Op::Tilde;
    else if (take("^"))
      c.op = Op::Caret;
    else
      explicitOp = false;
    skipSpaces();
    std::optional<std::string> problem;
    auto major = number("major", false, problem);
    if (!major) return problem;
    c.major = *major;
    lastPart_ = "major";
    // Input such as 1 or >=1 stops here with only the major set.
    if (!take(".")) return std::nullopt;
    auto minor = number("minor", true, problem);
    if (!minor) return problem;
    lastPart_ = "minor";
    const bool minorWild = minor->empty();
    if (!minorWild) c.minor = *minor;
    // A bare 1.* becomes Wildcard, while ^1.* keeps Caret with the minor absent; both match any
    // 1.x.y.
    if (!take(".")) return wildcardOp(c, minorWild, explicitOp);
    auto patch = number("patch", true, problem);
    if (!patch) return problem;
    lastPart_ = "patch";
    // 1.*.* is allowed, but a number after a wildcard minor is not.
    if (minorWild && !patch->empty()) return "A number cannot follow a wildcard, as in 1.*.3.";
    if (patch->empty()) return wildcardOp(c, true, explicitOp);
    c.patch = *patch;
    if (take("-")) {
      lastPart_ = "pre-release";
      if (auto bad = readIdentifierRun(true, c.pre, c.preText)) return bad;
    }
    // The build is read only to validate it, then discarded: it never affects matching.
    if (take("+")) {
      lastPart_ = "build metadata";
      Identifiers build;
      std::string ignored;
      if (auto bad = readIdentifierRun(false, build, ignored)) return bad;
    }
    return std::nullopt;
  }

  std::optional<std::string> wildcardOp(Comparator& c, bool wild, bool explicitOp) {
    if (wild && !explicitOp) c.op = Op::Wildcard;
    return std::nullopt;
  }

  std::optional<std::string> readIdentifierRun(bool preRelease, Identifiers& out, std::string& textOut) {
    const std::size_t start = at_;
    while (at_ < text_.size() && (isIdentifierChar(text_[at_]) || text_[at_] == '.')) ++at_;
    textOut = std::string(text_.substr(start, at_ - start));
    return readIdentifiers(textOut, preRelease, out);
  }

  std::optional<std::string> afterVersion(const Comparator& c) const {
    // The caller has checked that at_ < text_.size().
    const char next = text_[at_];
    if (!c.patch && next == '-') return "A pre-release needs a full version, such as 1.2.0-beta.";
    if (!c.patch && next == '+') return "A build needs a full version, such as 1.2.0-beta.";
    return "Expected a comma after the " + lastPart_ + ", found \"" + characterAt(text_, at_) +
           "\". Cargo separates comparators with commas.";
  }

  std::string_view text_;
  std::size_t at_ = 0;
  // Names the last part read, for messages. For example, "1.2 3" yields: Expected a comma after
  // the minor, found "3".
  std::string lastPart_ = "major";
};

Result<std::unique_ptr<Range>> readRequirement(const std::string& text) {
  if (text.empty()) return makeError("Enter a version requirement, such as 1.2 or >=1.2, <1.5.");
  // || is rejected before any comparator is read, since a Cargo requirement has no alternatives.
  if (text.find("||") != std::string::npos) {
    return makeError(
        "Cargo does not support ||. A requirement is one list of comparators, separated by commas, that must all "
        "match.");
  }
  auto range = std::make_unique<CargoRange>();
  range->joiner = ", ";
  // A leading wildcard must stand alone apart from trailing spaces. It yields one empty
  // alternative and no comparators, so check accepts every stable version and marks pre-releases.
  if (isWildcard(text[0])) {
    std::size_t at = 1;
    while (at < text.size() && text[at] == ' ') ++at;
    if (at < text.size()) {
      return makeError(text[at] == ',' ? "A * wildcard must be the only comparator in a Cargo requirement."
                                       : "Unexpected text after the * wildcard.");
    }
    range->alternatives.emplace_back();
    range->notes.push_back(preReleaseNote(Ecosystem::Cargo, {}));
    return std::unique_ptr<Range>(std::move(range));
  }
  RequirementReader reader(text);
  if (auto problem = reader.read(range->comparators)) return makeError(*problem);
  Comparators normalized;
  std::vector<std::string> named;
  for (const Comparator& c : range->comparators) {
    for (std::string& piece : normalizedComparators(c)) normalized.push_back(std::move(piece));
    // Collects the numbers of comparators that carry a pre-release, for the note on which
    // pre-releases can match.
    if (!c.pre.empty()) named.push_back(c.major + "." + *c.minor + "." + *c.patch);
  }
  range->alternatives.push_back(std::move(normalized));
  range->notes.push_back(preReleaseNote(Ecosystem::Cargo, named));
  return std::unique_ptr<Range>(std::move(range));
}

bool readNumber(std::string_view text, std::size_t& at, std::string& out) {
  const std::size_t start = at;
  while (at < text.size() && isDigit(text[at])) ++at;
  out = std::string(text.substr(start, at - start));
  // Needs at least one digit and no leading zero; `at` is advanced past the digits even on
  // failure.
  return !out.empty() && (out.size() == 1 || out[0] != '0');
}

}  // namespace

Result<std::unique_ptr<Version>> CargoAdapter::parseVersion(std::string_view input) const {
  const std::string text = trimText(input);
  auto failure = [&] {
    // A leading v, V or = gets a specific hint, since Cargo versions take no prefix.
    const bool prefixed = !text.empty() && (text[0] == 'v' || text[0] == 'V' || text[0] == '=');
    return makeError(std::string("Not a valid Cargo version.") +
                     (prefixed ? " Cargo versions have no v or = prefix." : " Use MAJOR.MINOR.PATCH, such as 1.4.2."));
  };
  auto version = std::make_unique<CargoVersion>();
  std::size_t at = 0;
  // Each of major and minor must be followed by a dot, so 1.4 fails on the missing patch.
  if (!readNumber(text, at, version->major) || at == text.size() || text[at++] != '.') return failure();
  if (!readNumber(text, at, version->minor) || at == text.size() || text[at++] != '.') return failure();
  if (!readNumber(text, at, version->patch)) return failure();
  std::size_t end = text.size();
  // The build is searched for only after the patch, and it is validated before the pre-release.
  const std::size_t plus = text.find('+', at);
  if (plus != std::string::npos) {
    Identifiers build;
    const std::string_view buildText = std::string_view(text).substr(plus + 1);
    for (char c : buildText) {
      if (!isIdentifierChar(c) && c != '.') return failure();
    }
    if (readIdentifiers(buildText, false, build)) return failure();
    end = plus;
  }
  // Anything between the patch and the build (or the end) must be a - and a valid pre-release, so
  // 1.4.2x fails.
  if (at < end) {
    if (text[at] != '-') return failure();
    const std::string_view preText = std::string_view(text).substr(at + 1, end - at - 1);
    for (char c : preText) {
      if (!isIdentifierChar(c) && c != '.') return failure();
    }
    if (readIdentifiers(preText, true, version->pre)) return failure();
  }
  // For example, "1.4.2-rc.1+abc" normalizes to "1.4.2-rc.1".
  version->normalized = text.substr(0, end);
  return std::unique_ptr<Version>(std::move(version));
}

int CargoAdapter::compare(const Version& left, const Version& right) const {
  const auto& a = static_cast<const CargoVersion&>(left);
  const auto& b = static_cast<const CargoVersion&>(right);
  // The build is never stored, so two versions that differ only in their build compare equal.
  if (int order = compareDigits(a.major, b.major)) return order;
  if (int order = compareDigits(a.minor, b.minor)) return order;
  if (int order = compareDigits(a.patch, b.patch)) return order;
  return comparePreRelease(a.pre, b.pre);
}

Result<std::unique_ptr<Range>> CargoAdapter::parseRange(std::string_view text) const {
  return readRequirement(trimText(text));
}

}  // namespace brambix::semver
