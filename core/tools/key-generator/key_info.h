// What a key is (the Type row) and which use and alg values fit it.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "core/tools/key-generator/jwk.h"

namespace brambix::keygen {

struct KeyInfo {
  std::string label;  // "RSA 2048-bit", "ECDSA P-256", "Ed25519"
  int bits = 0;
  bool isPrivate = false;
};

KeyInfo keyInfo(const Jwk& jwk);

// "{label} · private key" or "{label} · public key".
std::string typeRow(const KeyInfo& info);

// The use as it counts for the key: "sig", "enc" or "" (not set); a use the key
// does not offer (enc for Ed25519, or an unknown word) counts as "sig".
std::string effectiveUse(const Jwk& jwk, std::string_view use);

// The algorithms offered for the key and its effective use, in order.
std::vector<std::string> offeredAlgs(const Jwk& jwk, std::string_view use);

// The alg as it counts: one in the list stays, "" (not set) stays, anything else
// (and the automatic start) becomes the list's first entry.
std::string effectiveAlg(const std::vector<std::string>& offered, std::string_view alg, bool notSet);

}  // namespace brambix::keygen
