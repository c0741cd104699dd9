// Names of AI image and video generators, and the labels AI tools write into
// metadata. Matching behaves as the interface's regular expressions do without
// the u flag: word boundaries between ASCII letters, digits and "_" and the rest,
// case folded for ASCII letters only.
#pragma once

#include <optional>
#include <string_view>

namespace brambix::metadata {

// The display name of the first table entry that `utf8` matches, or nothing.
std::optional<std::string_view> aiName(std::string_view utf8);

}  // namespace brambix::metadata
