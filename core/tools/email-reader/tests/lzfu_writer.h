// Compressed RTF streams built for tests: literal bytes and dictionary
// references, grouped under control bytes, closed by the end marker.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "core/tools/email-reader/lzfu.h"

namespace brambix::email_reader::testing {

struct LzfuToken {
  std::string literal;  // one byte, or empty for a reference
  unsigned offset = 0;
  unsigned length = 0;  // 2 to 17
};

inline LzfuToken literal(char c) { return {std::string(1, c), 0, 0}; }
inline LzfuToken reference(unsigned offset, unsigned length) { return {"", offset, length}; }

inline void appendWord(std::string& out, std::uint32_t value) {
  for (int shift = 0; shift < 32; shift += 8) out += static_cast<char>((value >> shift) & 0xFF);
}

// The stream data: the tokens, then a reference to the write position (the end
// marker) unless `endMarker` is false.
inline std::string lzfuData(std::vector<LzfuToken> tokens, bool endMarker = true) {
  unsigned write = static_cast<unsigned>(kLzfuPrefix.size());
  for (const LzfuToken& token : tokens) write = (write + (token.literal.empty() ? token.length : 1)) % 4096;
  if (endMarker) tokens.push_back(reference(write, 2));
  std::string data;
  for (std::size_t group = 0; group < tokens.size(); group += 8) {
    const std::size_t control = data.size();
    data += '\0';
    for (std::size_t i = group; i < tokens.size() && i < group + 8; ++i) {
      if (!tokens[i].literal.empty()) {
        data += tokens[i].literal;
        continue;
      }
      data[control] = static_cast<char>(data[control] | (1 << (i - group)));
      const unsigned word = tokens[i].offset << 4 | (tokens[i].length - 2);
      data += static_cast<char>(word >> 8);
      data += static_cast<char>(word & 0xFF);
    }
  }
  return data;
}

// The header and the data: `crc` of -1 means the right one.
inline std::string lzfuStream(const std::string& data, std::uint32_t rawSize, std::string_view type = "LZFu",
                              long long crc = -1) {
  std::string out;
  appendWord(out, static_cast<std::uint32_t>(data.size() + 12));
  appendWord(out, rawSize);
  out += type;
  const auto* bytes = reinterpret_cast<const std::uint8_t*>(data.data());
  appendWord(out, crc < 0 ? lzfuCrc({bytes, data.size()}) : static_cast<std::uint32_t>(crc));
  return out + data;
}

// Literals only: what a compressor that finds no repeats writes.
inline std::string compressLiterally(std::string_view text) {
  std::vector<LzfuToken> tokens;
  for (char c : text) tokens.push_back(literal(c));
  return lzfuStream(lzfuData(tokens), static_cast<std::uint32_t>(text.size()));
}

}  // namespace brambix::email_reader::testing
