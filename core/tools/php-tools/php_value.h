// PHP values as the tool reads and writes them: one arena of nodes, so that no
// reader, writer or destructor recurses however deep the data nests.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace brambix::php_tools {

enum class PhpKind : std::uint8_t { Null, Bool, Int, Float, String, Array, Object, Custom, Enum, Ref };

using NodeId = std::uint32_t;

struct PhpEntry {
  std::string key;
  bool intKey = false;
  NodeId value = 0;
};

struct PhpNode {
  PhpKind kind = PhpKind::Null;
  bool boolean = false;
  // Int and Float: the number's text; String: its bytes; Custom: its raw data;
  // Enum: "Class:Case"; Ref: the referenced value's number.
  std::string text;
  std::string className;  // Object, Custom
  std::vector<PhpEntry> entries;
  std::unordered_map<std::string, std::size_t> index;  // (intKey ? "i" : "s") + key -> entry
};

class PhpDocument {
 public:
  NodeId add(PhpKind kind, std::string text = {});
  PhpNode& node(NodeId id) { return nodes_[id]; }
  const PhpNode& node(NodeId id) const { return nodes_[id]; }
  // Puts an entry: a key that exists (same kind and text) keeps its place and takes the value.
  void put(NodeId container, std::string key, bool intKey, NodeId value);

  NodeId root = 0;

 private:
  std::vector<PhpNode> nodes_;
};

// Whether a string key is an integer key: "0", or an optional "-" and digits
// without a leading zero, within the 64-bit range.
bool isIntegerKey(std::string_view key);

}  // namespace brambix::php_tools
