/*
 * Writes findings two ways. One is a JSON array with keys in a fixed order and every string quoted
 * by appendJsonQuotedUtf8. The other is a tab-separated listing.
 */
#include "core/lib/metadata/findings_json.h"

#include "core/lib/js/json_quote_utf8.h"

namespace brambix::metadata {

void appendFindingsJson(std::string& out, const std::vector<Finding>& findings) {
  // Appends to `out` without clearing it, so callers can embed the array in larger JSON.
  out += '[';
  for (std::size_t i = 0; i < findings.size(); ++i) {
    const Finding& finding = findings[i];
    if (i > 0) out += ',';
    out += "{\"kind\":";
    js::appendJsonQuotedUtf8(out, findingKindId(finding.kind));
    out += ",\"label\":";
    js::appendJsonQuotedUtf8(out, finding.label);
    out += ",\"detail\":";
    js::appendJsonQuotedUtf8(out, finding.detail);
    // The "raw" key is omitted, not written as null, when there is no raw copy.
    if (finding.raw) {
      out += ",\"raw\":";
      js::appendJsonQuotedUtf8(out, *finding.raw);
    }
    out += ",\"source\":";
    js::appendJsonQuotedUtf8(out, finding.source);
    out += finding.removable ? ",\"removable\":true}" : ",\"removable\":false}";
  }
  out += ']';
}

std::string findingsLines(const std::vector<Finding>& findings) {
  std::string out;
  for (const Finding& finding : findings) {
    out += findingKindId(finding.kind);
    // raw never appears in these lines; only the collapsed detail does.
    out += '\t' + finding.label + '\t' + finding.detail + '\t' + finding.source + '\t';
    out += finding.removable ? "removed\n" : "kept\n";
  }
  return out;
}

}  // namespace brambix::metadata
