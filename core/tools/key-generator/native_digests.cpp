#include "core/tools/key-generator/native_digests.h"

#include <nettle/eddsa.h>
#include <nettle/sha2.h>

#include "core/lib/keys/base64url.h"

namespace brambix::keygen {

Bytes sha256(ByteView bytes) {
  sha256_ctx context;
  sha256_init(&context);
  sha256_update(&context, bytes.size(), bytes.data());
  Bytes digest(SHA256_DIGEST_SIZE);
  sha256_digest(&context, digest.size(), digest.data());
  return digest;
}

void completeEd25519(Jwk& jwk) {
  if (jwk.kty != "OKP" || jwk.x || !jwk.d) return;
  const Bytes seed = jwkBytes(jwk.d);
  if (seed.size() != ED25519_KEY_SIZE) return;
  Bytes publicKey(ED25519_KEY_SIZE);
  ed25519_sha512_public_key(publicKey.data(), seed.data());
  jwk.x = keys::encodeBase64Url(publicKey);
}

}  // namespace brambix::keygen
