// The sponge digests over our Keccak-f[1600]: SHA3-256 and SHA3-512 (padding
// byte 0x06), and Keccak-256 as first submitted (padding byte 0x01, rate 136
// bytes, 32-byte output), the variant Ethereum uses, which differs from
// SHA3-256 only in that byte. Exposed with nettle's hash interface so that they
// run through the same code as the library's other digests.
#pragma once

#include <nettle/nettle-meta.h>

namespace brambix::digest {

extern const struct nettle_hash sha3_256Hash;
extern const struct nettle_hash sha3_512Hash;
extern const struct nettle_hash keccak256Hash;

}  // namespace brambix::digest
