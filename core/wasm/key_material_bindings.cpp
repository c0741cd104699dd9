// The shared key reader as the interface calls it (JWT Decoder, Key Pair
// Generator, certificate tools): named lib… like the other shared routines.
//
//   libReadKeyMaterial(text)  UTF-16 -> {"kind": "secret"|"spki"|"pkcs8"|"jwk"|"jwks",
//                                        "der": standard Base64 of the DER, "" for the others},
//                                       or the key error message
#include <cstdint>

#include <emscripten/bind.h>

#include "core/lib/codec/base64.h"
#include "core/lib/keys/key_material.h"
#include "core/wasm/boundary.h"
#include "core/wasm/reply_writer.h"

namespace brambix::wasm {
namespace {

Pointer libReadKeyMaterial(Pointer text, std::uint32_t length) {
  auto material = keys::readKeyMaterial(textArgument(text, length));
  if (!material) return errorResult(material.error());
  ReplyWriter reply;
  reply.beginObject()
      .key("kind")
      .string(keys::keyKindName(material.value().kind))
      .key("der")
      .string(codec::encodeBase64(material.value().der))
      .endObject();
  return textResult(reply.text());
}

}  // namespace

EMSCRIPTEN_BINDINGS(brambix_key_material) { emscripten::function("libReadKeyMaterial", &libReadKeyMaterial); }

}  // namespace brambix::wasm
