/*
 * Builds the notices shown after a comparison: each side's reader notice, prefixed with the side
 * it came from, then one sentence counting the arrays of objects that fell back to index order.
 */
#include "core/tools/json-diff/read_sides.h"

#include "core/tools/json-diff/comparison_key.h"

namespace brambix::json_diff {

std::string fallbackNotice(std::uint32_t arrays, const std::string& matchKey) {
  // A key that collapses to nothing is shown as "id"; for example, " " prints "id".
  const std::string key = collapseWhitespace(matchKey).empty() ? "id" : matchKey;
  const std::string count = arrays == 1 ? "1 array" : std::to_string(arrays) + " arrays";
  return count + " of objects compared by index. Each item must have a unique \"" + key + "\" value.";
}

std::vector<std::string> notices(const std::string& originalNotice, const std::string& modifiedNotice,
                                 const DiffResult& result, const DiffOptions& options) {
  std::vector<std::string> out;
  if (!originalNotice.empty()) out.push_back("Original: " + originalNotice);
  if (!modifiedNotice.empty()) out.push_back("Modified: " + modifiedNotice);
  if (result.keyFallbacks > 0) out.push_back(fallbackNotice(result.keyFallbacks, options.matchKey));
  return out;
}

}  // namespace brambix::json_diff
