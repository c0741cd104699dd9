/*
 * Parses PEP 440 version strings into PyVersion records, normalizes them, and orders them through
 * a byte key built once per version, so PythonAdapter::compare and sorting reduce to string
 * comparison. VersionReader walks a lowercased copy of the text with a single cursor and reads
 * epoch, release, pre, post, dev and local parts in that fixed order. readVersion then builds both
 * the normalized text and the key from the parsed fields. Specifiers such as ~=1.4.2 or ==1.4.*
 * are parsed into Specifier records and collected in a PythonRange, where every specifier must
 * match. Matching uses the part-by-part compare helpers rather than the key, because several
 * operators ignore local labels or treat same-release pre and post releases specially.
 */
#include "core/tools/semver/python.h"

#include <optional>

#include "core/tools/semver/digits.h"

namespace brambix::semver {
namespace {

// Returned by parseVersion for any text that readVersion rejects; the reader reports no finer
// reason.
constexpr char kInvalidVersion[] = "Not a valid PEP 440 version, such as 1.4.2, 2.0rc1, or 1.0.post1.";

struct PyVersion final : Version {
  // Kept as text without leading zeros, so "0" stays the default and normalization prints an epoch
  // only when it differs from it.
  std::string epoch = "0";
  std::vector<std::string> release;  // numbers without leading zeros
  int preKind = -1;                  // 0 a, 1 b, 2 rc; -1 none
  // Digits of the pre-release number; "0" when the keyword had no number, as optionalNumber
  // supplies.
  std::string preNumber;
  // Present only when the text had a post or dev part; a bare keyword yields "0", so 1.0.post and
  // 1.0.post0 read as the same version.
  std::optional<std::string> post, dev;
  std::vector<std::string> local;  // empty: none
  std::string key;                 // bytes that sort as the versions do (see orderKey)
  std::string_view orderKey() const override { return key; }
  // Dev releases count as well, so range checks report both 1.0.dev1 and 1.0a1 as Prerelease
  // unless a specifier names a pre-release.
  bool isPreRelease() const { return preKind >= 0 || dev.has_value(); }
};

// Single-pass cursor parser over one version string; read is meant for a fresh reader, since at_
// is never reset.
class VersionReader {
 public:
  // Lowercasing up front lets every keyword check below use lowercase spellings only, so 1.0RC1
  // and 1.0rc1 read alike.
  explicit VersionReader(std::string_view text) : text_(asciiLower(text)) {}

  // Fills v and returns true only when the whole text was consumed; a leftover character, such as
  // the x in 1.0x, makes it false.
  bool read(PyVersion& v) {
    if (peek('v')) ++at_;
    std::string first;
    // The first number is ambiguous until '!' is seen: in 2!1.0 it is the epoch, otherwise it is
    // the first release number.
    if (!number(first)) return false;
    if (peek('!')) {
      ++at_;
      v.epoch = first;
      if (!number(first)) return false;
    }
    v.release.push_back(first);
    // A dot counts as a release separator only when a digit follows, so in 1.0.a1 the '.' is left
    // for readPre to take as its separator.
    while (peek('.') && at_ + 1 < text_.size() && isDigit(text_[at_ + 1])) {
      ++at_;
      number(first);
      v.release.push_back(first);
    }
    // Each reader restores the cursor when its part is absent, so the next reader starts from the
    // same position; the call order fixes pre before post before dev.
    readPre(v);
    readPost(v);
    readDev(v);
    // Local segments are letter and digit runs split by '.', '-' or '_'; all-digit segments lose
    // leading zeros, so +ubuntu-01 normalizes to +ubuntu.1.
    if (peek('+')) {
      ++at_;
      while (true) {
        const std::size_t start = at_;
        while (at_ < text_.size() && (isDigit(text_[at_]) || isAsciiLetter(text_[at_]))) ++at_;
        // An empty segment, as in 1.0+ or 1.0+a..b, rejects the whole version.
        if (at_ == start) return false;
        const std::string segment = text_.substr(start, at_ - start);
        v.local.push_back(isAllDigits(segment) ? stripZeros(segment) : segment);
        if (!(peek('.') || peek('-') || peek('_'))) break;
        ++at_;
      }
    }
    return at_ == text_.size();
  }

