// Base64 (RFC 4648): the standard and the URL-safe alphabet, as the Base64 tool,
// the command line and other tools read and write it.
//
// Encoding is table-driven and writes into caller-owned memory, so a large input
// can be encoded in slices (each a multiple of 3 bytes but the last) without a
// second copy. Decoding is a streaming decoder that validates as it goes: it
// accepts both alphabets mixed, missing padding and whitespace anywhere, and
// refuses anything else with the user-facing messages below.
#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "core/lib/result.h"

namespace brambix::codec {

inline constexpr std::string_view kBase64EmptyMessage = "Please enter Base64 to decode.";
inline constexpr std::string_view kBase64FormatMessage = "Invalid Base64 format";

// Characters written for `bytes` input bytes: padded to a multiple of 4 for the
// standard form, unpadded for the URL-safe form.
constexpr std::size_t base64EncodedLength(std::size_t bytes, bool urlSafe) {
  return urlSafe ? bytes / 3 * 4 + (bytes % 3 == 0 ? 0 : bytes % 3 + 1) : (bytes + 2) / 3 * 4;
}

// Writes the Base64 of `bytes` at `out` (room for base64EncodedLength) and returns
// the end. The standard form is padded with "="; the URL-safe form uses "-" and "_"
// and has no padding. Only the last slice of a larger input may have a length
// that is not a multiple of 3.
char* encodeBase64Into(std::span<const std::uint8_t> bytes, bool urlSafe, char* out);

std::string encodeBase64(std::span<const std::uint8_t> bytes, bool urlSafe = false);

// Reads Base64 text fed in pieces of any size, in UTF-8 or in UTF-16 code units:
//   - whitespace (the JavaScript set, so also no-break and ideographic spaces) is skipped;
//   - "A"-"Z", "a"-"z", "0"-"9", "+", "/", "-", "_" are data, "-" and "_" read as "+" and "/";
//   - at most two "=" may end the data; nothing but whitespace and "=" may follow one;
//   - at the end, a last group of one character is refused, two or three give one or
//     two bytes (bits beyond the last whole byte are ignored), and text with nothing
//     but whitespace fails with kBase64EmptyMessage.
// Any other character fails with kBase64FormatMessage. After a failure the decoder
// keeps failing.
class Base64Decoder {
 public:
  // The most bytes one feed() of `units` code units can write.
  static constexpr std::size_t maxDecodedLength(std::size_t units) { return units / 4 * 3 + 3; }

  // Decodes what it can of `text` into `out` and answers the number of bytes written.
  Result<std::size_t> feed(std::string_view utf8, std::uint8_t* out);
  Result<std::size_t> feed(std::u16string_view text, std::uint8_t* out);

  // Ends the text: writes the last 0, 1 or 2 bytes into `out`, or fails.
  Result<std::size_t> finish(std::uint8_t* out);

 private:
  template <class Unit>
  Result<std::size_t> feedUnits(const Unit* begin, const Unit* end, std::uint8_t* out);
  bool takeUtf8(const std::uint8_t*& at, const std::uint8_t* end);  // a multibyte sequence
  bool take(std::uint32_t code);                                    // one code point beyond the fast path

  std::uint32_t bits_ = 0;  // the sextets of the group in progress
  int held_ = 0;            // how many (0-3)
  int padding_ = 0;         // "=" seen
  bool content_ = false;    // anything but whitespace seen
  bool failed_ = false;
  std::uint8_t pending_[3] = {};  // a UTF-8 sequence cut at the end of a piece
  int pendingLength_ = 0;
  std::uint8_t* out_ = nullptr;
};

// Decodes a whole text (UTF-8 or UTF-16) with Base64Decoder.
Result<std::vector<std::uint8_t>> decodeBase64(std::string_view utf8);
Result<std::vector<std::uint8_t>> decodeBase64(std::u16string_view text);

// The lenient reading that mail bodies and encoded words need: every character
// outside both alphabets (line breaks, "=", stray bytes) is skipped, "-" and "_"
// read as "+" and "/", and a missing padding is supplied. A single character left
// over at the end carries no whole byte and is dropped. Never fails.
// `out` needs room for maxLenientDecodedLength(text.size()) bytes; answers the
// number written.
constexpr std::size_t maxLenientDecodedLength(std::size_t units) { return units / 4 * 3 + 3; }
std::size_t decodeBase64LenientInto(std::string_view text, std::uint8_t* out);
std::vector<std::uint8_t> decodeBase64Lenient(std::string_view text);

}  // namespace brambix::codec
