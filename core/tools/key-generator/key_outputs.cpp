#include "core/tools/key-generator/key_outputs.h"

#include "core/lib/codec/base64.h"
#include "core/lib/keys/base64url.h"
#include "core/tools/key-generator/key_info.h"
#include "core/tools/key-generator/openssh_private.h"
#include "core/tools/key-generator/ssh_public.h"

namespace brambix::keygen {

KeyTextKind keyTextKind(std::string_view text) {
  if (text.find("-----BEGIN OPENSSH PRIVATE KEY-----") != std::string_view::npos) return KeyTextKind::OpenSshPrivate;
  const auto first = text.find_first_not_of(" \t\r\n\f\v");
  const bool json = first != std::string_view::npos && text[first] == '{';
  if (!json && text.find("-----BEGIN") == std::string_view::npos) return KeyTextKind::SshPublicLine;
  return KeyTextKind::Material;
}

Result<DigestInputs> digestInputs(const Jwk& jwk) {
  auto blob = sshPublicBlob(jwk);
  if (!blob) return blob.error();
  return DigestInputs{thumbprintInput(jwk), std::move(blob.value())};
}

Result<KeyOutputs> keyOutputs(const ReadKey& key, const OutputChoices& choices, ByteView thumbprintDigest,
                              ByteView blobDigest) {
  const Jwk& jwk = key.jwk;
  auto blob = sshPublicBlob(jwk);
  if (!blob) return blob.error();
  KeyOutputs out;
  out.typeRow = typeRow(keyInfo(jwk));
  out.thumbprint = keys::encodeBase64Url(thumbprintDigest);
  std::string fingerprint = codec::encodeBase64(blobDigest);
  while (!fingerprint.empty() && fingerprint.back() == '=') fingerprint.pop_back();
  out.fingerprint = "SHA256:" + fingerprint;
  out.kidPlaceholder = key.hints.kid.empty() ? "JWK thumbprint" : key.hints.kid;
  out.commentPlaceholder = key.hints.comment.empty() ? "e.g. you@laptop" : key.hints.comment;

  const std::string use = effectiveUse(jwk, choices.use);
  out.algs = offeredAlgs(jwk, use);
  JwkExtras extras;
  extras.kid = !choices.kid.empty() ? choices.kid : !key.hints.kid.empty() ? key.hints.kid : out.thumbprint;
  extras.use = use;
  extras.alg = effectiveAlg(out.algs, choices.alg, choices.algNotSet);
  out.publicJwk = writeJwk(jwk, false, extras);
  out.jwks = writeJwks(jwk, extras);

  const std::string& comment = choices.comment.empty() ? key.hints.comment : choices.comment;
  out.sshPublicLine = sshPublicLine(sshKeyType(jwk), blob.value(), comment);
  if (jwk.isPrivate()) {
    out.privateJwk = writeJwk(jwk, true, extras);
    std::uint32_t check = 0;
    for (std::size_t i = 0; i < 4 && i < blobDigest.size(); ++i) check = check << 8 | blobDigest[i];
    auto openSsh = writeOpenSshPrivateKey(jwk, comment, check);
    if (!openSsh) return openSsh.error();
    out.openSshPrivateKey = std::move(openSsh.value());
  }
  return out;
}

}  // namespace brambix::keygen
