// Sorting a version list by an ecosystem's order, equal versions kept in input order.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "core/lib/result.h"
#include "core/tools/semver/adapter.h"

namespace brambix::semver {

// The versions ascending, as given; the first unreadable one fails with "<input>: <message>".
Result<std::vector<std::string>> sortVersions(Ecosystem ecosystem, std::string_view versionsText);

}  // namespace brambix::semver
