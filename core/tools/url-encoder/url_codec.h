// The URL Encoder's encode and decode over the engine's URI functions
// (core/lib/js/uri.h), with "Spaces as +" and the tool's messages.
#pragma once

#include <string>
#include <string_view>

#include "core/lib/js/uri.h"
#include "core/lib/result.h"

namespace brambix::url_encoder {

inline constexpr char kUnpairedSurrogate[] = "Could not encode the text. It contains an unpaired surrogate character.";
inline constexpr char kInvalidPercent[] = "Invalid percent-encoding. Each % must be followed by two hex digits.";

// `plus` (component scope only): spaces are written as "+" and "+" is read as a space, as HTML forms do.
Result<std::u16string> encodeUrlText(std::u16string_view text, js::UriScope scope, bool plus);
Result<std::u16string> decodeUrlText(std::u16string_view text, js::UriScope scope, bool plus);

}  // namespace brambix::url_encoder
