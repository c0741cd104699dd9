// Composer's rules: version normalisation, stabilities, PHP-style order and constraints.
#pragma once

#include "core/tools/semver/adapter.h"

namespace brambix::semver {

class ComposerAdapter final : public Adapter {
 public:
  Result<std::unique_ptr<Version>> parseVersion(std::string_view text) const override;
  int compare(const Version& a, const Version& b) const override;
  Result<std::unique_ptr<Range>> parseRange(std::string_view text) const override;
};

// PHP version_compare order of two normalized texts.
int composerOrder(std::string_view a, std::string_view b);

// The first of "major", "minor", "patch", "fourth number" that differs, "stability", or "none".
std::string composerChange(const Version& a, const Version& b, int order);
ReleaseHead composerHead(const Version& version);

}  // namespace brambix::semver
