// Strict UTF-8: well-formed sequences only (Unicode's table 3-7). Overlong forms,
// encoded surrogates, values past U+10FFFF and cut-off sequences are refused
// instead of being replaced, for readers that must reject such bytes (hex
// decoding, percent-decoding). A byte-order mark is text like any other and is kept.
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <string>

namespace brambix::text {

// The length of the sequence a lead byte starts (1-4), or 0 for a byte that
// cannot start one (a continuation byte, C0, C1, F5-FF).
int utf8SequenceLength(std::uint8_t lead);

// The code point of exactly one well-formed sequence; nothing otherwise.
std::optional<char32_t> decodeUtf8Sequence(std::span<const std::uint8_t> sequence);

// The whole text as UTF-16; on failure nothing, with `failedAt` (when given) set
// to the offset of the first byte of the sequence that is not well formed.
std::optional<std::u16string> decodeUtf8Strict(std::span<const std::uint8_t> bytes, std::size_t* failedAt = nullptr);

// Whether the bytes are well-formed UTF-8 throughout, without decoding them.
bool isUtf8Strict(std::span<const std::uint8_t> bytes);

}  // namespace brambix::text
