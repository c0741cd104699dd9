/*
 * Computes the structural difference between two JSON documents as a list of changes with
 * JSONPath-style paths and, in the same walk, the JSON Patch operations that turn the original
 * into the modified document, then writes both as text. Walk avoids recursion: compare either
 * records a type or scalar change at once or pushes a Frame for an object or an array, and run
 * calls step on the top frame until the stack is empty. Each step compares one child, which may
 * push, or finishes the frame with its removals and additions. path_ and pointer_ are shared
 * buffers that are cut back to the lengths saved in a frame before each child is appended.
 */
#include "core/tools/json-diff/json_diff.h"

#include <algorithm>
#include <memory>
#include <string_view>
#include <unordered_map>
#include <utility>
#include <vector>

#include "core/lib/js/json_quote_utf8.h"
#include "core/lib/json/json_writer.h"
#include "core/lib/json/stats.h"
#include "core/tools/json-diff/comparison_key.h"

namespace brambix::json_diff {
namespace {

using json::Kind;

bool isContainer(Kind kind) { return kind == Kind::Array || kind == Kind::Object; }

// ASCII letters, _ and $ may start a key, and digits may follow. Keys with any other byte,
// non-ASCII included, take the bracket form. For example, "a1" is written .a1 and "1a" is written
// ["1a"].
bool isIdentifier(std::string_view key) {
  if (key.empty()) return false;
  for (std::size_t i = 0; i < key.size(); ++i) {
    const char c = key[i];
    const bool letter = (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || c == '_' || c == '$';
    if (!letter && !(i > 0 && c >= '0' && c <= '9')) return false;
  }
  return true;
}

void appendKeyPath(std::string& path, std::string_view key, bool dot) {
  if (isIdentifier(key)) {
    if (dot) path.push_back('.');
    path.append(key);
    return;
  }
  path.push_back('[');
  js::appendJsonQuotedUtf8(path, key);
  path.push_back(']');
}

// Escapes each segment as RFC 6901 requires, one character at a time, so nothing is escaped twice.
// For example, "a/b~" becomes /a~1b~0.
void appendPointer(std::string& pointer, std::string_view segment) {
  pointer.push_back('/');
  for (char c : segment) {
    if (c == '~')
      pointer += "~0";
    else if (c == '/')
      pointer += "~1";
    else
      pointer.push_back(c);
  }
}

// Looks a member up by key: linear for small objects, hashed for large ones.
class MemberIndex {
 public:
  // The map is built only for objects with more than kLinear members. Its keys are string_views
  // into the document, so the document must outlive the index.
  MemberIndex(const Document& document, ValueId object) : document_(document), members_(document.members(object)) {
    if (members_.size() <= kLinear) return;
    map_.reserve(members_.size());
    for (const json::Member& m : members_) map_[document.text(m.key)] = m.value;
  }
  ValueId find(std::string_view key) const {
    if (members_.size() <= kLinear) {
      for (const json::Member& m : members_)
        if (document_.text(m.key) == key) return m.value;
      return kNoValue;
    }
    const auto it = map_.find(key);
    return it == map_.end() ? kNoValue : it->second;
  }

 private:
  static constexpr std::size_t kLinear = 8;
  const Document& document_;
  std::span<const json::Member> members_;
  std::unordered_map<std::string_view, ValueId> map_;
};

// Object frames pair members by key, Index frames pair items by position, and Keyed frames pair
// items by the value under the match key.
enum class FrameType : std::uint8_t { Object, Index, Keyed };

// pathLength and pointerLength are the buffer lengths to restore before each child. next is the
// cursor into members, items or pairs. phase 0 walks the original's members and phase 1 the
// modified one's. aMatched and bMatched flag the items in pairs.
struct Frame {
  FrameType type;
  ValueId a, b;
  std::size_t pathLength, pointerLength;
  std::size_t next = 0;
  int phase = 0;
  std::unique_ptr<MemberIndex> aIndex, bIndex;
  std::vector<std::pair<std::uint32_t, std::uint32_t>> pairs;  // Keyed: matched item indices
  std::vector<bool> aMatched, bMatched;
};

class Walk {
 public:
  // A match key that is empty or all whitespace turns key matching off.
  Walk(const Sides& sides, const DiffOptions& options)
      : a_(sides.original), b_(sides.modified), options_(options), byKey_(options.byKey && !blank(options.matchKey)) {}

  DiffResult run() {
    // The path starts at "$", while the pointer starts empty, which addresses the whole document
    // in JSON Patch.
    path_ = "$";
    compare(a_.root(), b_.root());
    while (!stack_.empty()) step();
    return std::move(result_);
  }

 private:
  static bool blank(std::string_view text) { return collapseWhitespace(text).empty(); }

  void change(ChangeKind kind, ValueId oldValue, ValueId newValue) {
    result_.changes.push_back({kind, path_, oldValue, newValue});
    // counts is indexed by the ChangeKind value, so each change adds one to its own kind's total.
    ++result_.counts[static_cast<int>(kind)];
  }
  void operation(PatchOp op, std::string pointer, ValueId value = kNoValue) {
    result_.patch.push_back({op, std::move(pointer), value});
  }

  // Types are compared by name. A type change replaces the whole value and does not descend.
  // Objects get their member indexes once, when their frame is pushed. Arrays choose their pairing
  // in compareArrays. Equal scalars by comparisonKey produce nothing.
  void compare(ValueId a, ValueId b) {
    const Kind ka = a_.kind(a);
    if (typeName(a_, a) != typeName(b_, b)) {
      change(ChangeKind::Type, a, b);
      operation(PatchOp::Replace, pointer_, b);
    } else if (ka == Kind::Object) {
      push(FrameType::Object, a, b);
      stack_.back().aIndex = std::make_unique<MemberIndex>(a_, a);
      stack_.back().bIndex = std::make_unique<MemberIndex>(b_, b);
    } else if (ka == Kind::Array) {
      compareArrays(a, b);
    } else if (comparisonKey(a_, a, options_.ignoreWhitespace) != comparisonKey(b_, b, options_.ignoreWhitespace)) {
      change(ChangeKind::Changed, a, b);
      operation(PatchOp::Replace, pointer_, b);
    }
  }

  void push(FrameType type, ValueId a, ValueId b) {
    // Saves the current path and pointer lengths so the frame's children can all start from this
    // value's position.
    stack_.push_back(Frame{type, a, b, path_.size(), pointer_.size()});
  }

  void at(const Frame& f) {
    path_.resize(f.pathLength);
    pointer_.resize(f.pointerLength);
  }
  // For example, index 3 adds [3] to the path and /3 to the pointer.
  void atIndex(const Frame& f, std::size_t index) {
    at(f);
    const std::string digits = std::to_string(index);
    path_ += "[" + digits + "]";
    appendPointer(pointer_, digits);
  }
  // Writes a path such as $.items[?(@.id==7)], with the key's value taken from the given item as
  // compact JSON. The pointer is left at the array's own position.
  void atKeyMatch(const Frame& f, const Document& document, ValueId item) {
    at(f);
    const ValueId value = MemberIndex(document, item).find(options_.matchKey);
    path_ += "[?(@";
    appendKeyPath(path_, options_.matchKey, true);
    path_ += "==" + json::formatJson(document, value, 0) + ")]";
  }

  // Unordered comparison wins when ignoreOrder is set and both arrays hold only scalars. Next
  // comes key matching, when every item on both sides qualifies. Otherwise items are compared by
  // index, and keyFallbacks counts the times this happens with an object present on either side.
  void compareArrays(ValueId a, ValueId b) {
    const auto as = a_.items(a), bs = b_.items(b);
    if (options_.ignoreOrder && allScalars(a_, as) && allScalars(b_, bs)) return compareMultisets(as, bs);
    if (byKey_) {
      std::unordered_map<std::string, std::uint32_t> aKeys, bKeys;
      if (keyed(a_, as, aKeys) && keyed(b_, bs, bKeys)) {
        push(FrameType::Keyed, a, b);
        Frame& f = stack_.back();
        f.aMatched.assign(as.size(), false);
        f.bMatched.assign(bs.size(), false);
        // Each of the original's items is paired with the modified item that has the same key, in
        // the original's order. Items left without a pair become removals or additions when
        // stepKeyed finishes.
        for (std::uint32_t i = 0; i < as.size(); ++i) {
          const ValueId key = MemberIndex(a_, as[i]).find(options_.matchKey);
          const auto found = bKeys.find(comparisonKey(a_, key, options_.ignoreWhitespace));
          if (found == bKeys.end()) continue;
          f.pairs.emplace_back(i, found->second);
          f.aMatched[i] = true;
          f.bMatched[found->second] = true;
        }
        return;
      }
      if (anyObject(a_, as) || anyObject(b_, bs)) ++result_.keyFallbacks;
    }
    push(FrameType::Index, a, b);
  }

  static bool allScalars(const Document& d, std::span<const ValueId> items) {
    for (ValueId v : items)
      if (isContainer(d.kind(v))) return false;
    return true;
  }
  static bool anyObject(const Document& d, std::span<const ValueId> items) {
    for (ValueId v : items)
      if (d.kind(v) == Kind::Object) return true;
    return false;
  }
  // Whether every item is an object with a scalar under the match key, no key repeated.
  bool keyed(const Document& d, std::span<const ValueId> items, std::unordered_map<std::string, std::uint32_t>& keys) {
    // keys maps each item's key to its index. A repeated key makes emplace fail and so rejects the
    // whole array.
    keys.reserve(items.size());
    for (std::uint32_t i = 0; i < items.size(); ++i) {
      if (d.kind(items[i]) != Kind::Object) return false;
      const ValueId key = MemberIndex(d, items[i]).find(options_.matchKey);
      if (key == kNoValue || isContainer(d.kind(key))) return false;
      if (!keys.emplace(comparisonKey(d, key, options_.ignoreWhitespace), i).second) return false;
    }
    return true;
  }

  // Each modified item takes one unused original item with an equal key, the lowest index first,
  // because each list is stored in descending order and pop_back takes its end. For example, a =
  // [1,2,2] and b = [2,3] store "n2" as [2,1], so b's 2 takes index 1, 3 is added, and indexes 0
  // and 2 are removed.
  void compareMultisets(std::span<const ValueId> as, std::span<const ValueId> bs) {
    const std::size_t pathLength = path_.size(), pointerLength = pointer_.size();
    const std::string arrayPointer = pointer_;
    std::unordered_map<std::string, std::vector<std::uint32_t>> unconsumed;  // each list in descending order
    for (std::size_t i = as.size(); i-- > 0;)
      unconsumed[comparisonKey(a_, as[i], options_.ignoreWhitespace)].push_back(static_cast<std::uint32_t>(i));
    std::vector<bool> consumed(as.size(), false);
    std::vector<std::uint32_t> added;
    for (std::uint32_t j = 0; j < bs.size(); ++j) {
      auto found = unconsumed.find(comparisonKey(b_, bs[j], options_.ignoreWhitespace));
      if (found == unconsumed.end() || found->second.empty()) {
        added.push_back(j);
        continue;
      }
      consumed[found->second.back()] = true;
      found->second.pop_back();
    }
    // A removed item's path uses its index in the original array, and an added item's path uses
    // its index in the modified array.
    const auto place = [&](std::size_t index) {
      path_.resize(pathLength);
      pointer_.resize(pointerLength);
      path_ += "[" + std::to_string(index) + "]";
    };
    for (std::size_t i = 0; i < as.size(); ++i) {
      if (consumed[i]) continue;
      place(i);
      change(ChangeKind::Removed, as[i], kNoValue);
    }
    // Removals go from the highest index down, so applying one never shifts the index of a later
    // one. Additions then append with "/-".
    for (std::size_t i = as.size(); i-- > 0;)
      if (!consumed[i]) operation(PatchOp::Remove, arrayPointer + "/" + std::to_string(i));
    for (std::uint32_t j : added) {
      place(j);
      change(ChangeKind::Added, kNoValue, bs[j]);
      operation(PatchOp::Add, arrayPointer + "/-", bs[j]);
    }
    // Restores the buffers so the caller's path and pointer are as they were before.
    path_.resize(pathLength);
    pointer_.resize(pointerLength);
  }

  // Advances the top frame by one child comparison, or finishes it.
  void step() {
    // A child compare may push, which can move the frames and leave f dangling, so each step
    // function returns straight after calling compare.
    Frame& f = stack_.back();
    switch (f.type) {
      case FrameType::Object: return stepObject(f);
      case FrameType::Index: return stepIndex(f);
      case FrameType::Keyed: return stepKeyed(f);
    }
  }

  // In phase 0, each call walks the original's members and records removals inline until a key
  // present on both sides needs a compare. The next call resumes at f.next. Phase 1 then records
  // the modified document's new keys as additions, in its member order, and finishes the frame.
  void stepObject(Frame& f) {
    const auto as = a_.members(f.a);
    while (f.phase == 0 && f.next < as.size()) {
      const json::Member m = as[f.next++];
      const std::string_view key = a_.text(m.key);
      at(f);
      appendKeyPath(path_, key, true);
      appendPointer(pointer_, key);
      const ValueId other = f.bIndex->find(key);
      if (other != kNoValue) return compare(m.value, other);  // may push: f is not used after this
      change(ChangeKind::Removed, m.value, kNoValue);
      operation(PatchOp::Remove, pointer_);
    }
    if (f.phase == 0) {
      f.phase = 1;
      f.next = 0;
    }
    const auto bs = b_.members(f.b);
    for (; f.next < bs.size(); ++f.next) {
      const std::string_view key = b_.text(bs[f.next].key);
      if (f.aIndex->find(key) != kNoValue) continue;
      at(f);
      appendKeyPath(path_, key, true);
      appendPointer(pointer_, key);
      change(ChangeKind::Added, kNoValue, bs[f.next].value);
      operation(PatchOp::Add, pointer_, bs[f.next].value);
    }
    finish();
  }

  // Each call compares one common index. After that, surplus original items are removed from the
  // highest index down. Extra modified items are then added in ascending order, each one landing
  // at the end of an array that by then has common items.
  void stepIndex(Frame& f) {
    const auto as = a_.items(f.a), bs = b_.items(f.b);
    const std::size_t common = std::min(as.size(), bs.size());
    if (f.next < common) {
      const std::size_t i = f.next++;
      atIndex(f, i);
      return compare(as[i], bs[i]);
    }
    for (std::size_t i = as.size(); i-- > common;) {
      atIndex(f, i);
      change(ChangeKind::Removed, as[i], kNoValue);
      operation(PatchOp::Remove, pointer_);
    }
    for (std::size_t i = common; i < bs.size(); ++i) {
      atIndex(f, i);
      change(ChangeKind::Added, kNoValue, bs[i]);
      operation(PatchOp::Add, pointer_, bs[i]);
    }
    finish();
  }

  // Child comparisons use the original item's index in the pointer. Their patch operations come
  // before this frame's removals, so they address the array as it still is.
  void stepKeyed(Frame& f) {
    const auto as = a_.items(f.a), bs = b_.items(f.b);
    if (f.next < f.pairs.size()) {
      const auto [i, j] = f.pairs[f.next++];
      atKeyMatch(f, a_, as[i]);
      pointer_.resize(f.pointerLength);
      appendPointer(pointer_, std::to_string(i));
      return compare(as[i], bs[j]);
    }
    at(f);
    const std::string arrayPointer = pointer_;
    for (std::size_t i = 0; i < as.size(); ++i) {
      if (f.aMatched[i]) continue;
      atKeyMatch(f, a_, as[i]);
      change(ChangeKind::Removed, as[i], kNoValue);
    }
    // Removals from the highest index down keep the indexes that are still to be removed valid.
    // Additions append with "/-".
    for (std::size_t i = as.size(); i-- > 0;)
      if (!f.aMatched[i]) operation(PatchOp::Remove, arrayPointer + "/" + std::to_string(i));
    for (std::size_t j = 0; j < bs.size(); ++j) {
      if (f.bMatched[j]) continue;
      atKeyMatch(f, b_, bs[j]);
      change(ChangeKind::Added, kNoValue, bs[j]);
      operation(PatchOp::Add, arrayPointer + "/-", bs[j]);
    }
    finish();
  }

  void finish() { stack_.pop_back(); }

  const Document& a_;
  const Document& b_;
  const DiffOptions& options_;
  const bool byKey_;
  std::string path_, pointer_;
  std::vector<Frame> stack_;
  DiffResult result_;
};

// Indexed by ChangeKind value, so the order must follow that enum: the markers are + for added, -
// for removed, ~ for changed and ! for a type change.
const char* const kMarkers[] = {"+", "-", "~", "!"};

}  // namespace

std::string_view typeName(const Document& document, ValueId value) { return json::typeName(document.kind(value)); }

DiffResult diffValues(const Sides& sides, const DiffOptions& options) { return Walk(sides, options).run(); }

// Writes the marker, the path and the compact JSON value or values. A change reads like "~
// $.price: 1 → 2", and a type change also puts each side's type name before its value.
std::string changeLine(const Sides& sides, const Change& c) {
  std::string line = kMarkers[static_cast<int>(c.kind)];
  line += " " + c.path + ": ";
  const auto oldText = [&] { return json::formatJson(sides.original, c.oldValue, 0); };
  const auto newText = [&] { return json::formatJson(sides.modified, c.newValue, 0); };
  switch (c.kind) {
    case ChangeKind::Added: line += newText(); break;
    case ChangeKind::Removed: line += oldText(); break;
    case ChangeKind::Changed: line += oldText() + " → " + newText(); break;
    case ChangeKind::Type:
      line += std::string(typeName(sides.original, c.oldValue)) + " " + oldText() + " → " +
              std::string(typeName(sides.modified, c.newValue)) + " " + newText();
      break;
  }
  return line;
}

// Bit k of kindMask selects the change kind whose value is k. Each kept line ends with a line
// feed.
std::string changesText(const Sides& sides, const DiffResult& result, unsigned kindMask) {
  std::string out;
  for (const Change& c : result.changes) {
    if ((kindMask & (1U << static_cast<unsigned>(c.kind))) == 0) continue;
    out += changeLine(sides, c);
    out.push_back('\n');
  }
  return out;
}

// Returns "[]" when there are no operations. Otherwise it writes a JSON array by hand with
// two-space indentation, taking op names from kOps by PatchOp value. Each value is formatted from
// the modified document and indented by four more spaces after each line feed, so its nested lines
// sit under "value".
std::string patchText(const Document& modified, const DiffResult& result) {
  if (result.patch.empty()) return "[]";
  static const char* const kOps[] = {"add", "remove", "replace"};
  std::string out = "[";
  for (std::size_t i = 0; i < result.patch.size(); ++i) {
    const PatchOperation& p = result.patch[i];
    out += i == 0 ? "\n  {\n    \"op\": \"" : ",\n  {\n    \"op\": \"";
    out += kOps[static_cast<int>(p.op)];
    out += "\",\n    \"path\": ";
    js::appendJsonQuotedUtf8(out, p.pointer);
    if (p.value != kNoValue) {
      out += ",\n    \"value\": ";
      // JSON text holds no raw line feed inside a string, so indenting after each is safe.
      for (char c : json::formatJson(modified, p.value, "  ")) {
        out.push_back(c);
        if (c == '\n') out += "    ";
      }
    }
    out += "\n  }";
  }
  out += "\n]";
  return out;
}

}  // namespace brambix::json_diff
