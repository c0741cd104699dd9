// The byte codecs as the interface calls them. Bytes cross as bytes; encoded text
// comes back as ASCII bytes (one byte a character, decoded in JavaScript), which
// is half the memory of UTF-16 for outputs of many megabytes. Every name starts
// with the tool's, Base32 and hex included, so no other tool's binding can clash.
//
//   base64Encode(bytes, length, urlSafe)            -> ASCII bytes
//   base64Decode(utf8, length)                      -> bytes, or "Please enter Base64 to decode." /
//                                                      "Invalid Base64 format"
//   base64Base32Encode(bytes, length, hex, padding) -> ASCII bytes
//   base64Base32Decode(text, length, hex)           UTF-16 text (so the message can quote the
//                                                      character as typed) -> bytes, or the message
//   base64HexEncode(bytes, length)                  -> lower-case hex digits as ASCII bytes
#include <cstdint>
#include <string>

#include <emscripten/bind.h>

#include "core/lib/codec/base32.h"
#include "core/lib/codec/base64.h"
#include "core/lib/codec/hex.h"
#include "core/wasm/boundary.h"

namespace brambix::wasm {
namespace {

codec::Base32Alphabet base32Alphabet(std::uint32_t hex) {
  return hex ? codec::Base32Alphabet::Hex : codec::Base32Alphabet::Standard;
}

Pointer bytesOf(std::vector<std::uint8_t>&& bytes) {
  return bytesResult(std::string(reinterpret_cast<const char*>(bytes.data()), bytes.size()));
}

Pointer base64Encode(Pointer bytes, std::uint32_t length, std::uint32_t urlSafe) {
  return bytesResult(codec::encodeBase64(bytesArgument(bytes, length), urlSafe != 0));
}

// Decoded straight into the block that is handed over, so a large result is not copied.
Pointer base64Decode(Pointer utf8, std::uint32_t length) {
  codec::Base64Decoder decoder;
  std::string bytes(codec::Base64Decoder::maxDecodedLength(length), '\0');
  auto* out = reinterpret_cast<std::uint8_t*>(bytes.data());
  auto body = decoder.feed(std::string_view(reinterpret_cast<const char*>(utf8), length), out);
  if (!body) return errorResult(body.error());
  auto tail = decoder.finish(out + body.value());
  if (!tail) return errorResult(tail.error());
  bytes.resize(body.value() + tail.value());
  return bytesResult(std::move(bytes));
}

Pointer base64Base32Encode(Pointer bytes, std::uint32_t length, std::uint32_t hex, std::uint32_t padding) {
  return bytesResult(codec::encodeBase32(bytesArgument(bytes, length), base32Alphabet(hex), padding != 0));
}

Pointer base64Base32Decode(Pointer text, std::uint32_t length, std::uint32_t hex) {
  auto decoded = codec::decodeBase32(textArgument(text, length), base32Alphabet(hex));
  if (!decoded) return errorResult(decoded.error());
  return bytesOf(std::move(decoded.value()));
}

Pointer base64HexEncode(Pointer bytes, std::uint32_t length) {
  return bytesResult(codec::encodeHex(bytesArgument(bytes, length)));
}

EMSCRIPTEN_BINDINGS(brambix_base64) {
  emscripten::function("base64Encode", &base64Encode);
  emscripten::function("base64Decode", &base64Decode);
  emscripten::function("base64Base32Encode", &base64Base32Encode);
  emscripten::function("base64Base32Decode", &base64Base32Decode);
  emscripten::function("base64HexEncode", &base64HexEncode);
}

}  // namespace
}  // namespace brambix::wasm
