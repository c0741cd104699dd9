/*
 * Reads .properties text in two passes. First, lines are normalised, blank and comment lines are
 * skipped, continuations are joined, and each logical line is cut into an unescaped key and value
 * in an OrderedStrings, where a repeated key keeps its first place and takes its last value.
 * Second, each key is split at dots and brackets into Steps and set into a Tree of Nodes. The Tree
 * reports a key that would be both a value and a container, and otherwise writes the JSON.
 */
#include "core/tools/yaml-json/properties_reader.h"

#include <algorithm>
#include <cstdint>
#include <map>
#include <optional>
#include <vector>

#include "core/lib/js/json_quote_utf8.h"
#include "core/lib/text/utf16.h"
#include "core/tools/yaml-json/line_text.h"

namespace brambix::yaml_json {
namespace {

bool isBlank(char16_t c) { return c == u' ' || c == u'\t' || c == u'\f'; }

int hexValue(char16_t c) {
  if (c >= u'0' && c <= u'9') return c - u'0';
  if (c >= u'a' && c <= u'f') return c - u'a' + 10;
  if (c >= u'A' && c <= u'F') return c - u'A' + 10;
  return -1;
}

// Unescapes a key or value; false on a \u without four hex digits.
bool unescape(std::u16string_view raw, std::u16string& out) {
  out.clear();
  for (std::size_t i = 0; i < raw.size(); ++i) {
    // A backslash that ends the text is dropped. Every other character except a backslash is
    // copied as it is.
    if (raw[i] != u'\\' || i + 1 >= raw.size()) {
      if (raw[i] != u'\\') out.push_back(raw[i]);
      continue;
    }
    const char16_t next = raw[++i];
    if (next == u'u') {
      unsigned unit = 0;
      for (std::size_t d = 1; d <= 4; ++d) {
        const int digit = i + d < raw.size() ? hexValue(raw[i + d]) : -1;
        if (digit < 0) return false;
        unit = unit * 16 + static_cast<unsigned>(digit);
      }
      out.push_back(static_cast<char16_t>(unit));
      i += 4;
    } else {
      out.push_back(next == u't' ? u'\t' : next == u'n' ? u'\n' : next == u'r' ? u'\r' : next == u'f' ? u'\f' : next);
    }
  }
  return true;
}

// Whether the line ends with an odd number of backslashes.
bool continues(std::u16string_view line) {
  std::size_t count = 0;
  while (count < line.size() && line[line.size() - 1 - count] == u'\\') ++count;
  // Two trailing backslashes are one escaped backslash and do not continue the line; one or three
  // backslashes do.
  return count % 2 == 1;
}

// One step of a nested key: an object key, or a list index.
struct Step {
  bool index = false;
  std::u16string key;
  std::uint64_t at = 0;
};

// "a.b[0].c" into steps; nothing when the key does not nest.
bool splitKey(std::u16string_view key, std::vector<Step>& steps) {
  steps.clear();
  std::size_t start = 0;
  bool first = true;
  for (;;) {
    const std::size_t dot = key.find(u'.', start);
    // With no dot, the length is npos, so substr takes the rest of the key.
    std::u16string_view segment = key.substr(start, dot == std::u16string_view::npos ? dot : dot - start);
    const std::size_t bracket = segment.find(u'[');
    const std::u16string_view name = segment.substr(0, bracket);
    if (name.find(u']') != std::u16string_view::npos) return false;
    // These checks leave ".a", "b..c" and "[0]" unnested. An empty name is allowed only after a
    // dot and before a bracket, so "d.[0]" nests.
    if (name.empty() && (first || bracket == std::u16string_view::npos)) return false;
    if (!name.empty()) steps.push_back({false, std::u16string(name), 0});
    for (std::size_t i = bracket; i != std::u16string_view::npos && i < segment.size();) {
      if (segment[i] != u'[') return false;
      const std::size_t close = segment.find(u']', i);
      // The check rejects a missing ']', an empty "[]", and more than 15 digits, so the index
      // cannot overflow 64 bits.
      if (close == std::u16string_view::npos || close == i + 1 || close - i > 16) return false;
      std::uint64_t at = 0;
      for (std::size_t d = i + 1; d < close; ++d) {
        if (segment[d] < u'0' || segment[d] > u'9') return false;
        at = at * 10 + (segment[d] - u'0');
      }
      steps.push_back({true, {}, at});
      i = close + 1;
    }
    first = false;
    // A key nests only with two or more steps. "a" gives one step and goes to setPlain, while
    // "a[0]" gives two.
    if (dot == std::u16string_view::npos) return steps.size() > 1;
    start = dot + 1;
  }
}

// The nested value under construction: objects keep first-appearance order,
// lists are keyed by index and closed up when written.
struct Node {
  // The default kind is Object because node 0, the root, is made with Node{}.
  enum class Kind { Value, Object, List } kind = Kind::Object;
  std::u16string value;
  std::u16string path;  // the key text that made this node, for messages
  std::vector<std::pair<std::u16string, std::size_t>> members;
  // Index to node id, kept sorted, so a list is written in ascending index order and gaps simply
  // vanish: indices 0 and 2 give two items.
  std::map<std::uint64_t, std::size_t> items;
};

class Tree {
 public:
  // Node 0 is the root object, and every set() starts there.
  Tree() { nodes_.push_back(Node{}); }

