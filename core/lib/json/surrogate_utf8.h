// Conversions between UTF-16 code units and the core's UTF-8, in which a lone
// surrogate is kept as its own three-byte sequence instead of being replaced, so
// that any JavaScript string survives the trip both ways.
#pragma once

#include <string>
#include <string_view>

namespace brambix::json {

std::string utf16ToSurrogateUtf8(std::u16string_view units);

// Bytes that are not UTF-8 become U+FFFD, one for each byte.
std::u16string surrogateUtf8ToUtf16(std::string_view utf8);

}  // namespace brambix::json
