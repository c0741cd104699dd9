/*
 * Stores every value as a 16-byte node in one vector. Strings and exact numbers are offset/length
 * slices of text_ or input_, while arrays and objects are ranges in items_ and members_. Offsets
 * are kept instead of pointers, so the backing vectors can grow freely. addObject applies the
 * repeated-key and index-first ordering rules. Sixteen hashed slots remember recent key sequences,
 * so that an object repeating one skips both checks. clearValues drops nodes, texts, entries and
 * shapes but keeps the adopted input.
 */
#include "core/lib/json/value.h"

#include <algorithm>
#include <string>
#include <unordered_map>

#include "core/lib/json/number_text.h"

namespace brambix::json {

double Document::number(ValueId id) const {
  const Node& node = nodes_[id];
  if (node.kind == Kind::Number) return node.number;
  // Every kind other than the two numeric ones reads as 0.
  if (node.kind != Kind::ExactNumber) return 0;
  // The decimal text is parsed on every call; nothing is cached.
  return jsonNumberToDouble(text(id));
}

void Document::reserve(std::size_t nodes) {
  nodes_.reserve(nodes);
  // Every member has a key node and a value node; most values sit in objects.
  members_.reserve(nodes / 2);
  items_.reserve(nodes / 4);
}

void Document::clearValues() {
  nodes_.clear();
  items_.clear();
  members_.clear();
  text_.clear();
  shapes_.clear();  // node numbers are given out again
  root_ = 0;
}

namespace {

constexpr std::size_t kShapeSlots = 16;

// Callers pass at least two members, so front() and back() exist. The slot mixes the count with
// the first and last key ids and keeps bits from 16 up.
std::size_t shapeSlot(std::span<const Member> members) {
  const std::uint32_t mixed = (static_cast<std::uint32_t>(members.size()) * 0x9E3779B1u) ^
                              (members.front().key * 0x85EBCA6Bu) ^ (members.back().key * 0xC2B2AE35u);
  return (mixed >> 16) % kShapeSlots;
}

}  // namespace

bool Document::repeatsKnownShape(std::span<const Member> members) const {
  // Sizes outside 2 to kShapeKeys are never remembered, so they cannot match.
  if (shapes_.empty() || members.size() < 2 || members.size() > kShapeKeys) return false;
  const Shape& shape = shapes_[shapeSlot(members)];
  // Two shapes can share a slot, so a hit still needs the same count and every key id in the same
  // order.
  if (shape.count != members.size()) return false;
  for (std::size_t i = 0; i < members.size(); ++i) {
    if (shape.keys[i] != members[i].key) return false;
  }
  return true;
}

void Document::rememberShape(std::span<const Member> members) {
  if (members.size() < 2 || members.size() > kShapeKeys) return;
  // Slots are allocated lazily, on the first object worth remembering.
  if (shapes_.empty()) shapes_.resize(kShapeSlots);
  Shape& shape = shapes_[shapeSlot(members)];
  // A new shape simply overwrites whatever the slot held before.
  shape.count = static_cast<std::uint32_t>(members.size());
  for (std::size_t i = 0; i < members.size(); ++i) shape.keys[i] = members[i].key;
}

ValueId Document::push(Node node) {
  nodes_.push_back(node);
  return static_cast<ValueId>(nodes_.size() - 1);
}

ValueId Document::addNull() {
  Node node{Kind::Null, 0, 0, {}};
  node.start = 0;
  return push(node);
}

ValueId Document::addBoolean(bool value) {
  // The boolean lives in count and is read back by boolean() as count != 0.
  Node node{Kind::Boolean, 0, value ? 1u : 0u, {}};
  node.start = 0;
  return push(node);
}

ValueId Document::addNumber(double value) {
  Node node{Kind::Number, 0, 0, {}};
  node.number = value;
  return push(node);
}

ValueId Document::addExactNumber(std::string_view decimalText) {
  Node node{Kind::ExactNumber, 0, static_cast<std::uint32_t>(decimalText.size()), {}};
  // The node records where its bytes start in text_ rather than a pointer, so later appends that
  // reallocate text_ leave it valid.
  node.start = text_.size();
  text_.append(decimalText);
  return push(node);
}

ValueId Document::addString(std::string_view utf8) {
  Node node{Kind::String, 0, static_cast<std::uint32_t>(utf8.size()), {}};
  node.start = text_.size();
  text_.append(utf8);
  return push(node);
}

ValueId Document::addInputString(std::size_t offset, std::size_t length, bool plain) {
  Node node{
      Kind::String, static_cast<std::uint8_t>(kInInput | (plain ? kPlain : 0)), static_cast<std::uint32_t>(length), {}};
  node.start = offset;
  return push(node);
}

ValueId Document::addArray(std::span<const ValueId> items) {
  Node node{Kind::Array, 0, static_cast<std::uint32_t>(items.size()), {}};
  node.start = items_.size();
  items_.insert(items_.end(), items.begin(), items.end());
  return push(node);
}

bool isCanonicalArrayIndex(std::string_view key, std::uint32_t* index) {
  // Eleven or more digits exceed 4294967294 anyway. The empty key is not an index.
  if (key.empty() || key.size() > 10) return false;
  // "0" alone is an index, but "01" is not.
  if (key.size() > 1 && key[0] == '0') return false;
  std::uint64_t value = 0;
  for (char c : key) {
    if (c < '0' || c > '9') return false;
    // Ten digits fit in 64 bits (at most 9999999999), so the sum cannot overflow before the range
    // check.
    value = value * 10 + static_cast<std::uint64_t>(c - '0');
  }
  // The limit stops one short of the 32-bit maximum: "4294967294" is accepted, "4294967295" is
  // not.
  if (value > 4294967294ull) return false;
  if (index) *index = static_cast<std::uint32_t>(value);
  return true;
}

ValueId Document::addObject(std::span<const Member> members) {
  const std::size_t first = members_.size();
  // Only shapes stored with no repeated and no index key are remembered, so the members are copied
  // as they are.
  if (repeatsKnownShape(members)) {
    members_.insert(members_.end(), members.begin(), members.end());
    Node node{Kind::Object, 0, static_cast<std::uint32_t>(members.size()), {}};
    node.start = first;
    return push(node);
  }
  bool anyIndex = false;
  // Repeated keys: the first place, the last value. Small objects compare
  // directly (lengths first); larger ones index their keys.
  if (members.size() <= 16) {
    // kept[i] is the key of members_[first + i], because both grow together.
    std::string_view kept[16];
    std::size_t keptCount = 0;
    for (const Member& member : members) {
      const std::string_view key = text(member.key);
      std::size_t i = 0;
      while (i < keptCount && (kept[i].size() != key.size() || kept[i] != key)) ++i;
      if (i < keptCount) {
        // A repeat keeps its first slot and takes the newer value: {a:1, b:2, a:3} becomes a:3,
        // b:2.
        members_[first + i].value = member.value;
      } else {
        kept[keptCount++] = key;
        members_.push_back(member);
        // The first-digit test skips the full check for most keys.
        anyIndex = anyIndex || (!key.empty() && key[0] >= '0' && key[0] <= '9' && isCanonicalArrayIndex(key));
      }
    }
  } else {
    // Maps each key to its absolute position in members_, so a repeat updates that entry in place.
    std::unordered_map<std::string_view, std::size_t> seen;
    seen.reserve(members.size());
    for (const Member& member : members) {
      const std::string_view key = text(member.key);
      auto [where, inserted] = seen.try_emplace(key, members_.size());
      if (inserted) {
        members_.push_back(member);
        anyIndex = anyIndex || isCanonicalArrayIndex(key);
      } else {
        members_[where->second].value = member.value;
      }
    }
  }
  // Array-index keys go first in ascending order; the rest keep their order.
  if (anyIndex) {
    const auto begin = members_.begin() + static_cast<std::ptrdiff_t>(first);
    // Moves index keys to the front, keeping the other keys in their first-appearance order.
    std::stable_partition(begin, members_.end(),
                          [this](const Member& m) { return isCanonicalArrayIndex(text(m.key)); });
    auto indexEnd =
        std::find_if(begin, members_.end(), [this](const Member& m) { return !isCanonicalArrayIndex(text(m.key)); });
    // Orders index keys by numeric value, not text: {"b", "10", "2"} ends up as "2", "10", "b".
    std::stable_sort(begin, indexEnd, [this](const Member& a, const Member& b) {
      std::uint32_t x = 0, y = 0;
      isCanonicalArrayIndex(text(a.key), &x);
      isCanonicalArrayIndex(text(b.key), &y);
      return x < y;
    });
  } else if (members_.size() - first == members.size()) {
    rememberShape(members);
  }
  // The count is the number of distinct keys, which can be smaller than members.size().
  Node node{Kind::Object, 0, static_cast<std::uint32_t>(members_.size() - first), {}};
  node.start = first;
  return push(node);
}

}  // namespace brambix::json
