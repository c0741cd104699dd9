// The chmod Calculator reads its fields as code points, so that a message quotes
// the character the user typed whole, and writes its messages in UTF-8.
#pragma once

#include <string>
#include <string_view>

namespace brambix::chmod {

// UTF-16 to code points; a lone surrogate stays as its own value.
std::u32string codePoints(std::u16string_view text);
// JavaScript's trim.
std::u32string_view trimmed(std::u32string_view text);
std::string utf8Of(std::u32string_view text);
// The text in straight double quotation marks: "x".
std::string quoted(std::u32string_view text);
std::string quoted(char32_t c);

}  // namespace brambix::chmod
