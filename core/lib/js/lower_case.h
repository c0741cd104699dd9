// Lower-casing one code point as String.prototype.toLowerCase does, from a
// table generated from the engine. The context rule for a final capital sigma
// is not applied: it lower-cases to the ordinary small sigma here.
#pragma once

namespace brambix::js {

struct LowerCase {
  char32_t from;
  char32_t to;
  char32_t second;  // a second code point (U+0130 becomes "i" and U+0307), else 0
};

LowerCase lowerCase(char32_t codePoint);

}  // namespace brambix::js
