// The identifier layouts: each from random bytes and, for the time-based ones,
// a time passed in as Unix milliseconds.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "core/lib/random/random_source.h"

namespace brambix::uuid_generator {

using UuidBytes = std::array<std::uint8_t, 16>;

// The latest time every layout can hold (the 48-bit millisecond fields).
inline constexpr long long kMaxTime = (1LL << 48) - 1;

// 8-4-4-4-12 lower-case hex.
std::string formatUuid(const UuidBytes& bytes);
// 8-4-4-4-12 hex of either case, nothing around it.
std::optional<UuidBytes> parseUuid(std::string_view text);

std::string uuidV4(random::RandomSource& source);
// RFC 9562: the count of 100-ns intervals since 1582-10-15, variant 10, a random
// 14-bit clock sequence and a random node with its multicast bit set.
std::string uuidV1(long long unixMs, random::RandomSource& source);
// The same fields as v1, the time most significant first, so that IDs sort by time.
std::string uuidV6(long long unixMs, random::RandomSource& source);
// 48-bit milliseconds, then 74 random bits.
std::string uuidV7(long long unixMs, random::RandomSource& source);
// 10 Crockford Base32 digits of time, 16 of 80 random bits.
std::string ulid(long long unixMs, random::RandomSource& source);

// Versions 3 and 5: the first 16 bytes of the digest with version and variant set.
std::string nameBasedLayout(int version, std::span<const std::uint8_t> digest);
// What the digest is taken over: the namespace's bytes, then the name's UTF-8.
std::string nameBasedMessage(const UuidBytes& namespaceId, std::string_view nameUtf8);

}  // namespace brambix::uuid_generator
