/*
 * Lays out UUIDs and ULIDs as bytes and then formats them. Random bits come from the caller's
 * RandomSource, and time comes in as Unix milliseconds, which generateBatch checks against
 * latestTime. Each UUID layout writes its fields big-endian and then overwrites the version and
 * variant bits, so those bits never come from the source.
 */
#include "core/tools/uuid-generator/layouts.h"

#include "core/lib/text/hex.h"

namespace brambix::uuid_generator {
namespace {

constexpr char kCrockford[] = "0123456789ABCDEFGHJKMNPQRSTVWXYZ";
// 100-ns intervals from 1582-10-15 to 1970-01-01.
constexpr std::uint64_t kGregorianOffset = 122'192'928'000'000'000ULL;

// Keeps the low 6 bits of byte 8 and sets the top two to 10; for example, 0xFF becomes 0xBF.
void setVariant(UuidBytes& bytes) { bytes[8] = static_cast<std::uint8_t>((bytes[8] & 0x3F) | 0x80); }
void setVersion(UuidBytes& bytes, int version) {
  // The version goes in the high nibble of byte 6; 0x3c with version 7 becomes 0x7c.
  bytes[6] = static_cast<std::uint8_t>((bytes[6] & 0x0F) | (version << 4));
}

void putBigEndian(UuidBytes& bytes, std::size_t at, std::uint64_t value, std::size_t length) {
  // Writes the low `length` bytes of `value`, most significant first. Any bits above 8*length are
  // dropped.
  for (std::size_t i = 0; i < length; ++i) bytes[at + i] = static_cast<std::uint8_t>(value >> (8 * (length - 1 - i)));
}

// Clock sequence and node, shared by v1 and v6: bytes 8-15.
void fillClockAndNode(UuidBytes& bytes, random::RandomSource& source) {
  // After setVariant takes two bits, 14 random bits remain in bytes 8-9 as the clock sequence, and
  // bytes 10-15 are the node.
  source.fill(std::span(bytes).subspan(8, 8));
  setVariant(bytes);
  bytes[10] |= 0x01;  // the multicast bit: a random node, not a network card's address
}

std::uint64_t gregorianTicks(long long unixMs) {
  // Each millisecond is 10000 intervals of 100 ns, so Unix time 0 maps to the offset itself.
  return static_cast<std::uint64_t>(unixMs) * 10'000 + kGregorianOffset;
}

}  // namespace

std::string formatUuid(const UuidBytes& bytes) {
  static constexpr char kDigits[] = "0123456789abcdef";
  std::string out;
  out.reserve(36);
  for (std::size_t i = 0; i < bytes.size(); ++i) {
    // Dashes before bytes 4, 6, 8 and 10 give the 8-4-4-4-12 grouping.
    if (i == 4 || i == 6 || i == 8 || i == 10) out.push_back('-');
    out.push_back(kDigits[bytes[i] >> 4]);
    out.push_back(kDigits[bytes[i] & 15]);
  }
  return out;
}

std::optional<UuidBytes> parseUuid(std::string_view text) {
  if (text.size() != 36) return std::nullopt;
  UuidBytes bytes{};
  std::size_t digit = 0;
  for (std::size_t i = 0; i < text.size(); ++i) {
    // Positions 8, 13, 18 and 23 are the dashes. The 32 digits between them fill the zeroed bytes,
    // with even-numbered digits as high nibbles.
    if (i == 8 || i == 13 || i == 18 || i == 23) {
      if (text[i] != '-') return std::nullopt;
      continue;
    }
    const int value = text::hexDigitValue(text[i]);
    if (value < 0) return std::nullopt;
    bytes[digit / 2] = static_cast<std::uint8_t>(bytes[digit / 2] | (digit % 2 == 0 ? value << 4 : value));
    ++digit;
  }
  return bytes;
}

std::string uuidV4(random::RandomSource& source) {
  UuidBytes bytes{};
  // All 16 bytes are random, and then 6 bits are overwritten, leaving 122 random bits.
  source.fill(bytes);
  setVersion(bytes, 4);
  setVariant(bytes);
  return formatUuid(bytes);
}

std::string uuidV1(long long unixMs, random::RandomSource& source) {
  const std::uint64_t ticks = gregorianTicks(unixMs);
  UuidBytes bytes{};
  putBigEndian(bytes, 0, ticks & 0xFFFF'FFFF, 4);  // time_low
  putBigEndian(bytes, 4, (ticks >> 32) & 0xFFFF, 2);
  // Only 12 bits of time_hi are kept, because setVersion then fills the top nibble of byte 6.
  putBigEndian(bytes, 6, (ticks >> 48) & 0x0FFF, 2);
  setVersion(bytes, 1);
  fillClockAndNode(bytes, source);
  return formatUuid(bytes);
}

std::string uuidV6(long long unixMs, random::RandomSource& source) {
  const std::uint64_t ticks = gregorianTicks(unixMs);
  UuidBytes bytes{};
  // A tick count below 2^60 shifted right by 12 fits the 48 bits of six bytes.
  putBigEndian(bytes, 0, ticks >> 12, 6);  // the top 48 of the 60 bits
  putBigEndian(bytes, 6, ticks & 0x0FFF, 2);
  setVersion(bytes, 6);
  fillClockAndNode(bytes, source);
  return formatUuid(bytes);
}

std::string uuidV7(long long unixMs, random::RandomSource& source) {
  UuidBytes bytes{};
  putBigEndian(bytes, 0, static_cast<std::uint64_t>(unixMs), 6);
  // With the test's bytes "0cc318c4dc0c0c07398f", byte 6 goes from 0x0c to 0x7c and byte 8 stays
  // 0x98, which gives "7cc3-98c4".
  source.fill(std::span(bytes).subspan(6, 10));
  setVersion(bytes, 7);
  setVariant(bytes);
  return formatUuid(bytes);
}

std::string ulid(long long unixMs, random::RandomSource& source) {
  std::array<std::uint8_t, 10> random{};
  source.fill(random);
  std::string out(26, '0');
  auto time = static_cast<std::uint64_t>(unixMs);
  // Ten 5-bit digits are written last to first, covering 50 bits. A time below 2^48 keeps the
  // first digit within 0-7, which matches the check in inspectUlid.
  for (int i = 9; i >= 0; --i, time >>= 5) out[static_cast<std::size_t>(i)] = kCrockford[time & 31];
  // 80 bits as 16 digits of 5 bits, most significant first.
  for (std::size_t digit = 0; digit < 16; ++digit) {
    unsigned value = 0;
    for (std::size_t bit = digit * 5; bit < digit * 5 + 5; ++bit) {
      // Bit `bit` of the 80 is counted from the most significant bit of random[0].
      value = value << 1 | ((random[bit / 8] >> (7 - bit % 8)) & 1);
    }
    out[10 + digit] = kCrockford[value];
  }
  return out;
}

std::string nameBasedLayout(int version, std::span<const std::uint8_t> digest) {
  UuidBytes bytes{};
  // At most 16 bytes are copied. MD5's 16 fill the UUID exactly, SHA-1's last 4 are dropped, and a
  // shorter digest leaves zeros.
  for (std::size_t i = 0; i < bytes.size() && i < digest.size(); ++i) bytes[i] = digest[i];
  setVersion(bytes, version);
  setVariant(bytes);
  return formatUuid(bytes);
}

std::string nameBasedMessage(const UuidBytes& namespaceId, std::string_view nameUtf8) {
  // The namespace's 16 raw bytes become the first 16 chars of the message.
  std::string message(namespaceId.begin(), namespaceId.end());
  message.append(nameUtf8);
  return message;
}

}  // namespace brambix::uuid_generator
