// Cargo's rules: strict SemVer versions and comma-separated requirements.
#pragma once

#include "core/tools/semver/adapter.h"

namespace brambix::semver {

inline constexpr int kCargoMaxComparators = 32;

class CargoAdapter final : public Adapter {
 public:
  Result<std::unique_ptr<Version>> parseVersion(std::string_view text) const override;
  int compare(const Version& a, const Version& b) const override;
  Result<std::unique_ptr<Range>> parseRange(std::string_view text) const override;
};

}  // namespace brambix::semver
