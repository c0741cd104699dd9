// The query paths of a value, for the query field's completions.
#pragma once

#include <cstddef>
#include <functional>
#include <limits>
#include <string>
#include <string_view>
#include <vector>

#include "core/lib/json/value.h"

namespace brambix::json {

// Depth first, each node before its children, the root itself not listed:
// "[0]" for an array item, ".key" (no dot at the root) for a key that holds no
// ".", "[", "]", quote or whitespace, else "['key']" with \ and ' escaped by a
// backslash. Stops after `limit` paths.
std::vector<std::string> listPaths(const Document& document, ValueId value,
                                   std::size_t limit = std::numeric_limits<std::size_t>::max());

// The same paths one at a time, for output too large to hold (a path can be as
// long as the nesting is deep); stops when `visit` returns false.
void visitPaths(const Document& document, ValueId value, const std::function<bool(std::string_view)>& visit);

// How a key continues a path ("" is the path so far at the root).
void appendKeySegment(std::string& path, std::string_view key);

}  // namespace brambix::json
