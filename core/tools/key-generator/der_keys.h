// SubjectPublicKeyInfo and PKCS#8 keys: which algorithm the AlgorithmIdentifier
// names, and (for the command line, where no platform import exists) the JWK
// numbers read from the structures themselves.
#pragma once

#include <string>

#include "core/tools/key-generator/jwk.h"

namespace brambix::keygen {

struct KeyAlgorithm {
  std::string kty;  // "RSA", "EC", "OKP"
  std::string crv;  // "P-256" … for EC, "Ed25519" for OKP
};

// From the AlgorithmIdentifier of an SPKI (`isPrivate` false) or a PKCS#8 key.
Result<KeyAlgorithm> recogniseKeyAlgorithm(ByteView der, bool isPrivate);

// The key's JWK. An Ed25519 private key carries only its seed, so its "x" is
// left out for the caller to compute; an EC private key without its public
// point fails with "The key data is not valid.".
Result<Jwk> jwkFromDer(ByteView der, bool isPrivate);

}  // namespace brambix::keygen
