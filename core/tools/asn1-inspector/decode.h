// A bounded reader of definite-length BER/DER: the tag-length-value tree with a
// preview of common universal types. Every limit is a message, never a crash.
#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "core/lib/result.h"

namespace brambix::asn1_inspector {

inline constexpr std::size_t kMaxDataBytes = 1'000'000;
inline constexpr std::size_t kMaxNodes = 10'000;
inline constexpr int kMaxDepth = 40;

inline constexpr std::string_view kEmptyMessage = "Enter ASN.1 data.";
inline constexpr std::string_view kTooLargeMessage = "ASN.1 data is limited to 1 MB.";
inline constexpr std::string_view kTooManyNodesMessage = "More than 10,000 ASN.1 nodes.";
inline constexpr std::string_view kTagTooLargeMessage = "Tag number is too large.";
inline constexpr std::string_view kIndefiniteMessage =
    "Indefinite-length BER is not supported. Use definite-length DER/BER.";
inline constexpr std::string_view kLengthFieldMessage = "Length field is too large.";
inline constexpr std::string_view kEndOfContentMessage = "Unexpected end-of-content tag.";
inline constexpr std::string_view kNestingMessage = "Nesting exceeds 40 levels.";

struct Node {
  std::size_t offset = 0;  // of the tag
  std::size_t header = 0;  // tag and length bytes
  std::size_t length = 0;  // value bytes
  std::uint32_t tag = 0;
  std::uint8_t tagClass = 0;  // 0 universal, 1 application, 2 context-specific, 3 private
  bool constructed = false;
  std::u16string name;
  std::u16string value;  // the preview, universal primitive values only
  std::u16string hex;    // the first 256 value bytes, "…" after when longer
  std::vector<Node> children;
};

Result<std::vector<Node>> decodeAsn1(std::span<const std::uint8_t> bytes);

// "Universal", "Application", "Context-specific" or "Private".
std::string_view tagClassName(std::uint8_t tagClass);

}  // namespace brambix::asn1_inspector
