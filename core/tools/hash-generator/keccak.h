// Keccak-256 as first submitted (padding byte 0x01, rate 136 bytes, 32-byte
// output), the variant Ethereum uses; it differs from SHA3-256 only in the
// padding byte. Exposed with nettle's hash interface so that it runs through
// the same code as the library's own digests.
#pragma once

#include <nettle/nettle-meta.h>

namespace brambix::hash {

extern const struct nettle_hash keccak256Hash;

}  // namespace brambix::hash
