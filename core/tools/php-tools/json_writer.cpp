/*
 * Writes a PhpDocument as JSON indented by two spaces per level into a TextSink, without
 * recursion. Writer::run keeps a stack of open containers, each with its prepared members, and
 * open writes a scalar directly or pushes a frame for a container. Values JSON cannot hold are
 * written as the special objects json_reader reads back: "__float", "__enum", "__ref", "__class"
 * with "__serialized", and "__class" as an object's first member. The sink's pulse is checked
 * before each step, and a false pulse stops the write.
 */
#include "core/tools/php-tools/json_writer.h"

#include <cmath>
#include <vector>

#include "core/lib/js/json_quote_utf8.h"
#include "core/lib/js/number_to_text.h"
#include "core/lib/json/number_scan.h"
#include "core/lib/json/number_text.h"

namespace brambix::php_tools {
namespace {

// The whole text must scan as one JSON number; "+1" and "1x" are refused.
bool isJsonNumber(std::string_view text) {
  if (text.empty()) return false;
  const auto scanned = json::scanJsonNumber(text.data(), text.data() + text.size());
  return scanned && scanned->end == text.data() + text.size();
}

// A PHP list: keys exactly 0, 1, … in order.
bool isList(const PhpNode& node) {
  // Keys 0, 1, 2 make a list; keys 1, 2, or a string key "0", make an object.
  for (std::size_t i = 0; i < node.entries.size(); ++i)
    if (!node.entries[i].intKey || node.entries[i].key != std::to_string(i)) return false;
  return true;
}

class Writer {
 public:
  Writer(const PhpDocument& document, json::TextSink& sink) : doc_(document), sink_(sink), out_(sink.text) {}

  // Returns false when the sink's pulse fails, leaving the partial text in the sink.
  bool run() {
    open(doc_.root);
    while (!stack_.empty()) {
      if (!sink_.pulse()) return false;
      Frame& frame = stack_.back();
      // The frame is popped before newline, so the closing bracket is indented to the parent's
      // depth.
      if (frame.next == frame.members.size()) {
        const bool list = frame.list;
        const bool empty = frame.members.empty();
        stack_.pop_back();
        if (!empty) newline();
        out_.push_back(list ? ']' : '}');
        continue;
      }
      const Member member = frame.members[frame.next++];
      if (frame.next > 1) out_.push_back(',');
      newline();
      if (!frame.list) {
        js::appendJsonQuotedUtf8(out_, member.key);
        out_ += ": ";
      }
      if (member.literal) {
        out_ += *member.literal;
      } else {
        open(member.value);
      }
    }
    return true;
  }

 private:
  // What an entry writes: a value node, or a fixed literal (the special keys' texts).
  struct Member {
    std::string key;
    NodeId value = 0;
    std::optional<std::string> literal;
  };
  struct Frame {
    bool list;
    std::vector<Member> members;
    std::size_t next = 0;
  };

  void newline() {
    out_.push_back('\n');
    out_.append(stack_.size() * 2, ' ');
  }

  static std::string quoted(std::string_view text) {
    std::string out;
    js::appendJsonQuotedUtf8(out, text);
    return out;
  }

  // An empty container is written whole and pushes no frame, so run never has to close it.
  void push(bool list, std::vector<Member> members) {
    if (members.empty()) {
      out_ += list ? "[]" : "{}";
      return;
    }
    out_.push_back(list ? '[' : '{');
    stack_.push_back({list, std::move(members), 0});
  }

  void open(NodeId id) {
    const PhpNode& node = doc_.node(id);
    switch (node.kind) {
      case PhpKind::Null: out_ += "null"; return;
      case PhpKind::Bool: out_ += node.boolean ? "true" : "false"; return;
      case PhpKind::Int: out_ += node.text; return;
      case PhpKind::Float: {
        // Non-finite floats cannot be JSON numbers, so they become {"__float": "INF"} and similar.
        if (auto text = floatJsonText(node.text)) {
          out_ += *text;
        } else {
          push(false, {{"__float", 0, quoted(node.text)}});
        }
        return;
      }
      case PhpKind::String: js::appendJsonQuotedUtf8(out_, node.text); return;
      case PhpKind::Enum: push(false, {{"__enum", 0, quoted(node.text)}}); return;
      case PhpKind::Ref: push(false, {{"__ref", 0, node.text}}); return;
      case PhpKind::Custom:
        push(false, {{"__class", 0, quoted(node.className)}, {"__serialized", 0, quoted(node.text)}});
        return;
      case PhpKind::Array:
      case PhpKind::Object: {
        // Objects are always written as JSON objects, even when their keys run 0, 1, …
        const bool list = node.kind == PhpKind::Array && isList(node);
        std::vector<Member> members;
        if (node.kind == PhpKind::Object) members.push_back({"__class", 0, quoted(node.className)});
        for (const PhpEntry& entry : node.entries) members.push_back({entry.key, entry.value, std::nullopt});
        push(list, std::move(members));
        return;
      }
    }
  }

  const PhpDocument& doc_;
  json::TextSink& sink_;
  std::string& out_;
  std::vector<Frame> stack_;
};

}  // namespace

// Text that is already a JSON number is kept. Other text is read with strtod after a leading "+"
// is dropped, and re-printed as a JavaScript number; a non-finite result gives nullopt. ".0" is
// appended when there is no fraction or exponent, so "2" becomes "2.0" and reads back as a Float
// rather than an Int.
std::optional<std::string> floatJsonText(std::string_view text) {
  std::string number;
  if (isJsonNumber(text)) {
    number = text;
  } else {
    if (text == "INF" || text == "-INF" || text == "NAN") return std::nullopt;
    std::string_view digits = text;
    if (!digits.empty() && digits.front() == '+') digits.remove_prefix(1);
    const double value = std::strtod(std::string(digits).c_str(), nullptr);
    if (!std::isfinite(value)) return std::nullopt;
    number = js::numberToJsString(value);
  }
  if (number.find_first_of(".eE") == std::string::npos) number += ".0";
  return number;
}

// Returns false only when the sink's pulse stopped the write.
bool writePhpJson(const PhpDocument& document, json::TextSink& sink) { return Writer(document, sink).run(); }

std::string writePhpJson(const PhpDocument& document) {
  json::CollectingSink sink;
  // The result is ignored here; the collected text is returned as it stands.
  writePhpJson(document, sink);
  return std::move(sink.text);
}

}  // namespace brambix::php_tools
