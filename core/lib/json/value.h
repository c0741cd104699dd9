// The value model of a read document: one arena of nodes that the reader fills
// and every writer walks. Strings are UTF-8 in which a lone surrogate (from a
// "\ud800" escape) is kept as its own three-byte sequence, so nothing a
// JavaScript string can hold is lost; a surrogate pair is always joined.
#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace brambix::json {

enum class Kind : std::uint8_t { Null, Boolean, Number, ExactNumber, String, Array, Object };

using ValueId = std::uint32_t;

// How deep the readers let containers nest: far beyond any real document, and
// low enough that a hostile run of brackets costs tens of megabytes, not
// gigabytes (each open container holds a frame and a node while it is read).
inline constexpr std::size_t kMaxDepth = 1'000'000;
inline constexpr std::string_view kTooDeepMessage = "The value nests deeper than 1,000,000 levels.";

struct Member {
  ValueId key;  // a String node; the readers share one node among equal keys
  ValueId value;
};

class Document {
  static constexpr std::size_t kShapeKeys = 24;

 public:
  Document() = default;
  Document(Document&&) noexcept = default;
  Document& operator=(Document&&) noexcept = default;
  Document(const Document&) = delete;
  Document& operator=(const Document&) = delete;

  ValueId root() const { return root_; }
  void setRoot(ValueId root) { root_ = root; }

  Kind kind(ValueId id) const { return nodes_[id].kind; }
  bool boolean(ValueId id) const { return nodes_[id].count != 0; }
  // A Number's value; an ExactNumber's nearest double (infinite when out of range).
  double number(ValueId id) const;
  // A String's text, or an ExactNumber's decimal text.
  std::string_view text(ValueId id) const {
    const Node& node = nodes_[id];
    return std::string_view((node.flags & kInInput ? input_ : text_).data() + node.start, node.count);
  }
  // Whether a String is known to hold nothing that JSON quoting changes (no '"',
  // backslash, control character or surrogate), so that writers can copy it as it is.
  bool plainString(ValueId id) const { return (nodes_[id].flags & kPlain) != 0; }
  std::span<const ValueId> items(ValueId id) const {
    const Node& node = nodes_[id];
    return std::span<const ValueId>(items_.data() + node.start, node.count);
  }
  // In the engine's key order: canonical array-index keys first, ascending, then
  // first appearance; a repeated key keeps its first place and its last value.
  std::span<const Member> members(ValueId id) const {
    const Node& node = nodes_[id];
    return std::span<const Member>(members_.data() + node.start, node.count);
  }
  std::size_t size() const { return nodes_.size(); }  // nodes, shared keys counted once

  // Building. Texts are copied; an adopted input can be referred to instead.
  ValueId addNull();
  ValueId addBoolean(bool value);
  ValueId addNumber(double value);
  ValueId addExactNumber(std::string_view decimalText);
  ValueId addString(std::string_view utf8);
  // A string that is a slice of the adopted input (no copy); `plain` as plainString() answers.
  ValueId addInputString(std::size_t offset, std::size_t length, bool plain = false);
  ValueId addArray(std::span<const ValueId> items);
  // Applies the key order and repeated-key rules above.
  ValueId addObject(std::span<const Member> members);

  // Keeps the read text alive for addInputString.
  void adoptInput(std::string input) { input_ = std::move(input); }
  const std::string& input() const { return input_; }
  // Forgets every value but keeps the adopted input (a reader that gives up
  // leaves the text for the next one).
  void clearValues();

  // Room for about `nodes` values, so that a large read does not move its arrays
  // again and again as they grow.
  void reserve(std::size_t nodes);

 private:
  struct Node {
    Kind kind;
    std::uint8_t flags;   // String: kInInput (the text is a slice of input_, not of text_), kPlain
    std::uint32_t count;  // Boolean: the value; String/ExactNumber: byte length; containers: entries
    union {
      double number;
      std::uint64_t start;  // offset into text_/input_, items_ or members_
    };
  };
  static_assert(sizeof(Node) == 16);
  static constexpr std::uint8_t kInInput = 1;
  static constexpr std::uint8_t kPlain = 2;

  ValueId push(Node node);
  bool repeatsKnownShape(std::span<const Member> members) const;
  void rememberShape(std::span<const Member> members);

  // The records of a document mostly repeat a few shapes: the same key nodes
  // (shared by the readers) in the same order. An object whose key nodes match
  // a remembered shape with no repeated and no array-index key needs neither
  // check again.
  struct Shape {
    std::uint32_t count = 0;
    ValueId keys[kShapeKeys];
  };
  std::vector<Shape> shapes_;

  std::vector<Node> nodes_;
  std::vector<ValueId> items_;
  std::vector<Member> members_;
  std::string text_;
  std::string input_;
  ValueId root_ = 0;
};

// "0" to "4294967294" without leading zeros: the keys the engine orders first.
bool isCanonicalArrayIndex(std::string_view key, std::uint32_t* index = nullptr);

}  // namespace brambix::json
