/*
 * Keeps every node in one vector addressed by NodeId, so containers hold child ids rather than
 * owning children. put keeps entries in insertion order while index maps a kind-tagged key to its
 * position.
 */
#include "core/tools/php-tools/php_value.h"

namespace brambix::php_tools {

NodeId PhpDocument::add(PhpKind kind, std::string text) {
  PhpNode node;
  node.kind = kind;
  node.text = std::move(text);
  nodes_.push_back(std::move(node));
  // An id is the node's position; a reference from node() may dangle once a later add grows the
  // vector.
  return static_cast<NodeId>(nodes_.size() - 1);
}

void PhpDocument::put(NodeId container, std::string key, bool intKey, NodeId value) {
  PhpNode& node = nodes_[container];
  // Tagging with "i" or "s" keeps int key 1 and string key "1" apart.
  const auto [it, added] = node.index.try_emplace((intKey ? "i" : "s") + key, node.entries.size());
  if (added) {
    node.entries.push_back({std::move(key), intKey, value});
  } else {
    node.entries[it->second].value = value;
  }
}

bool isIntegerKey(std::string_view key) {
  const bool negative = !key.empty() && key[0] == '-';
  const std::string_view digits = key.substr(negative ? 1 : 0);
  if (digits.empty() || digits.size() > 19) return false;
  // "0" is the only key with a leading zero; "-0" and "01" stay strings.
  if (digits[0] == '0') return digits.size() == 1 && !negative;
  for (const char c : digits)
    if (c < '0' || c > '9') return false;
  if (digits.size() < 19) return true;
  // Equal lengths, so comparing the text compares the values.
  return digits <= (negative ? std::string_view("9223372036854775808") : std::string_view("9223372036854775807"));
}

}  // namespace brambix::php_tools
