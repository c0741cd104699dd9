/*
 * Builds one record's nested shape from split column keys. splitNestedKey cuts a name at dots.
 * RecordTree::set walks or creates a path of children from the root and marks the last node as a
 * leaf holding the caller's number. collapseLists then turns index-keyed objects into lists. Nodes
 * live in nodes_ and refer to each other by index, with node 0 as the root, and clear restores
 * that single root so one tree can be reused per record. Node keys are views into the caller's key
 * strings, which must outlive the tree.
 */
#include "core/tools/csv-json/record_tree.h"

#include <algorithm>

namespace brambix::csv_json {
namespace {

// Index segments in numeric order: a shorter digit run is the smaller number.
bool indexLess(std::string_view a, std::string_view b) { return a.size() != b.size() ? a.size() < b.size() : a < b; }

}  // namespace

bool isIndexSegment(std::string_view segment) {
  // "0" passes, while "07" and "" do not.
  if (segment.empty() || (segment.size() > 1 && segment[0] == '0')) return false;
  return std::all_of(segment.begin(), segment.end(), [](char c) { return c >= '0' && c <= '9'; });
}

NestedKey splitNestedKey(std::string_view key) {
  NestedKey split;
  std::size_t start = 0;
  for (;;) {
    const std::size_t dot = key.find('.', start);
    const std::string_view segment = key.substr(start, dot == std::string_view::npos ? dot : dot - start);
    // Any empty segment, whether leading, doubled or trailing as in ".c", "a..b" or "a.", keeps
    // the whole key as one segment with no index flag.
    if (segment.empty()) return NestedKey{{key}, false};
    split.segments.push_back(segment);
    split.hasIndexSegment = split.hasIndexSegment || isIndexSegment(segment);
    if (dot == std::string_view::npos) return split;
    start = dot + 1;
  }
}

void RecordTree::clear() {
  nodes_.clear();
  nodes_.push_back(Node{});
}

// Children are matched by key, so a key gets at most one node under a parent. New nodes start as
// objects appended after their siblings, which keeps first-set order. push_back may move nodes_,
// so callers look nodes up again by id.
std::uint32_t RecordTree::child(std::uint32_t parent, std::string_view key) {
  for (const std::uint32_t id : nodes_[parent].children)
    if (nodes_[id].key == key) return id;
  const auto id = static_cast<std::uint32_t>(nodes_.size());
  nodes_.push_back(Node{key, Kind::Object, 0, {}});
  nodes_[parent].children.push_back(id);
  return id;
}

// The last segment becomes a leaf and loses any children; an earlier leaf in the way becomes an
// object. For example, setting x and then x.y leaves x as {"y": …}.
void RecordTree::set(const NestedKey& key, std::uint32_t value) {
  std::uint32_t at = kRoot;
  for (std::size_t i = 0; i < key.segments.size(); ++i) {
    at = child(at, key.segments[i]);
    Node& node = nodes_[at];
    if (i + 1 == key.segments.size()) {
      node.kind = Kind::Leaf;
      node.value = value;
      node.children.clear();
    } else if (node.kind != Kind::Object) {
      node.kind = Kind::Object;
      node.children.clear();
    }
  }
}

void RecordTree::collapseLists() {
  // Parents before children in `order`; walked backwards, children come first.
  std::vector<std::uint32_t> order{kRoot};
  // Children are appended after their parents, giving breadth-first order.
  for (std::size_t i = 0; i < order.size(); ++i)
    for (const std::uint32_t id : nodes_[order[i]].children) order.push_back(id);
  for (auto it = order.rbegin(); it != order.rend(); ++it) {
    Node& node = nodes_[*it];
    // Leaves and empty objects are left as they are.
    if (node.kind != Kind::Object || node.children.empty()) continue;
    const bool allIndexes = std::all_of(node.children.begin(), node.children.end(),
                                        [&](std::uint32_t id) { return isIndexSegment(nodes_[id].key); });
    if (!allIndexes) continue;
    // Keys under one parent are distinct, so the sort gives a strict index order. For example, 10,
    // 2, 0 becomes 0, 2, 10.
    std::stable_sort(node.children.begin(), node.children.end(),
                     [&](std::uint32_t a, std::uint32_t b) { return indexLess(nodes_[a].key, nodes_[b].key); });
    node.kind = Kind::List;
  }
}

}  // namespace brambix::csv_json
