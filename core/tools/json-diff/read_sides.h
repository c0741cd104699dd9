// Reading both sides of a comparison with the lenient reader, and the notices a
// comparison gives: the reader's repairs and the arrays compared by index.
#pragma once

#include <string>
#include <vector>

#include "core/lib/json/reader.h"
#include "core/tools/json-diff/json_diff.h"

namespace brambix::json_diff {

// `<count> of objects compared by index. Each item must have a unique "<key>" value.`
std::string fallbackNotice(std::uint32_t arrays, const std::string& matchKey);

// The notices to show, in order: "Original: …", "Modified: …", then the fallback notice.
std::vector<std::string> notices(const std::string& originalNotice, const std::string& modifiedNotice,
                                 const DiffResult& result, const DiffOptions& options);

}  // namespace brambix::json_diff
