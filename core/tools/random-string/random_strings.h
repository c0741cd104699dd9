// Random identifiers and tokens: Nano IDs, strings over a chosen or typed
// alphabet, and random bytes as hex or Base64URL, each with an optional prefix.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/lib/random/random_source.h"
#include "core/lib/result.h"

namespace brambix::random_string {

inline constexpr char kNoSetMessage[] = "Select at least one character set or enter an alphabet.";
inline constexpr char kOneCharacterMessage[] = "The alphabet needs at least 2 different characters.";
inline constexpr char kTooManyMessage[] = "The alphabet can have at most 256 different characters.";

enum class Format { NanoId, Custom, Hex, Base64Url };

std::optional<Format> formatFromName(std::string_view name);

struct LengthRule {
  int min;
  int max;
  int start;
};
// Characters for Nano ID and Custom, random bytes for Hex and Base64URL.
constexpr LengthRule lengthRule(Format format) {
  switch (format) {
    case Format::Hex: return {1, 128, 16};
    case Format::Base64Url: return {1, 128, 32};
    default: return {1, 256, 21};
  }
}
inline constexpr LengthRule kCountRule{1, 500, 1};

struct CharacterSets {
  bool lowercase = true;
  bool uppercase = true;
  bool digits = true;
  bool symbols = false;
};

// The Custom alphabet in force, by code point: the typed alphabet when it is not
// empty, else the sets on; later repeats of a character are dropped.
Result<std::u32string> customAlphabet(std::u16string_view typed, const CharacterSets& sets);

// The alphabet a format draws from (Custom's as customAlphabet gives it).
Result<std::u32string> alphabetFor(Format format, std::u16string_view typed, const CharacterSets& sets);

// `length` characters of the alphabet: bytes are masked to the smallest 2^k - 1
// covering the alphabet and those that fall outside it are discarded, so that
// every character is equally likely.
std::u16string uniformString(const std::u32string& alphabet, int length, random::RandomSource& source);

struct Request {
  Format format = Format::NanoId;
  int length = 21;  // already in range
  int count = 5;    // already in range
  std::u16string prefix;
  std::u16string typedAlphabet;
  CharacterSets sets;
};

struct Strings {
  std::u16string text;  // the strings, one per line
  double entropyBits;   // of one string; the prefix adds none
  std::size_t alphabetSize;
};

Result<Strings> generateStrings(const Request& request, random::RandomSource& source);

// The status parts: "~126 bits", "5 strings", "64-character alphabet".
std::vector<std::string> statusParts(const Strings& strings, int count);

}  // namespace brambix::random_string
