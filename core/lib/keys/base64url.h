// Base64url as keys and tokens use it, over the shared Base64 codec.
#pragma once

#include <string>
#include <string_view>

#include "core/lib/keys/der.h"

namespace brambix::keys {

// Either alphabet, padding optional, surrounding whitespace ignored; an empty
// text is no bytes (an empty signature or key member), not an error.
Result<Bytes> decodeBase64Url(std::string_view text);

// The URL alphabet without padding.
std::string encodeBase64Url(ByteView bytes);

}  // namespace brambix::keys
