// The Key Pair Generator's encodings as its view calls them. Keys cross as JWK
// JSON text (the private members included, the kid, use and alg hints as members);
// the view does the platform's work (import, export, SHA-256) in between.
//
//   keyGeneratorRead(text)            UTF-16 -> {"source": "material"} for PEM and JSON (read with
//                                     libReadKeyMaterial and the platform), else an SSH line or
//                                     OpenSSH private key read: {"source": "key", "jwk", "comment"}
//   keyGeneratorReadJwk(text)         a JWK, or a JWKS with one key -> {"source": "key", "jwk", "comment"}
//   keyGeneratorRecognise(der, private) -> {"kty", "crv"}, or the message
//   keyGeneratorDigestInputs(jwk)     -> {"thumbprintInput", "blob": Base64}
//   keyGeneratorOutputs(request)      {"jwk", "comment", "kid", "use", "alg", "algNotSet",
//                                     "thumbprintDigest", "blobDigest" (Base64)} -> every output
// Each read key is validated; every failure answers the tool's message.
#include <cstdint>
#include <string>

#include <emscripten/bind.h>

#include "core/lib/codec/base64.h"
#include "core/lib/json/strict_reader.h"
#include "core/lib/text/utf16.h"
#include "core/tools/key-generator/der_keys.h"
#include "core/tools/key-generator/key_outputs.h"
#include "core/tools/key-generator/openssh_private.h"
#include "core/tools/key-generator/ssh_public.h"
#include "core/wasm/boundary.h"
#include "core/wasm/reply_writer.h"

namespace brambix::wasm {
namespace {

using namespace keygen;

std::string utf8Argument(Pointer text, std::uint32_t length) { return text::utf16ToUtf8(textArgument(text, length)); }

// The key with its hints as the members of one JWK text.
Pointer keyReply(const Result<ReadKey>& key) {
  if (!key) return errorResult(key.error());
  if (auto valid = validateJwk(key.value().jwk); !valid) return errorResult(valid.error());
  const KeyHints& hints = key.value().hints;
  ReplyWriter reply;
  reply.beginObject()
      .key("source")
      .string("key")
      .key("jwk")
      .string(writeJwk(key.value().jwk, true, {hints.kid, hints.use, hints.alg}))
      .key("comment")
      .string(hints.comment)
      .endObject();
  return textResult(reply.text());
}

Pointer keyGeneratorRead(Pointer text, std::uint32_t length) {
  const std::string utf8 = utf8Argument(text, length);
  switch (keyTextKind(utf8)) {
    case KeyTextKind::OpenSshPrivate: return keyReply(readOpenSshPrivateKey(utf8));
    case KeyTextKind::SshPublicLine: return keyReply(readSshPublicLine(utf8));
    case KeyTextKind::Material: break;
  }
  return textResult(std::string(R"({"source":"material"})"));
}

Pointer keyGeneratorReadJwk(Pointer text, std::uint32_t length) {
  return keyReply(readJwkJson(utf8Argument(text, length)));
}

Pointer keyGeneratorRecognise(Pointer der, std::uint32_t length, std::uint32_t isPrivate) {
  auto algorithm = recogniseKeyAlgorithm(bytesArgument(der, length), isPrivate != 0);
  if (!algorithm) return errorResult(algorithm.error());
  ReplyWriter reply;
  reply.beginObject().key("kty").string(algorithm.value().kty).key("crv").string(algorithm.value().crv).endObject();
  return textResult(reply.text());
}

Pointer keyGeneratorDigestInputs(Pointer text, std::uint32_t length) {
  auto key = readJwkJson(utf8Argument(text, length));
  if (!key) return errorResult(key.error());
  auto inputs = digestInputs(key.value().jwk);
  if (!inputs) return errorResult(inputs.error());
  ReplyWriter reply;
  reply.beginObject()
      .key("thumbprintInput")
      .string(inputs.value().thumbprintInput)
      .key("blob")
      .string(codec::encodeBase64(inputs.value().sshBlob))
      .endObject();
  return textResult(reply.text());
}

// The request's members that are text (and algNotSet); the view writes it, so
// anything missing reads as empty.
struct OutputRequest {
  std::string jwk, comment, thumbprintDigest, blobDigest;
  OutputChoices choices;
};

OutputRequest readRequest(std::string utf8) {
  json::Document document;
  document.adoptInput(std::move(utf8));
  std::uint32_t exactNumbers = 0;
  OutputRequest request;
  if (!json::readStrictJson(document, exactNumbers) || document.kind(document.root()) != json::Kind::Object)
    return request;
  for (const json::Member& member : document.members(document.root())) {
    const std::string_view name = document.text(member.key);
    if (name == "algNotSet")
      request.choices.algNotSet = document.kind(member.value) == json::Kind::Boolean && document.boolean(member.value);
    if (document.kind(member.value) != json::Kind::String) continue;
    std::string value(document.text(member.value));
    if (name == "jwk")
      request.jwk = std::move(value);
    else if (name == "comment")
      request.choices.comment = std::move(value);
    else if (name == "kid")
      request.choices.kid = std::move(value);
    else if (name == "use")
      request.choices.use = std::move(value);
    else if (name == "alg")
      request.choices.alg = std::move(value);
    else if (name == "keyComment")
      request.comment = std::move(value);
    else if (name == "thumbprintDigest")
      request.thumbprintDigest = std::move(value);
    else if (name == "blobDigest")
      request.blobDigest = std::move(value);
  }
  return request;
}

Pointer keyGeneratorOutputs(Pointer text, std::uint32_t length) {
  const OutputRequest request = readRequest(utf8Argument(text, length));
  auto key = readJwkJson(request.jwk);
  if (!key) return errorResult(key.error());
  key.value().hints.comment = request.comment;
  auto thumbprint = codec::decodeBase64(request.thumbprintDigest);
  auto blob = codec::decodeBase64(request.blobDigest);
  if (!thumbprint || !blob) return errorResult(makeError("The digests are missing."));
  auto outputs = keyOutputs(key.value(), request.choices, thumbprint.value(), blob.value());
  if (!outputs) return errorResult(outputs.error());
  const KeyOutputs& o = outputs.value();
  ReplyWriter reply;
  reply.beginObject().key("typeRow").string(o.typeRow).key("algs").beginArray();
  for (const std::string& alg : o.algs) reply.string(alg);
  reply.endArray()
      .key("kidPlaceholder")
      .string(o.kidPlaceholder)
      .key("commentPlaceholder")
      .string(o.commentPlaceholder)
      .key("thumbprint")
      .string(o.thumbprint)
      .key("fingerprint")
      .string(o.fingerprint)
      .key("sshPublicLine")
      .string(o.sshPublicLine)
      .key("publicJwk")
      .string(o.publicJwk)
      .key("jwks")
      .string(o.jwks)
      .key("privateJwk")
      .stringOrNull(o.privateJwk)
      .key("openSshPrivateKey")
      .stringOrNull(o.openSshPrivateKey)
      .endObject();
  return textResult(reply.text());
}

}  // namespace

EMSCRIPTEN_BINDINGS(brambix_key_generator) {
  emscripten::function("keyGeneratorRead", &keyGeneratorRead);
  emscripten::function("keyGeneratorReadJwk", &keyGeneratorReadJwk);
  emscripten::function("keyGeneratorRecognise", &keyGeneratorRecognise);
  emscripten::function("keyGeneratorDigestInputs", &keyGeneratorDigestInputs);
  emscripten::function("keyGeneratorOutputs", &keyGeneratorOutputs);
}

}  // namespace brambix::wasm
