#include "core/tools/email-reader/lzfu.h"

#include <algorithm>
#include <array>

#include "core/lib/checksum/crc.h"
#include "core/lib/metadata/byte_order.h"

namespace brambix::email_reader {
namespace {

constexpr char kPrefixText[] =
    "{\\rtf1\\ansi\\mac\\deff0\\deftab720{\\fonttbl;}{\\f0\\fnil \\froman \\fswiss \\fmodern \\fscript \\fdecor MS "
    "Sans SerifSymbolArialTimes New RomanCourier{\\colortbl\\red0\\green0\\blue0\r\n\\par "
    "\\pard\\plain\\f0\\fs20\\b\\i\\u\\tab\\tx";
static_assert(sizeof(kPrefixText) - 1 == 207, "the dictionary's preset text is 207 bytes");

constexpr std::uint32_t kMela = 0x414C454D;  // "MELA" read little-endian
constexpr std::uint32_t kLzfu = 0x75465A4C;  // "LZFu"
constexpr std::size_t kHeaderBytes = 16;
constexpr std::size_t kDictionaryBytes = 4096;

// Kept static: a Crc holds on to its preset.
constexpr checksum::CrcPreset kLzfuCrcPreset{"LZFu", 32, 0x04C11DB7, 0, 0, true};

Error fail(std::string_view message) { return makeError(std::string(message)); }

}  // namespace

const std::string_view kLzfuPrefix{kPrefixText, sizeof(kPrefixText) - 1};

std::uint32_t lzfuCrc(std::span<const std::uint8_t> bytes) {
  checksum::Crc crc(kLzfuCrcPreset);
  crc.update(bytes);
  return crc.value();
}

Result<std::string> decompressRtf(std::span<const std::uint8_t> bytes) {
  if (bytes.size() < kHeaderBytes) return fail(kRtfTooShort);
  const std::uint32_t compressedSize = metadata::le32(bytes, 0);  // counts the header's last 12 bytes
  const std::uint32_t rawSize = metadata::le32(bytes, 4);
  const std::uint32_t type = metadata::le32(bytes, 8);
  const std::uint32_t crc = metadata::le32(bytes, 12);
  if (rawSize > kMaxRtfBytes) return fail(kRtfTooLarge);
  const auto after = bytes.subspan(kHeaderBytes);

  if (type == kMela) {
    if (after.size() < rawSize) return fail(kRtfEndsEarly);
    return std::string(reinterpret_cast<const char*>(after.data()), rawSize);
  }
  if (type != kLzfu) return fail(kRtfUnknownType);

  // Bytes past the compressed size (a stream's padding) are not part of the body.
  const std::size_t dataSize = compressedSize < kHeaderBytes - 4 ? 0 : compressedSize - (kHeaderBytes - 4);
  if (dataSize > after.size()) return fail(kRtfEndsEarly);
  const auto data = after.first(dataSize);
  if (lzfuCrc(data) != crc) return fail(kRtfDamaged);

  std::array<std::uint8_t, kDictionaryBytes> dictionary{};
  std::copy(kLzfuPrefix.begin(), kLzfuPrefix.end(), dictionary.begin());
  std::size_t write = kLzfuPrefix.size();

  // A control byte and eight references (17 bytes) give at most 8 × 17 bytes,
  // so the input bounds the output as much as the header does.
  std::string out;
  out.reserve(std::min<std::size_t>(rawSize, dataSize * 8));
  std::size_t read = 0;
  while (read < data.size()) {
    const std::uint8_t control = data[read++];
    for (int bit = 0; bit < 8; ++bit) {
      if (read >= data.size()) return fail(kRtfEndsEarly);
      if (!((control >> bit) & 1)) {
        if (out.size() >= rawSize) return fail(kRtfOverflow);
        const std::uint8_t literal = data[read++];
        out += static_cast<char>(literal);
        dictionary[write] = literal;
        write = (write + 1) % kDictionaryBytes;
        continue;
      }
      if (read + 1 >= data.size()) return fail(kRtfEndsEarly);
      const unsigned reference = static_cast<unsigned>(data[read]) << 8 | data[read + 1];
      read += 2;
      std::size_t offset = reference >> 4;
      const std::size_t length = (reference & 0xF) + 2;
      if (offset == write) return out;  // the end marker
      if (out.size() + length > rawSize) return fail(kRtfOverflow);
      // Byte by byte: a reference may overlap what it is writing.
      for (std::size_t i = 0; i < length; ++i) {
        const std::uint8_t byte = dictionary[offset];
        out += static_cast<char>(byte);
        dictionary[write] = byte;
        write = (write + 1) % kDictionaryBytes;
        offset = (offset + 1) % kDictionaryBytes;
      }
    }
  }
  return fail(kRtfEndsEarly);
}

}  // namespace brambix::email_reader
