// Letters and digits beyond ASCII, for unquoted names ({naïve: 1}, {ключ: 2}):
// the engine's \p{L} and \p{Nd} classes as a table of code-point ranges.
#pragma once

namespace brambix::json {

bool isNonAsciiLetter(char32_t codePoint);
bool isNonAsciiDigit(char32_t codePoint);

}  // namespace brambix::json
