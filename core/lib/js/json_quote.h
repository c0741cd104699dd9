// String quoting exactly as JSON.stringify writes it: the two-character escapes
// for \b \t \n \f \r " and \, \u00xx for the other control characters, and
// \udxxx for lone surrogates (lower-case hex); everything else passes through.
#pragma once

#include <string>
#include <string_view>

namespace brambix::js {

void appendJsonQuoted(std::u16string& out, std::u16string_view text);
std::u16string quoteJsonString(std::u16string_view text);

}  // namespace brambix::js