 private:
  bool peek(char c) const { return at_ < text_.size() && text_[at_] == c; }
  bool separator() const { return peek('.') || peek('-') || peek('_'); }

  bool number(std::string& out) {
    const std::size_t start = at_;
    while (at_ < text_.size() && isDigit(text_[at_])) ++at_;
    if (at_ == start) return false;
    out = stripZeros(std::string_view(text_).substr(start, at_ - start));
    return true;
  }

  // The longest of `words` at the cursor, or -1.
  int word(std::initializer_list<const char*> words) {
    int index = 0;
    for (const char* w : words) {
      const std::string_view candidate(w);
      // at_ never exceeds the text size and substr shortens the slice at the end, so a candidate
      // that runs past the end simply fails to match.
      if (std::string_view(text_).substr(at_, candidate.size()) == candidate) {
        at_ += candidate.size();
        return index;
      }
      ++index;
    }
    return -1;
  }

  // [sep] N? after a keyword; a missing number is 0.
  std::string optionalNumber() {
    const std::size_t saved = at_;
    if (separator()) ++at_;
    std::string n;
    if (number(n)) return n;
    // Restoring to before the separator leaves a stray '-' or '.' unconsumed, so 1.0rc- fails at
    // the end of read instead of being read as 1.0rc0.
    at_ = saved;
    return "0";
  }

  void readPre(PyVersion& v) {
    const std::size_t saved = at_;
    // The separator is optional, so 1.0a1, 1.0-a1 and 1.0.a1 all read as alpha 1.
    if (separator()) ++at_;
    // Longer spellings first, so "alpha" is not read as "a" followed by "lpha".
    const int w = word({"alpha", "a", "beta", "b", "preview", "pre", "c", "rc"});
    if (w < 0) {
      at_ = saved;
      return;
    }
    // Maps each word index to a kind: alpha and a to 0, beta and b to 1, preview, pre, c and rc to
    // 2; it must stay aligned with the word list above.
    constexpr int kinds[] = {0, 0, 1, 1, 2, 2, 2, 2};
    v.preKind = kinds[w];
    v.preNumber = optionalNumber();
  }

  void readPost(PyVersion& v) {
    const std::size_t saved = at_;
    // A dash followed directly by a digit is the implicit post-release form, so 1.0-3 normalizes
    // to 1.0.post3.
    if (peek('-') && at_ + 1 < text_.size() && isDigit(text_[at_ + 1])) {
      ++at_;
      std::string n;
      number(n);
      v.post = n;
      return;
    }
    if (separator()) ++at_;
    // rev and r are alternative post spellings; word returns the first entry that matches, so
    // "rev" is listed before "r".
    if (word({"post", "rev", "r"}) < 0) {
      at_ = saved;
      return;
    }
    v.post = optionalNumber();
  }

  void readDev(PyVersion& v) {
    const std::size_t saved = at_;
    if (separator()) ++at_;
    if (word({"dev"}) < 0) {
      at_ = saved;
      return;
    }
    // A bare dev keyword yields dev "0", as in 1.0.dev normalizing to 1.0.dev0.
    v.dev = optionalNumber();
  }

