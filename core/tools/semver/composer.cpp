/*
 * Reads Composer versions and constraints and orders them as PHP's version_compare does. normalize
 * turns a version into four dot-separated numbers (or a date) plus a stability suffix and rank;
 * parseVersion caches the result split by canonicalParts, and compareParts orders those parts one
 * by one. parseRange splits the constraint into alternatives at | or ||, each into items, and
 * parseConstraint lowers every item to primitive Constraint comparisons against normalized bounds,
 * whose parts parseRange fills in. ComposerRange::check accepts a version when all constraints of
 * one alternative hold, and reports Unstable when its rank is above the least stable flag seen
 * anywhere in the constraint.
 */
#include "core/tools/semver/composer.h"

#include <optional>

#include "core/tools/semver/digits.h"

namespace brambix::semver {
namespace {

// Stabilities by rank: a higher rank is less stable.
constexpr int kStable = 0;
constexpr int kDev = 20;

// Case-insensitive; any unknown name counts as stable.
int stabilityRank(std::string_view name) {
  const std::string lower = asciiLower(name);
  if (lower == "rc") return 5;
  if (lower == "beta") return 10;
  if (lower == "alpha") return 15;
  if (lower == "dev") return kDev;
  return kStable;
}

// The inverse of stabilityRank for messages; an unknown rank reads as stable.
const char* stabilityName(int rank) {
  switch (rank) {
    case 5: return "RC";
    case 10: return "beta";
    case 15: return "alpha";
    case kDev: return "dev";
    default: return "stable";
  }
}

struct ComposerVersion final : Version {
  int rank = kStable;
  // Filled by parseVersion after normalize returns; compare and ComposerRange::check read only
  // this list.
  std::vector<std::string> parts;  // the canonical parts of `normalized`, read once for the order
};

// Declared ahead because Constraint and composerOrder use them before their definitions further
// down.
std::vector<std::string> canonicalParts(std::string_view text);
int compareParts(const std::vector<std::string>& left, const std::vector<std::string>& right);

// [._-]?(stable|beta|b|RC|alpha|a|patch|pl|p)?([.-]?\d+)*([.-]?dev)? up to the end, any case.
struct Modifier {
  // The expanded keyword stored here is what withModifier writes into the normalized text.
  std::string stability;  // expanded: alpha, beta, RC, patch, stable; empty when none
  std::string number;     // its number parts, leading separators removed
  bool dev = false;
  bool any() const { return !stability.empty() || dev; }
};

bool isSeparator(char c) { return c == '.' || c == '-'; }

// The rest after the keyword: number parts (possessive) then an optional dev suffix, then the end.
bool readModifierTail(std::string_view rest, bool keyword, Modifier& out) {
  // With a keyword, number groups are taken greedily, each with at most one leading separator, and
  // digits are never given back. ".1.2-dev" yields number "1.2" and leaves "-dev".
  std::size_t at = 0;
  if (keyword) {
    while (true) {
      std::size_t next = at;
      if (next < rest.size() && isSeparator(rest[next])) ++next;
      const std::size_t digits = next;
      while (next < rest.size() && isDigit(rest[next])) ++next;
      if (next == digits) break;
      at = next;
    }
    std::string_view number = rest.substr(0, at);
    while (!number.empty() && isSeparator(number.front())) number.remove_prefix(1);
    out.number = std::string(number);
  }
  std::string_view tail = rest.substr(at);
  // Only a separator directly before a four-character tail is dropped, which leaves "dev" for the
  // check below.
  if (!tail.empty() && isSeparator(tail.front()) && tail.size() == 4) tail.remove_prefix(1);
  // An empty tail is accepted, so text with no modifier at all is valid.
  if (tail.empty()) return true;
  if (asciiLower(tail) != "dev") return false;
  out.dev = true;
  return true;
}

bool readModifier(std::string_view text, Modifier& out) {
  static const std::pair<const char*, const char*> kWords[] = {
      {"stable", "stable"}, {"beta", "beta"},   {"b", "beta"},   {"rc", "RC"},  {"alpha", "alpha"},
      {"a", "alpha"},       {"patch", "patch"}, {"pl", "patch"}, {"p", "patch"}};
  // The separated form is tried first, then the same text with no separator, as in rc1.
  for (int separated = 1; separated >= 0; --separated) {
    std::string_view rest = text;
    if (separated) {
      if (rest.empty() || !(rest[0] == '.' || rest[0] == '_' || rest[0] == '-')) continue;
      rest.remove_prefix(1);
    }
    // Six characters are enough for the longest keyword.
    const std::string lower = asciiLower(rest.substr(0, 6));
    // Longer keywords precede their prefixes (beta before b, patch before pl and p). When a
    // keyword's tail fails, the next keyword is tried, and finally the keyword-less form.
    for (const auto& [word, expanded] : kWords) {
      const std::string_view w(word);
      if (std::string_view(lower).substr(0, w.size()) != w) continue;
      Modifier m;
      m.stability = expanded;
      if (readModifierTail(rest.substr(w.size()), true, m)) {
        out = m;
        return true;
      }
    }
    Modifier m;
    if (readModifierTail(rest, false, m)) {
      out = m;
      return true;
    }
  }
  return false;
}

// v?N(.N)?(.N)?(.N)? with a modifier (and, in constraints, a +build) to the end.
struct Shape {
  std::string numbers[4];
  int given = 0;
  Modifier modifier;
};

bool readShape(std::string_view text, Shape& out, std::size_t firstMaxDigits, bool build) {
  std::size_t at = 0;
  if (at < text.size() && (text[at] == 'v' || text[at] == 'V')) ++at;
  for (int i = 0; i < 4; ++i) {
    std::size_t start = at;
    if (i > 0) {
      // A later number needs a dot followed by a digit; otherwise reading stops and the rest goes
      // to readModifier.
      if (at + 1 >= text.size() || text[at] != '.' || !isDigit(text[at + 1])) break;
      start = ++at;
    }
    while (at < text.size() && isDigit(text[at])) ++at;
    if (at == start) return false;
    // The first number is capped at firstMaxDigits (5 for versions), so a date such as 20230115
    // fails here and falls through to readDate.
    if (i == 0 && at - start > firstMaxDigits) return false;
    out.numbers[i] = std::string(text.substr(start, at - start));
    out.given = i + 1;
  }
  std::string_view rest = text.substr(at);
  if (build) {
    const std::size_t plus = rest.find('+');
    // Build metadata is cut off only when text follows the +.
    if (plus != std::string_view::npos && plus + 1 < rest.size()) rest = rest.substr(0, plus);
  }
  return readModifier(rest, out.modifier);
}

// \d{4}([.:-]?\d{2}){1,6}([.:-]?\d{1,3}){0,2}: the length of the date part that lets the modifier
// match the rest, trying longer groupings first as a backtracking reader would.
bool readDate(std::string_view text, std::size_t at, int pairs, int tails, Modifier& modifier, std::size_t& end) {
  // Once at least one pair is read, the date ends wherever the rest forms a valid modifier.
  if (pairs >= 1 && readModifier(text.substr(at), modifier)) {
    end = at;
    return true;
  }
  std::size_t from = at;
  // One separator (. : or -) may come before each group.
  if (from < text.size() && (text[from] == '.' || text[from] == ':' || text[from] == '-')) ++from;
  // Pairs of two digits come first, at most six, and none may follow a shorter tail group.
  if (pairs < 6 && tails == 0 && from + 2 <= text.size() && isDigit(text[from]) && isDigit(text[from + 1])) {
    if (readDate(text, from + 2, pairs + 1, 0, modifier, end)) return true;
  }
  // After the pairs, up to two groups of three, two or one digits are tried, longest first. For
  // 2023-01-15: the pairs 01 and 15 are read, the empty rest is a valid modifier, and end is 10.
  if (pairs >= 1 && tails < 2) {
    for (std::size_t length = 3; length >= 1; --length) {
      bool digits = from + length <= text.size();
      for (std::size_t i = 0; digits && i < length; ++i) digits = isDigit(text[from + i]);
      if (digits && readDate(text, from + length, pairs, tails + 1, modifier, end)) return true;
    }
  }
  return false;
}

std::string withModifier(std::string version, const Modifier& modifier) {
  if (!modifier.stability.empty() && modifier.stability != "stable") {
    // Stable and no-keyword modifiers add nothing. A beta with number 2 and dev gives
    // "-beta2-dev", and p1 gives "-patch1".
    version += "-" + modifier.stability + modifier.number;
  }
  if (modifier.dev && modifier.stability != "stable") version += "-dev";
  return version;
}

int modifierRank(const Modifier& modifier) {
  // dev outranks the keyword, so beta2-dev ranks as dev.
  if (modifier.dev) return kDev;
  if (modifier.stability == "patch" || modifier.stability == "stable") return kStable;
  return stabilityRank(modifier.stability);
}

bool endsWithNoCase(std::string_view text, std::string_view tail) {
  // `tail` must be lowercase, since only the text is lowered.
  return text.size() >= tail.size() && asciiLower(text.substr(text.size() - tail.size())) == tail;
}

std::string branchMessage(std::string_view input) {
  return "Branch versions such as dev-main or 2.x-dev are not supported here: \"" + std::string(input) + "\".";
}

Result<ComposerVersion> normalize(std::string_view input) {
  const std::string trimmed = trimText(input);
  std::string_view text = trimmed;
  // At most one stability flag is stripped, whatever its case.
  for (const char* flag : {"@stable", "@rc", "@beta", "@alpha", "@dev"}) {
    if (endsWithNoCase(text, flag)) {
      text.remove_suffix(std::char_traits<char>::length(flag));
      break;
    }
  }
  const std::string lower = asciiLower(text);
  if (lower == "master" || lower == "trunk" || lower == "default" || lower.rfind("dev-", 0) == 0) {
    return makeError(branchMessage(trimmed));
  }
  const std::size_t plus = text.find('+');
  // A +build is stripped only when something follows the +, no comma, space or tab comes before
  // it, and no whitespace comes after it.
  if (plus != std::string_view::npos && plus > 0 && plus + 1 < text.size() &&
      text.substr(0, plus).find_first_of(", \t") == std::string_view::npos &&
      text.substr(plus + 1).find_first_of(" \t\n") == std::string_view::npos) {
    text = text.substr(0, plus);
  }
  ComposerVersion version;
  Shape shape;
  if (readShape(text, shape, 5, false)) {
    std::string numbers;
    for (int i = 0; i < 4; ++i) numbers += (i ? "." : "") + (i < shape.given ? shape.numbers[i] : std::string("0"));
    version.normalized = withModifier(numbers, shape.modifier);
    version.rank = modifierRank(shape.modifier);
    return version;
  }
  std::string_view date = text;
  if (!date.empty() && (date[0] == 'v' || date[0] == 'V')) date.remove_prefix(1);
  Modifier modifier;
  std::size_t end = 0;
  // The date form needs four leading digits after an optional v; its separators become dots, so
  // 2023-01-15 becomes "2023.01.15".
  bool leading = date.size() >= 4;
  for (std::size_t i = 0; leading && i < 4; ++i) leading = isDigit(date[i]);
  if (leading && readDate(date, 4, 0, 0, modifier, end)) {
    std::string digits(date.substr(0, end));
    for (char& c : digits) {
      if (!isDigit(c)) c = '.';
    }
    version.normalized = withModifier(digits, modifier);
    version.rank = modifierRank(modifier);
    return version;
  }
  // Text ending in dev that is neither form is taken as a branch, such as 2.x-dev.
  if (endsWithNoCase(text, "dev")) return makeError(branchMessage(trimmed));
  return makeError("Invalid version string \"" + trimmed + "\".");
}

// Numbers up to `position` kept (that one increased by `increase`), later ones zeroed.
std::string manipulate(const Shape& shape, int position, bool increase) {
  std::string out;
  for (int i = 1; i <= 4; ++i) {
    std::string n = i > position ? "0" : (shape.numbers[i - 1].empty() ? "0" : shape.numbers[i - 1]);
    if (i == position && increase) n = increment(n);
    out += (i > 1 ? "." : "") + n;
  }
  return out;
}

// --- PHP version_compare ---

std::vector<std::string> canonicalParts(std::string_view text) {
  // A "." between a digit and a non-digit, and in place of any other mark, never two in a row.
  std::string canonical;
  // The first character is copied as it is, even when it is a mark.
  if (!text.empty()) canonical.push_back(text[0]);
  for (std::size_t i = 1; i < text.size(); ++i) {
    const char c = text[i];
    const char previous = text[i - 1];
    const bool alnum = isDigit(c) || isAsciiLetter(c);
    // A dot goes in where digits meet letters, but not next to a dot already written.
    const bool changes = previous != '.' && c != '.' && isDigit(previous) != isDigit(c);
    if (!alnum || changes) {
      if (canonical.back() != '.') canonical.push_back('.');
      if (!alnum) continue;
    }
    canonical.push_back(c);
  }
  std::vector<std::string> parts;
  std::size_t start = 0;
  while (start <= canonical.size()) {
    std::size_t dot = canonical.find('.', start);
    if (dot == std::string::npos) dot = canonical.size();
    parts.push_back(canonical.substr(start, dot - start));
    start = dot + 1;
  }
  // Only a trailing empty part is dropped, so empty text gives no parts.
  if (!parts.empty() && parts.back().empty()) parts.pop_back();
  return parts;
}

// Forms match by prefix, in table order, and case-sensitively apart from the listed RC and rc. A
// number is passed in as "#", and any other word ranks below dev.
int specialForm(std::string_view form) {
  static const std::pair<const char*, int> kForms[] = {{"dev", 0}, {"alpha", 1}, {"a", 1}, {"beta", 2}, {"b", 2},
                                                       {"RC", 3},  {"rc", 3},    {"#", 4}, {"pl", 5},   {"p", 5}};
  for (const auto& [name, order] : kForms) {
    if (form.substr(0, std::char_traits<char>::length(name)) == name) return order;
  }
  return -6;
}

int comparePart(const std::string& a, const std::string& b) {
  const bool aNumber = !a.empty() && isDigit(a[0]);
  const bool bNumber = !b.empty() && isDigit(b[0]);
  if (aNumber && bNumber) return compareDigits(a, b);
  // When a part is not a number, both parts are ranked: beta (2) against 2 (as "#", 4) gives -1,
  // so 1.0.beta sorts below 1.0.2.
  return threeWay(specialForm(aNumber ? "#" : a), specialForm(bNumber ? "#" : b));
}

// The order must match kOps in text(), which indexes by this value.
enum class Op { Eq, Ne, Lt, Le, Gt, Ge };

struct Constraint {
  Op op;
  std::string version;
  std::vector<std::string> parts;
  // `parts` must already hold the canonical parts of `version`; parseConstraint leaves it empty
  // and parseRange fills it.
  bool holds(const std::vector<std::string>& v) const {
    const int order = compareParts(v, parts);
    switch (op) {
      case Op::Eq: return order == 0;
      case Op::Ne: return order != 0;
      case Op::Lt: return order < 0;
      case Op::Le: return order <= 0;
      case Op::Gt: return order > 0;
      case Op::Ge: return order >= 0;
    }
    return false;
  }
  std::string text() const {
    static const char* const kOps[] = {"==", "!=", "<", "<=", ">", ">="};
    return kOps[static_cast<int>(op)] + version;
  }
};

struct ComposerRange final : Range {
  std::vector<std::vector<Constraint>> constraints;
  int allowed = kStable;

