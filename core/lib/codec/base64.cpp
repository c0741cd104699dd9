#include "core/lib/codec/base64.h"

#include <array>
#include <cstring>

#include "core/lib/js/whitespace.h"

namespace brambix::codec {

namespace {

constexpr std::string_view kStandard = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
constexpr std::string_view kUrlSafe = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789-_";

// Two output characters per 12 input bits: one lookup and one 2-byte store per
// half of a 3-byte group.
using PairTable = std::array<std::array<char, 2>, 4096>;

constexpr PairTable makePairs(std::string_view alphabet) {
  PairTable table{};
  for (std::size_t i = 0; i < table.size(); ++i) table[i] = {alphabet[i >> 6], alphabet[i & 63]};
  return table;
}

constexpr PairTable kStandardPairs = makePairs(kStandard);
constexpr PairTable kUrlSafePairs = makePairs(kUrlSafe);

// Decoding: each table gives a character's six bits already shifted into place
// for its position in a group of four, so a whole group is four lookups ORed
// together. Anything that is not data sets kNotData, which sends the group to the
// careful path (whitespace, "=", a character from outside the alphabet).
constexpr std::uint32_t kNotData = 0x01000000;

constexpr int sextetOf(unsigned c) {
  if (c >= 'A' && c <= 'Z') return static_cast<int>(c - 'A');
  if (c >= 'a' && c <= 'z') return static_cast<int>(c - 'a' + 26);
  if (c >= '0' && c <= '9') return static_cast<int>(c - '0' + 52);
  if (c == '+' || c == '-') return 62;
  if (c == '/' || c == '_') return 63;
  return -1;
}

using GroupTable = std::array<std::uint32_t, 256>;

constexpr GroupTable makeGroupTable(int shift) {
  GroupTable table{};
  for (unsigned c = 0; c < 256; ++c) {
    const int sextet = sextetOf(c);
    table[c] = sextet < 0 ? kNotData : static_cast<std::uint32_t>(sextet) << shift;
  }
  return table;
}

constexpr GroupTable kGroup0 = makeGroupTable(18);
constexpr GroupTable kGroup1 = makeGroupTable(12);
constexpr GroupTable kGroup2 = makeGroupTable(6);
constexpr GroupTable kGroup3 = makeGroupTable(0);

inline void putGroup(std::uint8_t* out, std::uint32_t group) {
  out[0] = static_cast<std::uint8_t>(group >> 16);
  out[1] = static_cast<std::uint8_t>(group >> 8);
  out[2] = static_cast<std::uint8_t>(group);
}

constexpr bool isAsciiWhitespace(std::uint32_t c) { return c == ' ' || (c >= 0x09 && c <= 0x0D); }

// The length of the UTF-8 sequence a lead byte starts, for the leads that can
// start a whitespace character (all of them below U+10000); 0 for any other byte.
constexpr int sequenceLength(std::uint8_t lead) {
  if (lead >= 0xC2 && lead <= 0xDF) return 2;
  if (lead >= 0xE0 && lead <= 0xEF) return 3;
  return 0;
}

// The code point of a complete 2- or 3-byte sequence, or 0xFFFFFFFF when malformed.
std::uint32_t decodeSequence(const std::uint8_t* bytes, int length) {
  for (int i = 1; i < length; ++i)
    if ((bytes[i] & 0xC0) != 0x80) return 0xFFFFFFFF;
  if (length == 2) return ((bytes[0] & 0x1Fu) << 6) | (bytes[1] & 0x3Fu);
  const std::uint32_t code = ((bytes[0] & 0x0Fu) << 12) | ((bytes[1] & 0x3Fu) << 6) | (bytes[2] & 0x3Fu);
  return code < 0x800 ? 0xFFFFFFFF : code;
}

Error formatError() { return makeError(std::string(kBase64FormatMessage)); }

// Whether four units can index the 256-entry tables (bytes always can).
template <class Unit>
bool fitTables(const Unit* at) {
  if constexpr (sizeof(Unit) == 1) {
    (void)at;
    return true;
  } else {
    return (at[0] | at[1] | at[2] | at[3]) < 0x100;
  }
}

}  // namespace

char* encodeBase64Into(std::span<const std::uint8_t> bytes, bool urlSafe, char* out) {
  const PairTable& pairs = urlSafe ? kUrlSafePairs : kStandardPairs;
  const std::uint8_t* in = bytes.data();
  const std::uint8_t* const whole = in + bytes.size() / 3 * 3;
  // Four groups at a time gives the compiler independent lookups to overlap.
  while (whole - in >= 12) {
    for (int g = 0; g < 4; ++g) {
      const std::uint32_t group = (std::uint32_t{in[0]} << 16) | (std::uint32_t{in[1]} << 8) | in[2];
      std::memcpy(out, pairs[group >> 12].data(), 2);
      std::memcpy(out + 2, pairs[group & 0xFFF].data(), 2);
      in += 3;
      out += 4;
    }
  }
  while (in < whole) {
    const std::uint32_t group = (std::uint32_t{in[0]} << 16) | (std::uint32_t{in[1]} << 8) | in[2];
    std::memcpy(out, pairs[group >> 12].data(), 2);
    std::memcpy(out + 2, pairs[group & 0xFFF].data(), 2);
    in += 3;
    out += 4;
  }
  const std::string_view alphabet = urlSafe ? kUrlSafe : kStandard;
  const std::size_t rest = bytes.size() % 3;
  if (rest == 0) return out;
  const std::uint32_t group = (std::uint32_t{in[0]} << 16) | (rest == 2 ? std::uint32_t{in[1]} << 8 : 0);
  *out++ = alphabet[group >> 18];
  *out++ = alphabet[(group >> 12) & 63];
  if (rest == 2) *out++ = alphabet[(group >> 6) & 63];
  if (!urlSafe) {
    if (rest == 1) *out++ = '=';
    *out++ = '=';
  }
  return out;
}

std::string encodeBase64(std::span<const std::uint8_t> bytes, bool urlSafe) {
  std::string text(base64EncodedLength(bytes.size(), urlSafe), '\0');
  encodeBase64Into(bytes, urlSafe, text.data());
  return text;
}

bool Base64Decoder::take(std::uint32_t code) {
  if (code < 0x80) {
    const int sextet = sextetOf(code);
    if (sextet >= 0) {
      if (padding_ > 0) return false;  // data after "="
      content_ = true;
      bits_ = (bits_ << 6) | static_cast<std::uint32_t>(sextet);
      if (++held_ == 4) {
        putGroup(out_, bits_);
        out_ += 3;
        bits_ = 0;
        held_ = 0;
      }
      return true;
    }
    if (code == '=') {
      content_ = true;
      return ++padding_ <= 2;
    }
    return isAsciiWhitespace(code);
  }
  return code <= 0xFFFF && js::isJsWhitespace(static_cast<char16_t>(code));
}

bool Base64Decoder::takeUtf8(const std::uint8_t*& at, const std::uint8_t* end) {
  const int length = sequenceLength(*at);
  if (length == 0) return false;
  if (end - at < length) {  // finished by the next piece
    pendingLength_ = static_cast<int>(end - at);
    std::memcpy(pending_, at, static_cast<std::size_t>(pendingLength_));
    at = end;
    return true;
  }
  const std::uint32_t code = decodeSequence(at, length);
  at += length;
  return code != 0xFFFFFFFF && take(code);
}

template <class Unit>
Result<std::size_t> Base64Decoder::feedUnits(const Unit* at, const Unit* end, std::uint8_t* out) {
  if (failed_) return formatError();
  out_ = out;
  constexpr bool kUtf8 = sizeof(Unit) == 1;
  if constexpr (kUtf8) {
    // Complete a sequence that the previous piece cut.
    if (pendingLength_ > 0) {
      const int length = sequenceLength(pending_[0]);
      while (pendingLength_ < length && at < end) pending_[pendingLength_++] = static_cast<std::uint8_t>(*at++);
      if (pendingLength_ < length) return std::size_t{0};
      pendingLength_ = 0;
      const std::uint32_t code = decodeSequence(pending_, length);
      if (code == 0xFFFFFFFF || !take(code)) {
        failed_ = true;
        return formatError();
      }
    }
  }
  while (at < end) {
    // Whole groups of four data characters, while no group is half done.
    if (held_ == 0 && padding_ == 0) {
      while (end - at >= 4 && fitTables(at)) {
        const std::uint32_t group =
            kGroup0[static_cast<std::uint8_t>(at[0])] | kGroup1[static_cast<std::uint8_t>(at[1])] |
            kGroup2[static_cast<std::uint8_t>(at[2])] | kGroup3[static_cast<std::uint8_t>(at[3])];
        if (group & kNotData) break;
        putGroup(out_, group);
        out_ += 3;
        at += 4;
        content_ = true;
      }
      if (at == end) break;
    }
    const auto unit = static_cast<std::uint32_t>(static_cast<std::make_unsigned_t<Unit>>(*at));
    bool fine;
    if constexpr (kUtf8) {
      if (unit >= 0x80) {
        auto* bytes = reinterpret_cast<const std::uint8_t*>(at);
        fine = takeUtf8(bytes, reinterpret_cast<const std::uint8_t*>(end));
        at = reinterpret_cast<const Unit*>(bytes);
      } else {
        fine = take(unit);
        ++at;
      }
    } else {
      fine = take(unit);
      ++at;
    }
    if (!fine) {
      failed_ = true;
      return formatError();
    }
  }
  return static_cast<std::size_t>(out_ - out);
}

Result<std::size_t> Base64Decoder::feed(std::string_view utf8, std::uint8_t* out) {
  return feedUnits(utf8.data(), utf8.data() + utf8.size(), out);
}

Result<std::size_t> Base64Decoder::feed(std::u16string_view text, std::uint8_t* out) {
  return feedUnits(text.data(), text.data() + text.size(), out);
}

Result<std::size_t> Base64Decoder::finish(std::uint8_t* out) {
  if (failed_ || pendingLength_ > 0) {
    failed_ = true;
    return formatError();
  }
  if (!content_) return makeError(std::string(kBase64EmptyMessage));
  if (held_ == 1) {
    failed_ = true;
    return formatError();
  }
  // Two characters carry one byte and three carry two; their spare bits are dropped.
  if (held_ == 2) {
    out[0] = static_cast<std::uint8_t>(bits_ >> 4);
  } else if (held_ == 3) {
    out[0] = static_cast<std::uint8_t>(bits_ >> 10);
    out[1] = static_cast<std::uint8_t>(bits_ >> 2);
  }
  const std::size_t written = held_ == 0 ? 0 : static_cast<std::size_t>(held_ - 1);
  bits_ = 0;
  held_ = 0;
  return written;
}

namespace {

template <class Text>
Result<std::vector<std::uint8_t>> decodeWhole(Text text) {
  Base64Decoder decoder;
  std::vector<std::uint8_t> bytes(Base64Decoder::maxDecodedLength(text.size()));
  auto body = decoder.feed(text, bytes.data());
  if (!body) return body.error();
  auto tail = decoder.finish(bytes.data() + body.value());
  if (!tail) return tail.error();
  bytes.resize(body.value() + tail.value());
  return bytes;
}

}  // namespace

std::size_t decodeBase64LenientInto(std::string_view text, std::uint8_t* out) {
  const auto* at = reinterpret_cast<const std::uint8_t*>(text.data());
  const auto* const end = at + text.size();
  std::uint8_t* const start = out;
  std::uint32_t bits = 0;
  int held = 0;
  while (at < end) {
    // Whole groups of four while none is half done: mail wraps Base64 in lines of
    // 76, so most of the text goes this way and only line breaks take the slow one.
    if (held == 0) {
      while (end - at >= 4) {
        const std::uint32_t group = kGroup0[at[0]] | kGroup1[at[1]] | kGroup2[at[2]] | kGroup3[at[3]];
        if (group & kNotData) break;
        putGroup(out, group);
        out += 3;
        at += 4;
      }
      if (at == end) break;
    }
    const int sextet = sextetOf(*at++);
    if (sextet < 0) continue;
    bits = (bits << 6) | static_cast<std::uint32_t>(sextet);
    if (++held == 4) {
      putGroup(out, bits);
      out += 3;
      bits = 0;
      held = 0;
    }
  }
  if (held == 2) {
    *out++ = static_cast<std::uint8_t>(bits >> 4);
  } else if (held == 3) {
    *out++ = static_cast<std::uint8_t>(bits >> 10);
    *out++ = static_cast<std::uint8_t>(bits >> 2);
  }
  return static_cast<std::size_t>(out - start);
}

std::vector<std::uint8_t> decodeBase64Lenient(std::string_view text) {
  std::vector<std::uint8_t> bytes(maxLenientDecodedLength(text.size()));
  bytes.resize(decodeBase64LenientInto(text, bytes.data()));
  return bytes;
}

Result<std::vector<std::uint8_t>> decodeBase64(std::string_view utf8) { return decodeWhole(utf8); }
Result<std::vector<std::uint8_t>> decodeBase64(std::u16string_view text) { return decodeWhole(text); }

}  // namespace brambix::codec
