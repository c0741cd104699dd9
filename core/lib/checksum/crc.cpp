/*
 * Computes CRCs for presets of width 8 to 32 bits. A preset's classic byte table is expanded into
 * sixteen slicing tables, which are cached: all catalogue presets on first use, and any other
 * parameters per thread as the last ones requested. A `Crc` holds pointers to its preset and
 * tables plus the running register. `update` first runs the carry-less fold for reflected 32-bit
 * presets, then 16-byte slices, then single bytes, and `value` undoes the register alignment and
 * applies the final XOR. `crcByteTable` recomputes the plain byte method for comparison.
 */
#include "core/lib/checksum/crc.h"

#include "core/lib/checksum/crc_fold.h"

#include <array>
#include <bit>
#include <cstring>

namespace brambix::checksum {
namespace {

// Fields in order: name, width, polynomial, initial, final XOR, reflected. `findCrcPreset` returns
// pointers into this array, which lives for the whole program.
constexpr std::array<CrcPreset, 6> kPresets{{
    {"CRC-8/SMBUS", 8, 0x07, 0x00, 0x00, false},
    {"CRC-16/ARC", 16, 0x8005, 0x0000, 0x0000, true},
    {"CRC-16/MODBUS", 16, 0x8005, 0xFFFF, 0x0000, true},
    {"CRC-16/CCITT-FALSE", 16, 0x1021, 0xFFFF, 0x0000, false},
    {"CRC-32/ISO-HDLC", 32, 0x04C11DB7, 0xFFFFFFFF, 0xFFFFFFFF, true},
    {"CRC-32C", 32, 0x1EDC6F41, 0xFFFFFFFF, 0xFFFFFFFF, true},
}};

using SliceTables = std::array<std::array<std::uint32_t, 256>, 16>;
constexpr int kSlices = 16;

// Shifting 1u by 32 is undefined, so width 32 takes the full mask directly.
std::uint32_t widthMask(int width) { return width >= 32 ? 0xFFFFFFFFu : (1u << width) - 1; }

// Mirrors the low `width` bits, e.g. 0b0001 over 4 bits becomes 0b1000.
std::uint32_t reverseBits(std::uint32_t value, int width) {
  std::uint32_t out = 0;
  for (int i = 0; i < width; ++i) out |= ((value >> i) & 1u) << (width - 1 - i);
  return out;
}

// The byte table: for a reflected preset over the reversed polynomial, shifting
// right; otherwise shifting left from the top of the width.
std::array<std::uint32_t, 256> byteTable(const CrcPreset& preset) {
  std::array<std::uint32_t, 256> table{};
  const std::uint32_t mask = widthMask(preset.width);
  const std::uint32_t top = 1u << (preset.width - 1);
  const std::uint32_t reversed = reverseBits(preset.polynomial, preset.width);
  for (std::uint32_t i = 0; i < 256; ++i) {
    // A non-reflected byte enters at the top of the register: for width 16 it is shifted left by
    // 8, for width 8 not at all.
    std::uint32_t value = preset.reflected ? i : i << (preset.width - 8);
    for (int step = 0; step < 8; ++step) {
      if (preset.reflected) {
        value = (value & 1u) ? (value >> 1) ^ reversed : value >> 1;
      } else {
        // The top bit is dropped before shifting because the polynomial omits the x^width term, so
        // the register stays within the width.
        value = (value & top) ? ((value & ~top) << 1) ^ preset.polynomial : value << 1;
      }
    }
    table[i] = value & mask;
  }
  return table;
}

// Table j gives a byte's effect followed by j zero bytes. A non-reflected
// register is kept in the top bits of 32, so every width shares one kernel.
SliceTables sliceTables(const CrcPreset& preset) {
  SliceTables tables{};
  const std::array<std::uint32_t, 256> base = byteTable(preset);
  // Aligns a non-reflected register to the top of 32 bits (width 16 shifts by 16), so one kernel
  // serves every width.
  const int shift = preset.reflected ? 0 : 32 - preset.width;
  for (int i = 0; i < 256; ++i) tables[0][i] = base[i] << shift;
  for (int j = 1; j < kSlices; ++j) {
    for (int i = 0; i < 256; ++i) {
      const std::uint32_t previous = tables[j - 1][i];
      // Each step pushes one more zero byte through. Reflected entries shift right and fold out
      // the low byte; non-reflected entries shift left and fold out the top byte.
      tables[j][i] =
          preset.reflected ? (previous >> 8) ^ tables[0][previous & 0xFF] : (previous << 8) ^ tables[0][previous >> 24];
    }
  }
  return tables;
}

const SliceTables& tablesFor(const CrcPreset& preset) {
  static const std::array<SliceTables, kPresets.size()> all = [] {
    std::array<SliceTables, kPresets.size()> built{};
    for (std::size_t i = 0; i < kPresets.size(); ++i) built[i] = sliceTables(kPresets[i]);
    return built;
  }();
  for (std::size_t i = 0; i < kPresets.size(); ++i) {
    const CrcPreset& known = kPresets[i];
    // Matching ignores the initial value and final XOR, which do not affect the tables, so
    // CRC-16/ARC and CRC-16/MODBUS share one set.
    if (known.width == preset.width && known.polynomial == preset.polynomial && known.reflected == preset.reflected)
      return all[i];
  }
  // Parameters outside the catalogue: built once per thread and per parameters
  // is more than any caller needs, so the last ones asked for are kept.
  thread_local CrcPreset lastPreset{};
  thread_local SliceTables last{};
  // This thread's storage is rebuilt whenever different parameters are requested, and the
  // reference returned always points at it.
  if (lastPreset.width != preset.width || lastPreset.polynomial != preset.polynomial ||
      lastPreset.reflected != preset.reflected) {
    last = sliceTables(preset);
    lastPreset = preset;
  }
  return last;
}

// Folding constants for reflected 32-bit presets, which take the carry-less path.
const FoldConstants* foldFor(const CrcPreset& preset) {
  // Only reflected 32-bit presets fold. Null sends the caller to the table path.
  if (!preset.reflected || preset.width != 32) return nullptr;
  // Cached per thread by polynomial, and the returned pointer refers to this thread's storage.
  thread_local std::uint32_t lastPolynomial = 0;
  thread_local FoldConstants last{};
  if (lastPolynomial != preset.polynomial) {
    last = foldConstants(preset.polynomial);
    lastPolynomial = preset.polynomial;
  }
  return &last;
}

// Makes the first byte the lowest on any host, matching the reflected register, which takes input
// from its low end.
std::uint64_t loadLittle64(const std::uint8_t* at) {
  std::uint64_t value;
  std::memcpy(&value, at, sizeof value);
  if constexpr (std::endian::native == std::endian::big) value = __builtin_bswap64(value);
  return value;
}

// Puts the first byte at the top, where a non-reflected register aligned to the top of 32 bits
// takes input.
std::uint32_t loadBig32(const std::uint8_t* at) {
  std::uint32_t value;
  std::memcpy(&value, at, sizeof value);
  if constexpr (std::endian::native == std::endian::little) value = __builtin_bswap32(value);
  return value;
}

}  // namespace

std::span<const CrcPreset> crcPresets() { return kPresets; }

const CrcPreset* findCrcPreset(std::string_view name) {
  // Folds ASCII letters only, and a length mismatch skips the character loop.
  const auto lower = [](char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; };
  for (const CrcPreset& preset : kPresets) {
    if (preset.name.size() != name.size()) continue;
    bool same = true;
    for (std::size_t i = 0; i < name.size() && same; ++i) same = lower(preset.name[i]) == lower(name[i]);
    if (same) return &preset;
  }
  return nullptr;
}

// `register_` uses `shift_`, which is declared and therefore initialised before it. For
// CRC-16/CCITT-FALSE the initial value 0xFFFF becomes 0xFFFF0000.
Crc::Crc(const CrcPreset& preset)
    : preset_(&preset),
      tables_(&tablesFor(preset)),
      shift_(preset.reflected ? 0 : 32 - preset.width),
      register_(preset.initial << shift_) {}

void Crc::update(const std::uint8_t* data, std::size_t length) {
  const Tables& t = *tables_;
  std::uint32_t r = register_;
  if (preset_->reflected) {
    // Folding needs at least 64 bytes. It consumes a multiple of 16 bytes, leaves the reduced
    // register in `r`, and the rest falls through to the slices.
    if (const FoldConstants* fold = length >= 64 ? foldFor(*preset_) : nullptr) {
      const std::size_t folded = foldCrc32(*fold, r, data, length);
      data += folded;
      length -= folded;
    }
    for (; length >= 16; data += 16, length -= 16) {
      // The register is XORed into the first four bytes. Byte k of the 16 uses table 15 - k,
      // because 15 - k zero bytes follow it within the block.
      const std::uint64_t a = loadLittle64(data) ^ r;
      const std::uint64_t b = loadLittle64(data + 8);
      r = t[15][a & 0xFF] ^ t[14][(a >> 8) & 0xFF] ^ t[13][(a >> 16) & 0xFF] ^ t[12][(a >> 24) & 0xFF] ^
          t[11][(a >> 32) & 0xFF] ^ t[10][(a >> 40) & 0xFF] ^ t[9][(a >> 48) & 0xFF] ^ t[8][a >> 56] ^ t[7][b & 0xFF] ^
          t[6][(b >> 8) & 0xFF] ^ t[5][(b >> 16) & 0xFF] ^ t[4][(b >> 24) & 0xFF] ^ t[3][(b >> 32) & 0xFF] ^
          t[2][(b >> 40) & 0xFF] ^ t[1][(b >> 48) & 0xFF] ^ t[0][b >> 56];
    }
    // Any tail shorter than 16 bytes goes one byte at a time through table 0.
    for (; length > 0; ++data, --length) r = t[0][(r ^ *data) & 0xFF] ^ (r >> 8);
  } else {
    for (; length >= 16; data += 16, length -= 16) {
      // The register in the top bits lines up with the first four big-endian bytes, which take
      // tables 15 down to 12.
      const std::uint32_t a = loadBig32(data) ^ r;
      const std::uint32_t b = loadBig32(data + 4);
      const std::uint32_t c = loadBig32(data + 8);
      const std::uint32_t d = loadBig32(data + 12);
      r = t[15][a >> 24] ^ t[14][(a >> 16) & 0xFF] ^ t[13][(a >> 8) & 0xFF] ^ t[12][a & 0xFF] ^ t[11][b >> 24] ^
          t[10][(b >> 16) & 0xFF] ^ t[9][(b >> 8) & 0xFF] ^ t[8][b & 0xFF] ^ t[7][c >> 24] ^ t[6][(c >> 16) & 0xFF] ^
          t[5][(c >> 8) & 0xFF] ^ t[4][c & 0xFF] ^ t[3][d >> 24] ^ t[2][(d >> 16) & 0xFF] ^ t[1][(d >> 8) & 0xFF] ^
          t[0][d & 0xFF];
    }
    // `r >> 24` is the register's top byte because narrower widths are kept aligned at the top.
    for (; length > 0; ++data, --length) r = t[0][(r >> 24) ^ *data] ^ (r << 8);
  }
  register_ = r;
}

// Shifts the register back down before the final XOR: width 16 with register 0xABCD0000 gives
// 0xABCD.
std::uint32_t Crc::value() const { return ((register_ >> shift_) ^ preset_->finalXor) & widthMask(preset_->width); }

std::string Crc::hex() const { return crcValueHex(*preset_, value()); }

std::string crcHex(const CrcPreset& preset, std::span<const std::uint8_t> bytes) {
  Crc crc(preset);
  crc.update(bytes);
  return crc.hex();
}

// Builds the byte table on every call with no caching, and keeps the register at its natural
// width.
std::uint32_t crcByteTable(const CrcPreset& preset, std::span<const std::uint8_t> bytes) {
  const std::array<std::uint32_t, 256> table = byteTable(preset);
  const std::uint32_t mask = widthMask(preset.width);
  std::uint32_t r = preset.initial;
  for (const std::uint8_t byte : bytes) {
    // The non-reflected top byte is `r >> (width - 8)`, and the mask trims the bits that `<< 8`
    // pushes past the width.
    r = preset.reflected ? table[(r ^ byte) & 0xFF] ^ (r >> 8)
                         : (table[((r >> (preset.width - 8)) ^ byte) & 0xFF] ^ (r << 8)) & mask;
  }
  return (r ^ preset.finalXor) & mask;
}

std::string crcValueHex(const CrcPreset& preset, std::uint32_t value) {
  static constexpr char kDigits[] = "0123456789ABCDEF";
  // (width + 3) / 4 digits: 2 for width 8, 4 for 16, 8 for 32, and 3 for width 12.
  std::string out(static_cast<std::size_t>(preset.width + 3) / 4, '0');
  // Fills from the right, four bits per digit, so unused high positions keep their '0'.
  for (std::size_t i = out.size(); i-- > 0; value >>= 4) out[i] = kDigits[value & 0xF];
  return out;
}

}  // namespace brambix::checksum
