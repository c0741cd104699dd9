/*
 * Resolves the alphabet for a format and builds each string's body. Nano ID and Custom draw
 * characters by masking random bytes and discarding those that fall past the alphabet. Hex and
 * Base64URL instead encode `length` raw bytes. generateStrings ties these together: it resolves
 * the alphabet first and returns its error untouched, then works out one string's entropy, then
 * writes `count` lines of prefix plus body from the same source. statusParts turns the result into
 * the three status pieces.
 */
#include "core/tools/random-string/random_strings.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <unordered_set>
#include <utility>

#include "core/lib/codec/base64.h"
#include "core/lib/codec/hex.h"
#include "core/lib/text/name_table.h"
#include "core/lib/text/utf16.h"

namespace brambix::random_string {
namespace {

// 64 characters, so the mask is 63 and every byte lands.
constexpr std::u32string_view kNanoIdAlphabet = U"useandom-26T198340PX75pxJACKVERYMINDBUSHWOLF_GQZbfghjklqvwyzrict";
constexpr std::u32string_view kHexAlphabet = U"0123456789abcdef";
constexpr std::u32string_view kBase64UrlAlphabet = U"ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789-_";
// An index comes from one masked byte, so at most 256 characters can ever be reached.
constexpr std::size_t kMaxAlphabet = 256;
// Caps the bytes asked of the source per fill, however long the string.
constexpr std::size_t kMaxStep = 65536;

// Surrogate pairs become single code points, so an astral character counts once in the alphabet
// and is never split in output.
std::u32string codePoints(std::u16string_view text) {
  std::u32string out;
  for (std::size_t at = 0; at < text.size();) {
    const auto point = text::codePointAt(text, at);
    out.push_back(point.codePoint);
    at += point.units;
  }
  return out;
}

// Keeps the first occurrence of each character in its original order. "abca" gives "abc".
std::u32string withoutRepeats(std::u32string_view characters) {
  std::u32string out;
  std::unordered_set<char32_t> seen;
  for (char32_t c : characters) {
    if (seen.insert(c).second) out.push_back(c);
  }
  return out;
}

// `length` counts bytes, not characters. Both encodings are ASCII, so widening each byte to one
// UTF-16 unit is exact.
std::u16string bytesBody(Format format, int length, random::RandomSource& source) {
  std::vector<std::uint8_t> bytes(static_cast<std::size_t>(length));
  source.fill(bytes);
  const std::string ascii = format == Format::Hex ? codec::encodeHex(bytes) : codec::encodeBase64(bytes, true);
  return {ascii.begin(), ascii.end()};
}

}  // namespace

// An unknown name gives nullopt. The wasm bindings fall back to Nano ID.
std::optional<Format> formatFromName(std::string_view name) {
  static constexpr text::NameTable<Format, 4> kNames{{
      {"nanoid", Format::NanoId},
      {"custom", Format::Custom},
      {"hex", Format::Hex},
      {"base64url", Format::Base64Url},
  }};
  return text::findByName(kNames, name);
}

// A non-empty typed alphabet replaces the sets entirely. The checks run on distinct code points in
// order. An empty result can only come from all sets off. "aaaa" shrinks to "a" and gets the
// one-character message. 257 distinct characters fail, 256 pass.
Result<std::u32string> customAlphabet(std::u16string_view typed, const CharacterSets& sets) {
  std::u32string characters;
  if (!typed.empty()) {
    characters = codePoints(typed);
  } else {
    if (sets.lowercase) characters += U"abcdefghijklmnopqrstuvwxyz";
    if (sets.uppercase) characters += U"ABCDEFGHIJKLMNOPQRSTUVWXYZ";
    if (sets.digits) characters += U"0123456789";
    if (sets.symbols) characters += U"!#$%&()*+,-./:;<=>?@[]^_{|}~";
  }
  std::u32string alphabet = withoutRepeats(characters);
  if (alphabet.empty()) return makeError(kNoSetMessage);
  if (alphabet.size() < 2) return makeError(kOneCharacterMessage);
  if (alphabet.size() > kMaxAlphabet) return makeError(kTooManyMessage);
  return alphabet;
}

Result<std::u32string> alphabetFor(Format format, std::u16string_view typed, const CharacterSets& sets) {
  switch (format) {
    case Format::NanoId: return std::u32string(kNanoIdAlphabet);
    case Format::Hex: return std::u32string(kHexAlphabet);
    case Format::Base64Url: return std::u32string(kBase64UrlAlphabet);
    // Custom, along with any other value, goes to the sets-or-typed rules.
    default: return customAlphabet(typed, sets);
  }
}

// Returns an empty body for a non-positive length or an empty alphabet.
std::u16string uniformString(const std::u32string& alphabet, int length, random::RandomSource& source) {
  std::u16string body;
  if (length <= 0 || alphabet.empty()) return body;
  const std::size_t n = alphabet.size();
  std::size_t mask = 1;
  while (mask < n - 1) mask = mask << 1 | 1;
  // Bytes per fill scale with the expected discard rate. For n = 64 and length 21, 1.6 × 63 × 21 /
  // 64 = 33.075, so 34 bytes are used. Since length, mask and n are positive here, step is never
  // 0.
  const auto step = std::min(
      kMaxStep, static_cast<std::size_t>(std::ceil(1.6 * static_cast<double>(mask) * length / static_cast<double>(n))));
  std::vector<std::uint8_t> bytes(step);
  int made = 0;
  int discards = 0;
  while (made < length) {
    source.fill(bytes);
    for (std::size_t i = 0; i < step && made < length; ++i) {
      std::size_t index = bytes[i] & mask;
      if (index >= n) {
        // Fixed bytes that never land inside the alphabet would loop for ever.
        if (++discards < random::kMaxDiscards) continue;
        index %= n;
      }
      discards = 0;
      // An astral code point is written as a surrogate pair, one character of output.
      text::appendUtf16(body, alphabet[index]);
      ++made;
    }
  }
  return body;
}

// The alphabet is resolved even for byte formats, so alphabetSize reports 16 for hex and 64 for
// Base64URL.
Result<Strings> generateStrings(const Request& request, random::RandomSource& source) {
  auto alphabet = alphabetFor(request.format, request.typedAlphabet, request.sets);
  if (!alphabet) return alphabet.error();
  const bool bytes = request.format == Format::Hex || request.format == Format::Base64Url;
  Strings out{{}, 0, alphabet.value().size()};
  // Byte formats carry 8 bits per random byte. The others carry length × log2(n): 21 Nano ID
  // characters give 21 × 6 = 126, and 21 characters over 62 give about 125.04. The prefix is not
  // counted.
  out.entropyBits =
      bytes ? 8.0 * request.length
            : (out.alphabetSize < 2 ? 0 : request.length * std::log2(static_cast<double>(out.alphabetSize)));
  for (int i = 0; i < request.count; ++i) {
    // Newlines separate the strings. None follows the last.
    if (i > 0) out.text.push_back(u'\n');
    out.text += request.prefix;
    out.text += bytes ? bytesBody(request.format, request.length, source)
                      : uniformString(alphabet.value(), request.length, source);
  }
  return out;
}

// The entropy is rounded to the nearest whole bit. Count is passed in because Strings does not
// keep it.
std::vector<std::string> statusParts(const Strings& strings, int count) {
  return {"~" + std::to_string(static_cast<long long>(std::llround(strings.entropyBits))) + " bits",
          std::to_string(count) + (count == 1 ? " string" : " strings"),
          std::to_string(strings.alphabetSize) + "-character alphabet"};
}

}  // namespace brambix::random_string
