// Lower-casing as String.prototype.toLowerCase does, from tables generated from
// the engine (lower_case.generate.mjs): one code point on its own, or a whole
// text with the context rule for a capital sigma that ends a word.
#pragma once

#include <string>
#include <string_view>

namespace brambix::js {

struct LowerCase {
  char32_t from;
  char32_t to;
  char32_t second;  // a second code point (U+0130 becomes "i" and U+0307), else 0
};

// A code point on its own: a final capital sigma lower-cases to the ordinary small sigma here.
LowerCase lowerCase(char32_t codePoint);

// Unicode's Cased and Case_Ignorable properties, which decide where a word ends.
bool isCased(char32_t codePoint);
bool isCaseIgnorable(char32_t codePoint);

// UTF-8 text lower-cased; a capital sigma with a cased letter before it and none
// after it (case-ignorable characters skipped) becomes the final small sigma.
// Bytes that are not UTF-8 are copied as they are.
void appendLowerCase(std::string_view utf8, std::string& out);

}  // namespace brambix::js
