// The Select field's language: page positions and ranges separated by commas or
// white space ("1-3, 5, 8-"), read against the number of pages in the Pages pane.
#pragma once

#include <string_view>
#include <vector>

#include "core/lib/result.h"

namespace brambix::pdf_tools {

inline constexpr char kEmptySelection[] = "Enter page numbers, such as 1-3, 5.";

// The selected positions (1-based), ascending and each once. An item is n, a-b
// (either direction), a- (to the last page) or -b (from the first page).
Result<std::vector<int>> parseSelection(std::u16string_view text, int pageCount);

}  // namespace brambix::pdf_tools
