// The inspector's readers on arbitrary input: no crash or hang, and every tree
// that comes back keeps within the limits and inside the data.
#include <cstddef>
#include <cstdint>
#include <span>
#include <string>

#include "core/tools/asn1-inspector/decode.h"
#include "core/tools/asn1-inspector/export.h"
#include "core/tools/asn1-inspector/input_bytes.h"

using namespace brambix;
using namespace brambix::asn1_inspector;

namespace {

void check(bool holds) {
  if (!holds) __builtin_trap();
}

// Answers the number of nodes; each lies within [begin, end) at most `depth` deep.
std::size_t checkNodes(const std::vector<Node>& nodes, std::size_t begin, std::size_t end, int depth) {
  check(depth <= kMaxDepth + 1);
  std::size_t count = 0;
  std::size_t at = begin;
  for (const Node& node : nodes) {
    check(node.offset == at);
    check(node.header + node.length <= end - node.offset);
    check(node.constructed || node.children.empty());
    at = node.offset + node.header + node.length;
    count += 1 + checkNodes(node.children, node.offset + node.header, at, depth + 1);
  }
  if (!nodes.empty()) check(at == end);
  return count;
}

void decode(std::span<const std::uint8_t> bytes) {
  auto tree = decodeAsn1(bytes);
  if (!tree) {
    check(!tree.error().message.empty());
    return;
  }
  check(checkNodes(tree.value(), 0, bytes.size(), 1) <= kMaxNodes);
  check(!nodesJson(tree.value()).empty());
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::span<const std::uint8_t> bytes(data, size);
  decode(bytes);
  // The same bytes as text in each format: the first byte picks it.
  if (size > 0) {
    const std::u16string text(data + 1, data + size);
    const auto format = static_cast<InputFormat>(data[0] % 3);
    auto read = inputBytes(text, format);
    if (read) decode(read.value());
  }
  return 0;
}
