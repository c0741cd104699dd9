// PEP 440 versions and specifiers, as Python's packaging library reads them.
#pragma once

#include "core/tools/semver/adapter.h"

namespace brambix::semver {

class PythonAdapter final : public Adapter {
 public:
  Result<std::unique_ptr<Version>> parseVersion(std::string_view text) const override;
  int compare(const Version& a, const Version& b) const override;
  Result<std::unique_ptr<Range>> parseRange(std::string_view text) const override;
};

// The first part that differs ("epoch", "major", ..., "local"), or "none".
std::string pythonChange(const Version& a, const Version& b, int order);
ReleaseHead pythonHead(const Version& version);

}  // namespace brambix::semver
