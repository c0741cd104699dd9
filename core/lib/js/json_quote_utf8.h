// JSON string quoting for UTF-8 text, with the same escapes JSON.stringify
// writes: \b \t \n \f \r \" \\, \u00xx (lower-case) for the other control
// characters, \udxxx for lone surrogates, every other character as raw UTF-8.
// The text may hold a lone surrogate as its own three-byte sequence (the way the
// core keeps JavaScript strings); a high and a low surrogate written that way
// one after the other form a pair and come out as one four-byte character.
#pragma once

#include <string>
#include <string_view>

namespace brambix::js {

void appendJsonQuotedUtf8(std::string& out, std::string_view utf8);
std::string quoteJsonStringUtf8(std::string_view utf8);

}  // namespace brambix::js
