/*
 * Decodes BER/DER bytes into a tree of Nodes. decodeAsn1 rejects empty or oversized input, then
 * one Decoder walks the whole buffer. range reads headers back to back inside a span, recurses
 * into constructed values one level deeper, and previews universal primitive values. count_ is
 * shared by the whole walk, so the node limit applies to the tree rather than to each level. The
 * first fault stops decoding and becomes the returned message.
 */
#include "core/tools/asn1-inspector/decode.h"

#include "core/lib/keys/der.h"
#include "core/tools/asn1-inspector/previews.h"

namespace brambix::asn1_inspector {
namespace {

class Decoder {
 public:
  explicit Decoder(std::span<const std::uint8_t> bytes) : bytes_(bytes) {}

  // The elements that fill [begin, end) back to back. `depth` counts the
  // constructed values around the range; it is bounded, so recursion is safe.
  Result<std::vector<Node>> range(std::size_t begin, std::size_t end, int depth) {
    if (depth > kMaxDepth) return makeError(std::string(kNestingMessage));
    std::vector<Node> nodes;
    // Headers are read from the buffer cut at end, so a header that runs past its container reads
    // as truncated rather than borrowing the parent's bytes.
    const auto container = bytes_.first(end);
    for (std::size_t at = begin; at < end;) {
      // count_ is never reset, so the 10,001st node anywhere in the tree fails.
      if (++count_ > kMaxNodes) return makeError(std::string(kTooManyNodesMessage));
      const keys::DerHeaderRead read = keys::readDerHeader(container, at);
      if (read.problem) return headerError(*read.problem);
      const keys::DerHeader& header = read.header;
      const std::size_t valueAt = at + header.headerLength;
      // Checked before any value byte is looked at.
      if (header.length > end - valueAt)
        return makeError("Value at byte " + std::to_string(at) + " extends beyond its container.");
      // Class 0 number 0 is end-of-content, which belongs only to indefinite lengths, so it is
      // rejected here.
      if (header.tagClass == 0 && header.tagNumber == 0) return makeError(std::string(kEndOfContentMessage));
      // The cast cannot lose value because the length was just bounded by end - valueAt.
      const auto length = static_cast<std::size_t>(header.length);
      const auto value = bytes_.subspan(valueAt, length);

      Node node;
      node.offset = at;
      node.header = header.headerLength;
      node.length = length;
      node.tag = header.tagNumber;
      node.tagClass = header.tagClass;
      node.constructed = header.constructed;
      node.name = typeName(header.tagClass, header.tagNumber);
      node.hex = hexPreview(value);
      // Constructed values decode as a child range and universal primitives get a preview. A
      // failed preview fails the whole decode.
      if (header.constructed) {
        auto children = range(valueAt, valueAt + length, depth + 1);
        if (!children) return children.error();
        node.children = std::move(children.value());
      } else if (header.tagClass == 0) {
        auto preview = valuePreview(header.tagNumber, value);
        if (!preview) return preview.error();
        node.value = std::move(preview.value());
      }
      nodes.push_back(std::move(node));
      // The next element starts right after this value, so siblings must tile the range exactly.
      at = valueAt + length;
    }
    return nodes;
  }

 private:
  // Each fault has its own message; only truncation reports the byte offset.
  static Error headerError(const keys::DerHeaderProblem& problem) {
    switch (problem.fault) {
      case keys::DerHeaderFault::Indefinite: return makeError(std::string(kIndefiniteMessage));
      case keys::DerHeaderFault::LengthTooLong: return makeError(std::string(kLengthFieldMessage));
      case keys::DerHeaderFault::TagTooLarge: return makeError(std::string(kTagTooLargeMessage));
      case keys::DerHeaderFault::Truncated: break;
    }
    return makeError("Truncated data at byte " + std::to_string(problem.offset) + ".");
  }

  std::span<const std::uint8_t> bytes_;
  std::size_t count_ = 0;
};

}  // namespace

Result<std::vector<Node>> decodeAsn1(std::span<const std::uint8_t> bytes) {
  if (bytes.empty()) return makeError(std::string(kEmptyMessage));
  if (bytes.size() > kMaxDataBytes) return makeError(std::string(kTooLargeMessage));
  return Decoder(bytes).range(0, bytes.size(), 0);
}

// Any value other than 0, 1 or 2 is named Private.
std::string_view tagClassName(std::uint8_t tagClass) {
  switch (tagClass) {
    case 0: return "Universal";
    case 1: return "Application";
    case 2: return "Context-specific";
    default: return "Private";
  }
}

}  // namespace brambix::asn1_inspector
