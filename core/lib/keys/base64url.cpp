/*
 * Wraps the shared Base64 codec. Decoding drops leading whitespace and returns no bytes for blank
 * text before the codec is called.
 */
#include "core/lib/keys/base64url.h"

#include "core/lib/codec/base64.h"

namespace brambix::keys {

Result<Bytes> decodeBase64Url(std::string_view text) {
  const auto first = text.find_first_not_of(" \t\r\n");
  if (first == std::string_view::npos) return Bytes{};
  return codec::decodeBase64(text.substr(first));
}

std::string encodeBase64Url(ByteView bytes) { return codec::encodeBase64(bytes, true); }

}  // namespace brambix::keys