  Status check(const Version& version) const override {
    const auto& v = static_cast<const ComposerVersion&>(version);
    for (const auto& alternative : constraints) {
      bool all = true;
      for (const Constraint& c : alternative) all = all && c.holds(v.parts);
      // Alternatives are joined by OR, constraints within one by AND. The first alternative that
      // holds decides, and a version less stable than `allowed` is still inside but Unstable.
      if (all) return v.rank > allowed ? Status::Unstable : Status::Match;
    }
    return Status::Miss;
  }
};

bool isWildcard(char c) { return c == '*' || c == 'x' || c == 'X'; }

// ^v?[xX*](\.[xX*])*$: nullopt when not a wildcard, else whether it has a prefix or several parts.
std::optional<bool> wildcardForm(std::string_view c) {
  bool prefixed = false;
  if (!c.empty() && (c[0] == 'v' || c[0] == 'V')) {
    prefixed = true;
    c.remove_prefix(1);
  }
  if (c.empty() || !isWildcard(c[0])) return std::nullopt;
  for (std::size_t i = 1; i < c.size(); i += 2) {
    if (c[i] != '.' || i + 1 >= c.size() || !isWildcard(c[i + 1])) return std::nullopt;
  }
  // A bare * gives false, and v*, x.x and *.* give true.
  return prefixed || c.size() > 1;
}

// v?N(.N)?(.N)?(\.[xX*])+$
bool readXRange(std::string_view c, Shape& shape) {
  std::size_t at = 0;
  if (at < c.size() && (c[at] == 'v' || c[at] == 'V')) ++at;
  int given = 0;
  while (given < 3) {
    if (given > 0) {
      if (at + 1 >= c.size() || c[at] != '.' || !isDigit(c[at + 1])) break;
      ++at;
    }
    const std::size_t start = at;
    while (at < c.size() && isDigit(c[at])) ++at;
    if (at == start) return false;
    shape.numbers[given++] = std::string(c.substr(start, at - start));
  }
  shape.given = given;
  bool any = false;
  // One or more wildcard parts must follow and end the text, as in 1.2.* with given 2.
  while (at + 1 < c.size() && c[at] == '.' && isWildcard(c[at + 1])) {
    at += 2;
    any = true;
  }
  return any && at == c.size();
}

struct ParsedConstraint {
  std::vector<Constraint> constraints;
  int flagRank = kStable;
};

Result<ParsedConstraint> parseConstraint(std::string_view written) {
  ParsedConstraint out;
  std::string c(written);
  std::string flag;
  const std::size_t at = c.rfind('@');
  if (at != std::string::npos) {
    const std::string name = asciiLower(std::string_view(c).substr(at + 1));
    if (name == "stable" || name == "rc" || name == "beta" || name == "alpha" || name == "dev") {
      // A known flag is dropped from the text; stable sets no flag, and rc is written as RC. A
      // bare @beta stands for *.
      if (name != "stable") flag = name == "rc" ? "RC" : name;
      out.flagRank = stabilityRank(name);
      // An unknown name after @ stays in the text, for the later readers to judge.
      c = at == 0 ? "*" : c.substr(0, at);
    }
  }
  const std::string quoted = "\"" + std::string(written) + "\"";
  if (auto wild = wildcardForm(c)) {
    if (*wild) out.constraints.push_back({Op::Ge, "0.0.0.0-dev"});
    return out;
  }
  if (c.rfind("~>", 0) == 0) return makeError("Invalid operator \"~>\" in " + quoted + ". Use the ~ operator.");
  if (endsWithNoCase(c, "x-dev") || endsWithNoCase(c, "*-dev")) {
    return makeError("Branch constraints such as 2.x-dev are not supported here: " + quoted + ".");
  }
  Shape shape;
  if ((c[0] == '~' || c[0] == '^') && readShape(std::string_view(c).substr(1), shape, 32, true)) {
    // The lower bound gets -dev when no modifier was written, so pre-releases of that version
    // count as inside.
    auto low = normalize(c.substr(1) + (shape.modifier.any() ? "" : "-dev"));
    if (!low) return makeError("Could not parse version constraint " + quoted + ": " + low.error().message);
    int position = 0;
    // Tilde bounds the number before the last one given (at least the first): ~1.2 raises the
    // major, and ~1.2.3 the minor.
    if (c[0] == '~') {
      position = std::max(1, shape.given - 1);
    } else if (shape.numbers[0] != "0" || shape.given < 2) {
      position = 1;
    } else {
      position = shape.numbers[1] != "0" || shape.given < 3 ? 2 : 3;
    }
    out.constraints.push_back({Op::Ge, low.value().normalized});
    out.constraints.push_back({Op::Lt, manipulate(shape, position, true) + "-dev"});
    return out;
  }
  if (readXRange(c, shape)) {
    const std::string low = manipulate(shape, shape.given, false) + "-dev";
    // A lower bound of all zeros is left out, so 0.* has only an upper bound.
    if (low != "0.0.0.0-dev") out.constraints.push_back({Op::Ge, low});
    out.constraints.push_back({Op::Lt, manipulate(shape, shape.given, true) + "-dev"});
    return out;
  }
  const std::size_t hyphen = c.find(" - ");
  Shape to;
  if (hyphen != std::string::npos) {
    const std::string from = trimText(std::string_view(c).substr(0, hyphen));
    const std::string upper = trimText(std::string_view(c).substr(hyphen + 3));
    if (readShape(from, shape, 32, true) && readShape(upper, to, 32, true)) {
      auto low = normalize(from);
      auto high = normalize(upper);
      if (!low) return makeError("Could not parse version constraint " + quoted + ": " + low.error().message);
      if (!high) return makeError("Could not parse version constraint " + quoted + ": " + high.error().message);
      out.constraints.push_back({Op::Ge, low.value().normalized + (shape.modifier.any() ? "" : "-dev")});
      // A full upper version (three numbers or more) or one with a modifier is inclusive. A
      // partial one bounds below the next minor or major, so 1.0 - 2.1 ends before 2.(incremented
      // 1).0.0-dev.
      if (to.given >= 3 || to.modifier.any()) {
        out.constraints.push_back({Op::Le, high.value().normalized});
      } else {
        out.constraints.push_back({Op::Lt, manipulate(to, to.given >= 2 ? 2 : 1, true) + "-dev"});
      }
      return out;
    }
  }
  // Longer operators come before their prefixes; no operator at all means Eq.
  static const std::pair<const char*, Op> kOps[] = {{"<>", Op::Ne}, {"!=", Op::Ne}, {">=", Op::Ge}, {">", Op::Gt},
                                                    {"<=", Op::Le}, {"<", Op::Lt},  {"==", Op::Eq}, {"=", Op::Eq}};
  Op op = Op::Eq;
  std::string_view rest = c;
  for (const auto& [text, kind] : kOps) {
    if (rest.substr(0, std::char_traits<char>::length(text)) == text) {
      op = kind;
      rest.remove_prefix(std::char_traits<char>::length(text));
      break;
    }
  }
  auto version = normalize(rest);
  if (!version) {
    // Branch errors pass through without the wrapping message.
    if (version.error().message.rfind("Branch", 0) == 0) return version.error();
    return makeError("Could not parse version constraint " + quoted + ": " + version.error().message);
  }
  std::string normalized = version.value().normalized;
  const bool stable = version.value().rank == kStable;
  if (op != Op::Eq && !flag.empty() && stable && normalized.find('-') == std::string::npos) {
    normalized += "-" + flag;
  } else if ((op == Op::Lt || op == Op::Ge) && normalized.find('-') == std::string::npos) {
    normalized += "-dev";
  }
  // Only an item that does not start with an operator character raises the allowed stability to
  // its own rank, as with an exact 1.0.0-beta.
  if (std::string_view(c).find_first_of("<>=!") != 0) out.flagRank = std::max(out.flagRank, version.value().rank);
  out.constraints.push_back({op, normalized});
  return out;
}

bool isOperatorOnly(std::string_view word) {
  // Words made only of operator characters, such as >=, get joined to the word that follows them.
  return !word.empty() && word.find_first_not_of("<>=!~^") == std::string_view::npos;
}

// A space or comma separates constraints, except after a bare operator and around a hyphen range.
std::vector<std::string> splitConstraints(std::string_view alternative) {
  std::vector<std::string> words;
  std::size_t at = 0;
  while (at < alternative.size()) {
    while (at < alternative.size() && (alternative[at] == ' ' || alternative[at] == ',')) ++at;
    const std::size_t start = at;
    while (at < alternative.size() && alternative[at] != ' ' && alternative[at] != ',') ++at;
    // Spaces and commas are treated alike, so both separate constraints joined by AND.
    if (at > start) words.emplace_back(alternative.substr(start, at - start));
  }
  std::vector<std::string> out;
  for (std::size_t i = 0; i < words.size(); ++i) {
    std::string item = words[i];
    while (isOperatorOnly(item) && i + 1 < words.size()) item += words[++i];
    if (i + 2 < words.size() && words[i + 1] == "-") {
      item += " - " + words[i + 2];
      i += 2;
    }
    out.push_back(std::move(item));
  }
  return out;
}

std::vector<std::string_view> splitAlternatives(std::string_view text) {
  std::vector<std::string_view> out;
  std::size_t start = 0;
  while (true) {
    const std::size_t bar = text.find('|', start);
    // The views point into `text`, which must outlive them. A double bar is skipped as one
    // separator.
    out.push_back(text.substr(start, bar == std::string_view::npos ? bar : bar - start));
    if (bar == std::string_view::npos) return out;
    start = bar + 1;
    if (start < text.size() && text[start] == '|') ++start;
  }
}

}  // namespace

// Compares raw strings by their canonical parts, without normalizing them first.
int composerOrder(std::string_view a, std::string_view b) { return compareParts(canonicalParts(a), canonicalParts(b)); }

namespace {
int compareParts(const std::vector<std::string>& left, const std::vector<std::string>& right) {
  const std::size_t common = std::min(left.size(), right.size());
  for (std::size_t i = 0; i < common; ++i) {
    if (int order = comparePart(left[i], right[i])) return order;
  }
  // Only the first extra part decides. A number wins; otherwise it is ranked against a number, so
  // 1.0 is above 1.0.beta but below 1.0.pl.
  if (left.size() > common)
    return !left[common].empty() && isDigit(left[common][0]) ? 1 : comparePart(left[common], "#");
  if (right.size() > common)
    return !right[common].empty() && isDigit(right[common][0]) ? -1 : comparePart("#", right[common]);
  return 0;
}
}  // namespace

Result<std::unique_ptr<Version>> ComposerAdapter::parseVersion(std::string_view text) const {
  auto version = normalize(text);
  if (!version) return version.error();
  // The parts are read once here from the normalized text; compare and check rely on them.
  version.value().parts = canonicalParts(version.value().normalized);
  return std::unique_ptr<Version>(std::make_unique<ComposerVersion>(std::move(version.value())));
}

int ComposerAdapter::compare(const Version& a, const Version& b) const {
  return compareParts(static_cast<const ComposerVersion&>(a).parts, static_cast<const ComposerVersion&>(b).parts);
}

Result<std::unique_ptr<Range>> ComposerAdapter::parseRange(std::string_view input) const {
  const std::string text = trimText(input);
  if (text.empty()) return makeError("Enter a constraint, such as ^1.2 or ~1.2.3.");
  auto range = std::make_unique<ComposerRange>();
  range->joiner = " ";
  for (std::string_view alternative : splitAlternatives(text)) {
    const std::string trimmed = trimText(alternative);
    std::vector<Constraint> all;
    const auto items = splitConstraints(trimmed);
    if (items.empty()) return makeError("Could not parse version constraint \"" + trimmed + "\".");
    for (const std::string& item : items) {
      auto parsed = parseConstraint(item);
      if (!parsed) return parsed.error();
      // One flag raises the allowed stability for every alternative: in "^1.0@beta || ^2.0",
      // 2.1.0-beta is a Match rather than Unstable.
      range->allowed = std::max(range->allowed, parsed.value().flagRank);
      for (Constraint& c : parsed.value().constraints) all.push_back(std::move(c));
    }
    Comparators texts;
    for (Constraint& c : all) {
      texts.push_back(c.text());
      // holds cannot work until these parts are filled.
      c.parts = canonicalParts(c.version);
    }
    range->alternatives.push_back(std::move(texts));
    range->constraints.push_back(std::move(all));
  }
  range->notes.push_back(range->allowed == kStable
                             ? "Composer matches pre-releases inside the bounds. With the default minimum-stability "
                               "(stable), it installs only stable versions. Add a flag such as @beta to allow more."
                             : std::string("Composer installs versions that are ") + stabilityName(range->allowed) +
                                   " or more stable for this constraint. Less stable versions still need "
                                   "minimum-stability.");
  return std::unique_ptr<Range>(std::move(range));
}

namespace {
std::vector<std::string> leadingNumbers(std::string_view normalized) {
  std::vector<std::string> numbers;
  std::size_t at = 0;
  while (numbers.size() < 4) {
    const std::size_t start = at;
    while (at < normalized.size() && isDigit(normalized[at])) ++at;
    numbers.emplace_back(at > start ? normalized.substr(start, at - start) : "0");
    if (at >= normalized.size() || normalized[at] != '.') break;
    ++at;
  }
  while (numbers.size() < 4) numbers.emplace_back("0");
  return numbers;
}
}  // namespace

std::string composerChange(const Version& a, const Version& b, int order) {
  static const char* const kNames[] = {"major", "minor", "patch", "fourth number"};
  const auto left = leadingNumbers(a.normalized);
  const auto right = leadingNumbers(b.normalized);
  for (std::size_t i = 0; i < 4; ++i) {
    if (compareDigits(left[i], right[i]) != 0) return kNames[i];
  }
  // Equal numbers with a nonzero order mean only the stability differs, as between a beta and an
  // RC of the same release.
  return order != 0 ? "stability" : "none";
}

ReleaseHead composerHead(const Version& version) {
  const auto numbers = leadingNumbers(version.normalized);
  ReleaseHead head;
  // Only the first three numbers are kept, each passed through stripZeros; the fourth is ignored.
  for (std::size_t i = 0; i < 3; ++i) head.numbers[i] = stripZeros(numbers[i]);
  head.preRelease = static_cast<const ComposerVersion&>(version).rank != kStable;
  return head;
}

}  // namespace brambix::semver
