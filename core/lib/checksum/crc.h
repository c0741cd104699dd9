// Cyclic redundancy checks by catalogue parameters (width up to 32, reflected
// or not), with the catalogue's named presets. The metadata cleaners use
// CRC-32/ISO-HDLC for PNG chunks; the Checksum tool offers all six.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>

namespace brambix::checksum {

struct CrcPreset {
  std::string_view name;
  int width;  // 8 to 32 bits
  std::uint32_t polynomial;
  std::uint32_t initial;
  std::uint32_t finalXor;
  bool reflected;  // input and output bit-reflected
};

// In the order the tool lists them; the default is kDefaultCrcPreset.
std::span<const CrcPreset> crcPresets();
inline constexpr std::string_view kDefaultCrcPreset = "CRC-32/ISO-HDLC";
// The preset by name, in any case of ASCII letters; null when there is none.
const CrcPreset* findCrcPreset(std::string_view name);

// A running CRC: feed bytes in any pieces, then read the value. Sixteen bytes
// at a time through tables derived from the byte table (and reflected 32-bit
// presets by carry-less multiplication where the processor has it), so the
// result is that of the byte-at-a-time method at several times its speed.
class Crc {
 public:
  explicit Crc(const CrcPreset& preset);
  void update(const std::uint8_t* data, std::size_t length);
  void update(std::span<const std::uint8_t> bytes) { update(bytes.data(), bytes.size()); }
  std::uint32_t value() const;  // register XOR final XOR
  std::string hex() const;      // upper case, width ÷ 4 digits

 private:
  const CrcPreset* preset_;
  using Tables = std::array<std::array<std::uint32_t, 256>, 16>;
  const Tables* tables_;
  std::uint32_t shift_;     // non-reflected: the register is kept in the top bits of 32
  std::uint32_t register_;  // as the byte method keeps it, shifted by shift_ when not reflected
};

// The CRC of `bytes` as upper-case hexadecimal.
std::string crcHex(const CrcPreset& preset, std::span<const std::uint8_t> bytes);

// The byte-at-a-time table method, kept as the reference the fast path is tested against.
std::uint32_t crcByteTable(const CrcPreset& preset, std::span<const std::uint8_t> bytes);

// `value` as upper-case hexadecimal, zero-padded to width ÷ 4 digits.
std::string crcValueHex(const CrcPreset& preset, std::uint32_t value);

}  // namespace brambix::checksum