  std::string text_;
  std::size_t at_ = 0;
};

// A number as its digit count then its digits, so that longer (larger) numbers sort later.
void appendNumber(std::string& key, std::string_view digits) {
  // Lengths below 255 take one byte; longer numbers write 0xFF and then the length in four
  // big-endian bytes, so the marker sorts above every short length. This relies on digits having
  // no leading zeros: 42 becomes bytes 2,'4','2' and sorts after 9's 1,'9' because its length byte
  // is larger.
  if (digits.size() < 0xFF) {
    key.push_back(static_cast<char>(digits.size()));
  } else {
    key.push_back(static_cast<char>(0xFF));
    for (int shift = 24; shift >= 0; shift -= 8) key.push_back(static_cast<char>((digits.size() >> shift) & 0xFF));
  }
  key += digits;
}

// The whole order as bytes, so that sorting compares keys instead of walking the parts:
// epoch, release without trailing zeros, phase, post (none lowest), dev (none highest), local.
std::string orderKey(const PyVersion& v) {
  std::string key;
  appendNumber(key, v.epoch);
  // Trailing zero release numbers are dropped, so 1.0 and 1.0.0 produce identical keys and compare
  // equal.
  std::size_t length = v.release.size();
  while (length > 0 && v.release[length - 1] == "0") --length;
  for (std::size_t i = 0; i < length; ++i) {
    // Each release number is tagged 2 and the list is closed with 1, so 1 (closing 1) sorts before
    // 1.1 (continuing 2).
    key.push_back('\x02');
    appendNumber(key, v.release[i]);
  }
  key.push_back('\x01');
  // Phase byte: dev-only releases get 0, alpha 1, beta 2, rc 3 and everything else 5, matching
  // comparePhase; e.g. 1.0.dev1 < 1.0a1 < 1.0rc2 < 1.0.
  if (v.preKind >= 0) {
    key.push_back(static_cast<char>(1 + v.preKind));
    appendNumber(key, v.preNumber);
  } else {
    key.push_back(!v.post && v.dev ? '\x00' : '\x05');
  }
  // An absent post writes 0, below any present 1 plus number, so 1.0 < 1.0.post0.
  if (v.post) {
    key.push_back('\x01');
    appendNumber(key, *v.post);
  } else {
    key.push_back('\x00');
  }
  // An absent dev writes 2, above any present 1 plus number, so 1.0.post1.dev3 < 1.0.post1.
  if (v.dev) {
    key.push_back('\x01');
    appendNumber(key, *v.dev);
  } else {
    key.push_back('\x02');
  }
  // No local label writes 0 and ends the key, so 1.0 sorts before 1.0 with any label.
  if (v.local.empty()) {
    key.push_back('\x00');
    return key;
  }
  key.push_back('\x01');
  // Numeric segments are tagged 3 and text segments 2 with a 0 terminator, so numbers outrank text
  // and "a" sorts before "ab"; the closing 1 makes a shorter label sort first, as compareLocal
  // does.
  for (const std::string& segment : v.local) {
    if (isAllDigits(segment)) {
      key.push_back('\x03');
      appendNumber(key, segment);
    } else {
      key.push_back('\x02');
      key += segment;
      key.push_back('\x00');
    }
  }
  key.push_back('\x01');
  return key;
}

// Trims, parses, then fills normalized and key; e.g. " V1.0-ALPHA2 " is lowercased, its v skipped,
// and normalized to 1.0a2.
std::optional<PyVersion> readVersion(std::string_view input) {
  PyVersion v;
  if (!VersionReader(trimText(input)).read(v)) return std::nullopt;
  std::string& out = v.normalized;
  if (v.epoch != "0") out += v.epoch + "!";
  for (std::size_t i = 0; i < v.release.size(); ++i) out += (i ? "." : "") + v.release[i];
  if (v.preKind >= 0) out += std::string(v.preKind == 0 ? "a" : v.preKind == 1 ? "b" : "rc") + v.preNumber;
  if (v.post) out += ".post" + *v.post;
  if (v.dev) out += ".dev" + *v.dev;
  // Local segments are joined with dots whatever separator was written.
  for (std::size_t i = 0; i < v.local.size(); ++i) out += (i ? "." : "+") + v.local[i];
  // The key is built last, from the parsed fields that the normalized text also came from.
  v.key = orderKey(v);
  return v;
}

// Pads the shorter release with zeros, so 1.4 equals 1.4.0, as in the key.
int compareRelease(const std::vector<std::string>& a, const std::vector<std::string>& b) {
  for (std::size_t i = 0; i < a.size() || i < b.size(); ++i) {
    const int order =
        compareDigits(i < a.size() ? std::string_view(a[i]) : "0", i < b.size() ? std::string_view(b[i]) : "0");
    if (order != 0) return order;
  }
  return 0;
}

// The phase key: a bare dev release before all pre-releases, which come before the rest.
int comparePhase(const PyVersion& a, const PyVersion& b) {
  // Ranks: 0 dev-only, 1 pre-release, 2 final or post; a post release that also has dev, like
  // 1.0.post1.dev1, keeps rank 2.
  auto rank = [](const PyVersion& v) { return v.preKind >= 0 ? 1 : (!v.post && v.dev ? 0 : 2); };
  if (int order = threeWay(rank(a), rank(b))) return order;
  // Only pre-releases compare further, by kind and then by number.
  if (rank(a) != 1) return 0;
  if (int order = threeWay(a.preKind, b.preKind)) return order;
  return compareDigits(a.preNumber, b.preNumber);
}

int compareOptional(const std::optional<std::string>& a, const std::optional<std::string>& b, bool noneHighest) {
  // When exactly one side is absent, noneHighest decides it: true for dev (no dev sorts later),
  // false for post (no post sorts earlier).
  if (!a || !b) return a.has_value() == b.has_value() ? 0 : ((!a) == noneHighest ? 1 : -1);
  return compareDigits(*a, *b);
}

int compareLocal(const std::vector<std::string>& a, const std::vector<std::string>& b) {
  for (std::size_t i = 0; i < a.size() && i < b.size(); ++i) {
    const bool aNumber = isAllDigits(a[i]);
    const bool bNumber = isAllDigits(b[i]);
    // Two numbers compare numerically, a number outranks text, two text segments compare as
    // strings; when one list is a prefix of the other, the longer is greater.
    int order = aNumber && bNumber   ? compareDigits(a[i], b[i])
                : aNumber != bNumber ? (aNumber ? 1 : -1)
                                     : threeWay(a[i], b[i]);
    if (order != 0) return order;
  }
  return threeWay(a.size(), b.size());
}

// Ignores local labels, which ==, <=, >= and ~= rely on.
int comparePublic(const PyVersion& a, const PyVersion& b) {
  if (int order = compareDigits(a.epoch, b.epoch)) return order;
  if (int order = compareRelease(a.release, b.release)) return order;
  if (int order = comparePhase(a, b)) return order;
  if (int order = compareOptional(a.post, b.post, false)) return order;
  return compareOptional(a.dev, b.dev, true);
}

int compareVersions(const PyVersion& a, const PyVersion& b) {
  if (int order = comparePublic(a, b)) return order;
  return compareLocal(a.local, b.local);
}

// Same epoch and same zero-padded release, ignoring pre, post, dev and local parts.
bool sameBase(const PyVersion& a, const PyVersion& b) {
  return compareDigits(a.epoch, b.epoch) == 0 && compareRelease(a.release, b.release) == 0;
}

enum class Op { Compatible, Arbitrary, Equal, NotEqual, LessEq, GreaterEq, Less, Greater };

struct Specifier {
  Op op;
  std::string text;  // operator and version as written
  // Set by readSpecifier for every operator except === and the .* prefix form.
  std::optional<PyVersion> version;
  std::string epoch = "0";
  // Filled by releaseOnly for .* specifiers and copied from the version for the head that ~=
  // builds.
  std::vector<std::string> prefix;  // for ==/!= ending in .*
  bool isPrefix = false;
  std::string raw;     // the === text
  std::string opText;  // the operator as written
};

// Compares only as many release numbers as the prefix holds, padding the candidate with zeros:
// ==1.4.* accepts 1.4 and 1.4.9rc1 but not 1.5 or plain 1.
bool prefixMatches(const Specifier& s, const PyVersion& v) {
  if (compareDigits(v.epoch, s.epoch) != 0) return false;
  for (std::size_t i = 0; i < s.prefix.size(); ++i) {
    if (compareDigits(i < v.release.size() ? std::string_view(v.release[i]) : "0", s.prefix[i]) != 0) return false;
  }
  return true;
}

bool matches(const Specifier& s, const PyVersion& v) {
  switch (s.op) {
    // === compares text case-insensitively against the candidate's normalized form, not by version
    // order.
    case Op::Arbitrary: return asciiLower(v.normalized) == asciiLower(s.raw);
    case Op::Equal:
    case Op::NotEqual: {
      // A specifier without a local label ignores the candidate's, so ==1.0 accepts 1.0+ubuntu1,
      // while ==1.0+ubuntu1 needs the label to match.
      bool equal = s.isPrefix                 ? prefixMatches(s, v)
                   : s.version->local.empty() ? comparePublic(v, *s.version) == 0
                                              : compareVersions(v, *s.version) == 0;
      return (s.op == Op::Equal) == equal;
    }
    // <= and >= compare public parts only, so local labels on either side play no role.
    case Op::LessEq: return comparePublic(v, *s.version) <= 0;
    case Op::GreaterEq: return comparePublic(v, *s.version) >= 0;
    case Op::Less:
      if (compareVersions(v, *s.version) >= 0) return false;
      // Rejects a pre-release of the specifier's own release unless the specifier is one: <2.0
      // excludes 2.0rc1 and 2.0.dev1, while <2.0rc2 accepts 2.0rc1.
      return !(!s.version->isPreRelease() && v.isPreRelease() && sameBase(v, *s.version));
    case Op::Greater:
      if (compareVersions(v, *s.version) <= 0) return false;
      // >1.0 rejects 1.0.post1 unless the specifier itself names a post release.
      if (!s.version->post && v.post && sameBase(v, *s.version)) return false;
      // It also rejects a local variant of the same release, such as 1.0+x, while 1.0.1+x still
      // passes.
      return !(!v.local.empty() && sameBase(v, *s.version));
    case Op::Compatible: {
      // ~=1.4.2 means >=1.4.2 and ==1.4.*; the head reuses prefixMatches with the last release
      // number dropped, and readSpecifier requires two or more numbers, so the prefix keeps at
      // least one.
      if (comparePublic(v, *s.version) < 0) return false;
      Specifier head{Op::Equal, {}, {}, s.version->epoch, s.version->release, true, {}};
      head.prefix.pop_back();
      return prefixMatches(head, v);
    }
  }
  return false;
}

struct PythonRange final : Range {
  std::vector<Specifier> specifiers;
  bool namesPreRelease = false;

