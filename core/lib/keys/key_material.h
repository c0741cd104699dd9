// readKeyMaterial: what a pasted key text is, and its DER. A PEM block is read by
// its label and brought to SubjectPublicKeyInfo or PKCS#8 form (PKCS#1 and SEC1
// keys are wrapped, a certificate gives up its public key); JSON is a JWK or a
// JWKS, which the caller reads itself; anything else is a secret.
#pragma once

#include <string_view>

#include "core/lib/keys/der.h"

namespace brambix::keys {

enum class KeyKind { Secret, Spki, Pkcs8, Jwk, Jwks };

// "secret", "spki", "pkcs8", "jwk", "jwks".
std::string_view keyKindName(KeyKind kind);

struct KeyMaterial {
  KeyKind kind = KeyKind::Secret;
  Bytes der;  // for Spki and Pkcs8
};

// Reads the text with the JavaScript whitespace set trimmed off both ends; fails
// with the key error message (a sentence for the user).
Result<KeyMaterial> readKeyMaterial(std::u16string_view text);
Result<KeyMaterial> readKeyMaterial(std::string_view utf8);

}  // namespace brambix::keys