  // A nested key's value; an error message on a conflict.
  std::optional<std::string> set(const std::u16string& key, const std::vector<Step>& steps, std::u16string value) {
    std::size_t at = 0;
    std::u16string path;
    for (std::size_t s = 0; s < steps.size(); ++s) {
      const Step& step = steps[s];
      if (step.index) {
        path += u"[" + text::utf8ToUtf16(std::to_string(step.at)) + u"]";
      } else {
        if (!path.empty()) path += u".";
        path += step.key;
      }
      const bool last = s + 1 == steps.size();
      // The kind the child must have: a Value at the last step, otherwise a List when the next
      // step is an index and an Object when it is a name.
      const Node::Kind wanted = last ? Node::Kind::Value : steps[s + 1].index ? Node::Kind::List : Node::Kind::Object;
      std::size_t child = find(at, step);
      if (child == kNone) {
        child = add(at, step, wanted, path);
      } else if (last && nodes_[child].kind != Node::Kind::Value) {
        return conflictUnder(key);
      } else if (nodes_[child].kind != wanted) {
        // For example, after "a=1", "a.b=2" wants an Object where a Value stands, and after
        // "a.b=1", "a[0]=2" wants a List where an Object stands.
        return conflictWith(key, nodes_[child].path);
      }
      if (last) nodes_[child].value = std::move(value);
      at = child;
    }
    return std::nullopt;
  }

  // A plain key's value at the top.
  std::optional<std::string> setPlain(const std::u16string& key, std::u16string value) {
    return set(key, {Step{false, key, 0}}, std::move(value));
  }

  // Written with an explicit stack, so deep keys cannot exhaust the call stack.
  std::string json() const {
    std::string out;
    struct Frame {
      std::size_t node;
      std::vector<std::size_t> children;
      std::size_t next = 0;
    };
    std::vector<Frame> stack;
    auto open = [&](std::size_t id) {
      const Node& node = nodes_[id];
      if (node.kind == Node::Kind::Value) {
        js::appendJsonQuotedUtf8(out, text::utf16ToUtf8(node.value));
        return;
      }
      Frame frame{id, {}, 0};
      if (node.kind == Node::Kind::Object) {
        for (const auto& member : node.members) frame.children.push_back(member.second);
      } else {
        for (const auto& item : node.items) frame.children.push_back(item.second);
      }
      out.push_back(node.kind == Node::Kind::List ? '[' : '{');
      stack.push_back(std::move(frame));
    };
    // The root is always an Object, so this pushes the first frame and the loop below has work.
    open(0);
    while (!stack.empty()) {
      // The frame is read again from stack.back() on each turn, because open() may push onto the
      // stack and move its elements.
      Frame& frame = stack.back();
      const Node& node = nodes_[frame.node];
      if (frame.next == frame.children.size()) {
        out.push_back(node.kind == Node::Kind::List ? ']' : '}');
        stack.pop_back();
        continue;
      }
      // next is advanced before open() pushes a child frame, so this frame resumes at the
      // following child once that child is closed.
      const std::size_t index = frame.next++;
      if (index > 0) out.push_back(',');
      if (node.kind == Node::Kind::Object) {
        js::appendJsonQuotedUtf8(out, text::utf16ToUtf8(node.members[index].first));
        out.push_back(':');
      }
      open(frame.children[index]);
    }
    return out;
  }

