// "Nest dot keys": one record's keys split at "." into nested objects, and
// objects whose keys are all integers turned into lists. Nodes live in one
// arena and the tree is walked with explicit stacks, so a key of many segments
// cannot exhaust the call stack.
#pragma once

#include <cstdint>
#include <string_view>
#include <vector>

namespace brambix::csv_json {

// A column's key as nesting sees it.
struct NestedKey {
  std::vector<std::string_view> segments;  // the whole key alone when it stays flat
  bool hasIndexSegment = false;            // a segment that is 0 or digits without a leading zero
};

// Splits at "."; a key with an empty segment stays one flat key.
NestedKey splitNestedKey(std::string_view key);

// "0", or digits without a leading zero.
bool isIndexSegment(std::string_view segment);

class RecordTree {
 public:
  enum class Kind : std::uint8_t { Leaf, Object, List };
  struct Node {
    std::string_view key;
    Kind kind = Kind::Object;
    std::uint32_t value = 0;  // a leaf's value: the caller's number for it
    std::vector<std::uint32_t> children;
  };

  void clear();
  // Sets `value` at the key's path: objects are made along it (anything else in
  // the way is replaced by an object), and an existing key keeps its place.
  void set(const NestedKey& key, std::uint32_t value);
  // Turns every object whose keys are all indexes (at least one) into a list in index order.
  void collapseLists();

  const Node& node(std::uint32_t id) const { return nodes_[id]; }
  static constexpr std::uint32_t kRoot = 0;

 private:
  std::uint32_t child(std::uint32_t parent, std::string_view key);
  std::vector<Node> nodes_{Node{}};
};

}  // namespace brambix::csv_json
