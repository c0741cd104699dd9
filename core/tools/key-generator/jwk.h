// The Key Pair Generator's working form of a key: a JWK (RSA, EC or OKP Ed25519)
// whose numbers are Base64url texts, read from and written to JSON in the member
// order the tool shows (never an engine's export order).
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "core/lib/keys/der.h"

namespace brambix::keygen {

using keys::Bytes;
using keys::ByteView;

struct Jwk {
  std::string kty;  // "RSA", "EC", "OKP"
  std::optional<std::string> crv;
  std::optional<std::string> n, e, d, p, q, dp, dq, qi, x, y;
  bool isPrivate() const { return d.has_value(); }
};

// What came with a read key besides its numbers.
struct KeyHints {
  std::string kid, use, alg;  // from a pasted JWK
  std::string comment;        // from an SSH line or an OpenSSH private key
};

struct ReadKey {
  Jwk jwk;
  KeyHints hints;
};

// A JWK, or a JWKS holding exactly one ("The JWKS has {n} keys. Paste one key.").
// Members that are not text are left out, so validation names them as missing.
Result<ReadKey> readJwkJson(std::string_view utf8);

// Every message of the tool's JWK check, in the order a user would fix them.
Result<bool> validateJwk(const Jwk& jwk);

// The curve's coordinate size in bytes (P-256 32, P-384 48, P-521 66), 0 for others.
std::size_t curveSize(std::string_view crv);

struct JwkExtras {
  std::string kid, use, alg;  // each left out when empty
};

// kty, the public numbers (RSA n, e; EC crv, x, y; OKP crv, x), with `withPrivate`
// the private ones after them (RSA d, p, q, dp, dq, qi; EC and OKP d), then kid,
// use and alg; JSON with two-space indentation.
std::string writeJwk(const Jwk& jwk, bool withPrivate, const JwkExtras& extras);
// {"keys":[the JWK]} with two-space indentation.
std::string writeJwks(const Jwk& jwk, const JwkExtras& extras);

// The RFC 7638 thumbprint input: the required public members in lexicographic
// order, compact. The caller hashes it with SHA-256.
std::string thumbprintInput(const Jwk& jwk);

// The members of a JWK in a Base64url text's bytes (validated keys only).
Bytes jwkBytes(const std::optional<std::string>& member);

}  // namespace brambix::keygen