 private:
  static constexpr std::size_t kNone = static_cast<std::size_t>(-1);

  std::size_t find(std::size_t parent, const Step& step) const {
    const Node& node = nodes_[parent];
    if (step.index) {
      const auto it = node.items.find(step.at);
      return it == node.items.end() ? kNone : it->second;
    }
    // A linear search over the members, which keeps them in first-appearance order at a cost that
    // grows with the number of siblings.
    const auto it = std::find_if(node.members.begin(), node.members.end(),
                                 [&](const auto& member) { return member.first == step.key; });
    return it == node.members.end() ? kNone : it->second;
  }

  std::size_t add(std::size_t parent, const Step& step, Node::Kind kind, const std::u16string& path) {
    const std::size_t id = nodes_.size();
    Node node;
    node.kind = kind;
    node.path = path;
    // The new node is pushed before the parent is reached again by index, because push_back may
    // reallocate nodes_ and move every Node.
    nodes_.push_back(std::move(node));
    if (step.index) {
      nodes_[parent].items.emplace(step.at, id);
    } else {
      nodes_[parent].members.emplace_back(step.key, id);
    }
    return id;
  }

  static std::string conflictUnder(const std::u16string& key) {
    const std::string text = text::utf16ToUtf8(key);
    return "Key \"" + text + "\" conflicts with the keys under \"" + text +
           ".\". A key cannot hold both a value and nested keys.";
  }

  static std::string conflictWith(const std::u16string& key, const std::u16string& path) {
    return "Key \"" + text::utf16ToUtf8(key) + "\" conflicts with \"" + text::utf16ToUtf8(path) +
           "\". A key cannot hold both a value and nested keys.";
  }

  std::vector<Node> nodes_;
};

}  // namespace

Result<std::string> readProperties(std::u16string_view input) {
  const std::u16string text = normaliseLineEnds(input);
  const std::vector<std::u16string_view> lines = splitLines(text);
  OrderedStrings properties;
  std::u16string key;
  std::u16string value;
  for (std::size_t n = 0; n < lines.size(); ++n) {
    // Kept before the continuation loop advances n, so an error names the first physical line of
    // the logical line.
    const std::size_t lineNumber = n;
    std::u16string_view line = lines[n];
    while (!line.empty() && isBlank(line.front())) line.remove_prefix(1);
    // Only the first line of a logical line is tested for '#' or '!'. A continuation line that
    // starts with them is part of the value.
    if (line.empty() || line.front() == u'#' || line.front() == u'!') continue;
    std::u16string logical(line);
    // Each joined line loses its trailing backslash and its leading blanks: "one \" followed by "
    // two" gives "one two". A continuation on the last line just ends.
    while (continues(logical)) {
      logical.pop_back();
      if (++n >= lines.size()) break;
      std::u16string_view next = lines[n];
      while (!next.empty() && isBlank(next.front())) next.remove_prefix(1);
      logical.append(next);
    }
    std::size_t end = 0;
    while (end < logical.size()) {
      const char16_t c = logical[end];
      if (c == u'\\') {
        end += 2;
        continue;
      }
      if (c == u'=' || c == u':' || isBlank(c)) break;
      ++end;
    }
    end = std::min(end, logical.size());
    std::size_t at = end;
    while (at < logical.size() && isBlank(logical[at])) ++at;
    // The separator is blanks, at most one '=' or ':', then blanks. So "a : 1" and "b 2" both give
    // a key and a value, and a second '=' belongs to the value.
    if (at < logical.size() && (logical[at] == u'=' || logical[at] == u':')) ++at;
    while (at < logical.size() && isBlank(logical[at])) ++at;
    if (!unescape(std::u16string_view(logical).substr(0, end), key) ||
        !unescape(std::u16string_view(logical).substr(at), value))
      return makeError("Invalid \\u escape. Use four hex digits, for example \\u00e9.",
                       Position{static_cast<int>(lineNumber + 1), 1, -1});
    properties.put(key, value);
  }
  Tree tree;
  std::vector<Step> steps;
  for (const auto& [name, text] : properties.members()) {
    // Keys that do not nest go in whole at the top level, dots and all.
    const auto conflict = splitKey(name, steps) ? tree.set(name, steps, text) : tree.setPlain(name, text);
    if (conflict) return makeError(*conflict);
  }
  return tree.json();
}

}  // namespace brambix::yaml_json
