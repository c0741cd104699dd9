// The inspector's text input: hex pairs, one PEM block or Base64, turned into the
// bytes the decoder reads.
#pragma once

#include <cstdint>
#include <string_view>
#include <vector>

#include "core/lib/result.h"

namespace brambix::asn1_inspector {

enum class InputFormat { Pem, Hex, Base64 };

inline constexpr std::size_t kMaxInputCharacters = 3'000'000;

inline constexpr std::string_view kInputTooLongMessage = "Input is limited to 3 million characters.";
inline constexpr std::string_view kHexMessage = "Enter complete hex byte pairs, separated by optional spaces.";
inline constexpr std::string_view kPemMessage = "Enter one complete PEM block with matching labels.";
inline constexpr std::string_view kBase64Message = "Invalid Base64 data.";

// The text's bytes in `format`; the length limit counts UTF-16 code units, as the
// interface measures text.
Result<std::vector<std::uint8_t>> inputBytes(std::u16string_view text, InputFormat format);

}  // namespace brambix::asn1_inspector
