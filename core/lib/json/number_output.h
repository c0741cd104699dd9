// Numbers as the writers print them: the engine's text for a Number, with a fast
// path for the integers that make up most documents.
#pragma once

#include <cstddef>
#include <string>

namespace brambix::json {

// The most bytes writeSafeInteger writes ("-9007199254740991").
inline constexpr std::size_t kIntegerRoom = 20;

// The digits of a value that is an integer of magnitude below 2^53, written at
// `out` (at most kIntegerRoom bytes); their end, or nullptr for any other value.
char* writeSafeInteger(char* out, double value);

// The most bytes writeJsonNumber writes.
inline constexpr std::size_t kNumberRoom = 32;
// String(value) as appendJsonNumber gives it, written at `out` (kNumberRoom bytes); answers its end.
char* writeJsonNumber(char* out, double value);

// String(value) for finite values (-0 gives "0"); "null" for NaN and the
// infinities, as JSON.stringify writes them.
void appendJsonNumber(std::string& out, double value);

}  // namespace brambix::json
