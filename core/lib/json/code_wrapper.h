// Code that may stand before a data literal pasted from a source file:
// "export default ", "module.exports = ", or "const name = " and its relatives.
#pragma once

#include <cstddef>
#include <string_view>

namespace brambix::json {

// The byte length of such code at `at` (with the spaces after it), or 0. Matches
// ^(?:export\s+default\s+|module\.exports\s*=\s*|(?:(?:const|let|var)\s+)?[A-Za-z_$][\w$.]*\s*=(?![=>])\s*)
// where \s is the JavaScript whitespace set.
std::size_t codeWrapperLength(std::string_view text, std::size_t at);

// The byte length of one JavaScript whitespace character (\s) at `at`, or 0.
std::size_t jsSpaceLength(std::string_view text, std::size_t at);

}  // namespace brambix::json
