// What the interface asks the platform for, done natively for the command line:
// SHA-256, and the Ed25519 public key of a seed.
#pragma once

#include "core/tools/key-generator/jwk.h"

namespace brambix::keygen {

Bytes sha256(ByteView bytes);

// Fills in "x" of an Ed25519 private JWK that has only "d" (a PKCS#8 key).
void completeEd25519(Jwk& jwk);

}  // namespace brambix::keygen
