// Findings as JSON text, for the interface and for `--json` on the command line
// alike: [{"kind","label","detail","raw"?,"source","removable"}, ...].
#pragma once

#include <string>
#include <vector>

#include "core/lib/metadata/finding.h"

namespace brambix::metadata {

void appendFindingsJson(std::string& out, const std::vector<Finding>& findings);

// The findings as tab-separated lines: kind, label, detail, source, "removed" or "kept".
std::string findingsLines(const std::vector<Finding>& findings);

}  // namespace brambix::metadata
