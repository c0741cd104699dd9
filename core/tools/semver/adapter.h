// One interface for every ecosystem's rules: the calculator's range check,
// sentences, comparison and summary work on these answers only.
#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "core/lib/result.h"

namespace brambix::semver {

enum class Ecosystem { Npm, Cargo, Composer, Python };

enum class Status { Match, Miss, Prerelease, Unstable };

// A parsed version; each adapter keeps its own parts in a subclass.
struct Version {
  virtual ~Version() = default;
  // Bytes that sort as the versions do, for adapters that have them (empty otherwise).
  virtual std::string_view orderKey() const { return {}; }
  std::string normalized;
};

using Comparators = std::vector<std::string>;

struct Range {
  virtual ~Range() = default;
  virtual Status check(const Version& version) const = 0;
  std::vector<Comparators> alternatives;
  std::string joiner;
  std::vector<std::string> notes;
};

class Adapter {
 public:
  virtual ~Adapter() = default;
  virtual Result<std::unique_ptr<Version>> parseVersion(std::string_view text) const = 0;
  virtual int compare(const Version& a, const Version& b) const = 0;
  virtual Result<std::unique_ptr<Range>> parseRange(std::string_view text) const = 0;
};

}  // namespace brambix::semver

namespace brambix::semver {

// The first three release numbers and whether the version is a pre-release,
// from which the next major, minor and patch versions are worked out.
struct ReleaseHead {
  std::string numbers[3];
  bool preRelease = false;
  std::string epochPrefix;  // "E!" for a Python version with a non-zero epoch
};

}  // namespace brambix::semver