  // Every specifier must match, else Miss; a matching pre-release or dev release reports
  // Prerelease unless some specifier named a pre-release.
  Status check(const Version& version) const override {
    // The cast assumes the version came from this adapter's parseVersion.
    const auto& v = static_cast<const PyVersion&>(version);
    for (const Specifier& s : specifiers) {
      if (!matches(s, v)) return Status::Miss;
    }
    return v.isPreRelease() && !namesPreRelease ? Status::Prerelease : Status::Match;
  }
};

// Accepts an optional v, an optional digit epoch ending in '!', then dot-separated digit runs
// stored without leading zeros; any pre, post or local part fails, so ==1.4rc1.* is rejected.
bool releaseOnly(std::string_view text, std::string& epoch, std::vector<std::string>& release) {
  std::string lower = asciiLower(text);
  std::string_view rest(lower);
  if (!rest.empty() && rest[0] == 'v') rest.remove_prefix(1);
  const std::size_t bang = rest.find('!');
  if (bang != std::string_view::npos) {
    if (!isAllDigits(rest.substr(0, bang))) return false;
    epoch = stripZeros(rest.substr(0, bang));
    rest.remove_prefix(bang + 1);
  }
  while (true) {
    const std::size_t dot = rest.find('.');
    const std::string_view part = rest.substr(0, dot);
    if (!isAllDigits(part)) return false;
    release.push_back(stripZeros(part));
    if (dot == std::string_view::npos) return true;
    rest.remove_prefix(dot + 1);
  }
}

std::optional<std::string> readSpecifier(std::string_view written, Specifier& s, PythonRange& range) {
  const std::string spec(written);
  // Where one operator is a prefix of another, the longer comes first, so === is not read as ==
  // with "=1.0" left over and <= is not read as <.
  static const std::pair<const char*, Op> kOps[] = {
      {"~=", Op::Compatible}, {"===", Op::Arbitrary}, {"==", Op::Equal}, {"!=", Op::NotEqual},
      {"<=", Op::LessEq},     {">=", Op::GreaterEq},  {"<", Op::Less},   {">", Op::Greater}};
  std::string op;
  for (const auto& [text, kind] : kOps) {
    if (spec.compare(0, std::char_traits<char>::length(text), text) == 0) {
      op = text;
      s.op = kind;
      break;
    }
  }
  if (op.empty()) {
    // spec is non-empty here because parseRange skips empty pieces.
    if (spec[0] == '^' || spec[0] == '~') {
      return "\"" + spec + "\": PEP 440 has no ^ or ~ operator. Use ~=, as in ~=1.4.2.";
    }
    return "\"" + spec + "\" needs an operator, such as ==" + spec + " or >=" + spec + ".";
  }
  // Space between operator and version is allowed: ">= 1.4" yields version "1.4".
  const std::string version = trimText(std::string_view(spec).substr(op.size()));
  s.text = op + version;
  s.opText = op;
  if (s.op == Op::Arbitrary) {
    // === takes any token without spaces, tabs, semicolons or closing parentheses; it need not
    // parse, but if it parses as a pre-release it still lets pre-releases match.
    if (version.empty() || version.find_first_of(" \t;)") != std::string::npos) {
      return "\"" + spec + "\" is not a valid === specifier.";
    }
    s.raw = version;
    if (auto parsed = readVersion(version)) range.namesPreRelease = range.namesPreRelease || parsed->isPreRelease();
    return std::nullopt;
  }
  // A trailing .* selects the prefix form; releaseOnly runs before the operator check, so a bad
  // version is reported ahead of a wrong operator.
  const bool star = version.size() >= 2 && version.compare(version.size() - 2, 2, ".*") == 0;
  if (star) {
    if (!releaseOnly(std::string_view(version).substr(0, version.size() - 2), s.epoch, s.prefix)) {
      return "\"" + version + "\" in \"" + spec +
             "\" is not a valid PEP 440 version. The .* must follow the release numbers, as in ==1.4.*.";
    }
    if (s.op != Op::Equal && s.op != Op::NotEqual) return "\"" + spec + "\": only == and != can end with .*.";
    s.isPrefix = true;
    return std::nullopt;
  }
  s.version = readVersion(version);
  if (!s.version) return "\"" + version + "\" in \"" + spec + "\" is not a valid PEP 440 version.";
  if (!s.version->local.empty() && s.op != Op::Equal && s.op != Op::NotEqual) {
    return "\"" + spec + "\": only == and != accept a local version (+...).";
  }
  if (s.op == Op::Compatible && s.version->release.size() < 2) {
    return "\"" + spec + "\": ~= needs at least two release numbers, as in ~=1.4.";
  }
  // Naming a pre-release in !=, < or > does not admit pre-releases: >=2.0b1 sets namesPreRelease,
  // <2.0b1 does not.
  if (s.op != Op::NotEqual && s.op != Op::Less && s.op != Op::Greater && s.version->isPreRelease()) {
    range.namesPreRelease = true;
  }
  return std::nullopt;
}

Comparators normalizedOf(const Specifier& s) {
  // === and .* forms keep their written text, minus any space after the operator.
  if (s.op == Op::Arbitrary || s.isPrefix) return {s.text};
  const std::string& v = s.version->normalized;
  if (s.op == Op::Compatible) {
    std::string prefix = s.version->epoch != "0" ? s.version->epoch + "!" : "";
    for (std::size_t i = 0; i + 1 < s.version->release.size(); ++i) prefix += (i ? "." : "") + s.version->release[i];
    return {">=" + v, "==" + prefix + ".*"};
  }
  return {s.opText + v};
}

}  // namespace

Result<std::unique_ptr<Version>> PythonAdapter::parseVersion(std::string_view text) const {
  auto v = readVersion(text);
  if (!v) return makeError(kInvalidVersion);
  return std::unique_ptr<Version>(std::make_unique<PyVersion>(std::move(*v)));
}

// Compares the precomputed keys bytewise (std::string compares chars as unsigned) and clamps the
// result to -1, 0 or 1.
int PythonAdapter::compare(const Version& a, const Version& b) const {
  const int order = static_cast<const PyVersion&>(a).key.compare(static_cast<const PyVersion&>(b).key);
  return order < 0 ? -1 : (order > 0 ? 1 : 0);
}

Result<std::unique_ptr<Range>> PythonAdapter::parseRange(std::string_view input) const {
  const std::string text = trimText(input);
  if (text.empty()) return makeError("Enter specifiers, such as >=1.4, <2 or ~=1.4.2.");
  // || is rejected up front so the message explains the comma syntax instead of a failed operator.
  if (text.find("||") != std::string::npos) {
    return makeError("PEP 440 has no OR (||). Separate specifiers with commas. All of them must match.");
  }
  auto range = std::make_unique<PythonRange>();
  range->joiner = ", ";
  Comparators normalized;
  std::size_t start = 0;
  // The <= bound lets the piece after the final comma be read; empty pieces, as in ">=1.0,,<2" or
  // a trailing comma, are skipped.
  while (start <= text.size()) {
    std::size_t comma = text.find(',', start);
    if (comma == std::string::npos) comma = text.size();
    const std::string spec = trimText(std::string_view(text).substr(start, comma - start));
    start = comma + 1;
    if (spec.empty()) continue;
    Specifier s{};
    // The first bad specifier aborts the whole range with its message.
    if (auto problem = readSpecifier(spec, s, *range)) return makeError(*problem);
    for (std::string& piece : normalizedOf(s)) normalized.push_back(std::move(piece));
    range->specifiers.push_back(std::move(s));
  }
  // All comparators go into one alternative, since specifiers separated by commas must all match.
  range->alternatives.push_back(std::move(normalized));
  range->notes.emplace_back(range->namesPreRelease
                                ? "A specifier names a pre-release, so pre-releases and dev releases can match."
                                : "Pre-releases and dev releases match only with pip --pre, or when a specifier names "
                                  "one, as in >=2.0b1.");
  return std::unique_ptr<Range>(std::move(range));
}

std::string pythonChange(const Version& left, const Version& right, int order) {
  const auto& a = static_cast<const PyVersion&>(left);
  const auto& b = static_cast<const PyVersion&>(right);
  if (compareDigits(a.epoch, b.epoch) != 0) return "epoch";
  for (std::size_t i = 0; i < a.release.size() || i < b.release.size(); ++i) {
    if (compareDigits(i < a.release.size() ? std::string_view(a.release[i]) : "0",
                      i < b.release.size() ? std::string_view(b.release[i]) : "0") != 0) {
      static const char* const kNames[] = {"major", "minor", "micro"};
      return i < 3 ? kNames[i] : "segment " + std::to_string(i + 1);
    }
  }
  // Only versions equal in epoch and release reach here; the caller's order of 0 then yields
  // "none", as for 1.0 and 1.0.0.
  if (order == 0) return "none";
  if (a.preKind != b.preKind || (a.preKind >= 0 && compareDigits(a.preNumber, b.preNumber) != 0)) return "pre-release";
  if (compareOptional(a.post, b.post, false) != 0) return "post-release";
  if (compareOptional(a.dev, b.dev, true) != 0) return "dev release";
  // Reached when only the local labels differ.
  return "local";
}

ReleaseHead pythonHead(const Version& version) {
  const auto& v = static_cast<const PyVersion&>(version);
  ReleaseHead head;
  // Pads to three release numbers with "0", so 2 becomes 2, 0, 0; numbers past the third are
  // dropped.
  for (std::size_t i = 0; i < 3; ++i) head.numbers[i] = i < v.release.size() ? v.release[i] : "0";
  head.preRelease = v.isPreRelease();
  if (v.epoch != "0") head.epochPrefix = v.epoch + "!";
  return head;
}

}  // namespace brambix::semver
