// The compressed form an Outlook message keeps its Rich Text body in: a 16-byte
// header (compressed size, raw size, compression type, CRC; little-endian 32-bit
// words), then either the raw text ("MELA") or an LZ77 stream ("LZFu") whose
// 4096-byte dictionary starts out holding a fixed RTF prefix.
#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>

#include "core/lib/result.h"

namespace brambix::email_reader {

inline constexpr std::size_t kMaxRtfBytes = 104857600;  // 100 MB of decompressed RTF

inline constexpr std::string_view kRtfTooShort = "The RTF body is too short.";
inline constexpr std::string_view kRtfTooLarge = "The RTF body is too large.";
inline constexpr std::string_view kRtfDamaged = "The RTF body is damaged.";
inline constexpr std::string_view kRtfUnknownType = "The RTF body has an unknown compression type.";
inline constexpr std::string_view kRtfOverflow = "The RTF body is larger than its header says.";
inline constexpr std::string_view kRtfEndsEarly = "The RTF body ends early.";

// The text the dictionary holds before the first byte is decompressed.
extern const std::string_view kLzfuPrefix;

// The CRC the header carries: CRC-32's table, starting from 0, with no final inversion.
std::uint32_t lzfuCrc(std::span<const std::uint8_t> bytes);

// The RTF text of a compressed body. Memory grows only with what the input
// really produces, and never beyond the raw size the header gives.
Result<std::string> decompressRtf(std::span<const std::uint8_t> bytes);
inline Result<std::string> decompressRtf(std::string_view bytes) {
  return decompressRtf({reinterpret_cast<const std::uint8_t*>(bytes.data()), bytes.size()});
}

}  // namespace brambix::email_reader
