/*
 * Writes a document value as JSON, either compact or indented, with or without sorted keys. It
 * uses an explicit stack of open containers instead of recursion. After each value it pulses the
 * sink, so output leaves in chunks and the writer can stop as soon as the sink reports failure.
 * writeJsonList reuses the writer by building a root array frame over a plain list of values.
 * formatJson collects the whole text in memory. indentFromSetting turns an --indent setting into
 * the indent string.
 */
#include "core/tools/json-viewer/json_writer.h"

#include <algorithm>
#include <vector>

#include "core/lib/js/json_quote_utf8.h"
#include "core/tools/json-viewer/number_output.h"
#include "core/tools/json-viewer/sort_keys.h"

namespace brambix::json {

namespace {

// An open array or object. Sorted members live in a shared scratch list that
// can move when it grows, so they are found by position, not by pointer.
struct Frame {
  const ValueId* items = nullptr;  // arrays
  const Member* members = nullptr; // objects, unsorted
  std::size_t sortedAt = 0;        // objects, sorted: position in the scratch list
  // Number of items or members, and the position of the next one to write; the frame is finished
  // when they are equal.
  std::uint32_t count = 0;
  std::uint32_t index = 0;
  bool object = false;
  bool sorted = false;
};

// Holds one write: `open` emits a value's start or the whole value, and `drain` walks the stack
// until every open container is closed.
class JsonWriter {
 public:
  JsonWriter(const Document& document, const JsonLayout& layout, TextSink& sink)
      : document_(document), layout_(layout), sink_(sink), out_(sink.text) {
    newline_.push_back('\n');
  }

  // The root frame is built by the caller and never goes through open(), so its bracket is written
  // here.
  bool run(const Frame& root) {
    out_.push_back(root.object ? '{' : '[');
    stack_.push_back(root);
    return drain();
  }

  bool run(ValueId value) {
    // A scalar or empty container was written whole and nothing is on the stack, so a single pulse
    // finishes the write.
    if (!open(value)) return sink_.pulse();
    return drain();
  }

 private:
  // Writes a scalar or an empty container whole; opens anything else. True when opened.
  bool open(ValueId value) {
    switch (document_.kind(value)) {
      case Kind::Null: out_.append("null", 4); return false;
      case Kind::Boolean: document_.boolean(value) ? out_.append("true", 4) : out_.append("false", 5); return false;
      case Kind::Number: appendJsonNumber(out_, document_.number(value)); return false;
      case Kind::ExactNumber: out_.append(document_.text(value)); return false;
      case Kind::String: js::appendJsonQuotedUtf8(out_, document_.text(value)); return false;
      case Kind::Array: {
        const auto items = document_.items(value);
        if (items.empty()) {
          out_.append("[]", 2);
          return false;
        }
        out_.push_back('[');
        Frame frame;
        frame.items = items.data();
        frame.count = static_cast<std::uint32_t>(items.size());
        stack_.push_back(frame);
        return true;
      }
      case Kind::Object: {
        const auto members = document_.members(value);
        if (members.empty()) {
          out_.append("{}", 2);
          return false;
        }
        out_.push_back('{');
        Frame frame;
        frame.object = true;
        frame.count = static_cast<std::uint32_t>(members.size());
        if (layout_.sortKeys) {
          frame.sorted = true;
          frame.sortedAt = scratch_.size();
          // Nested sorted objects append behind their parents' members, so the scratch list works
          // as a stack; closing a frame resizes it back to `sortedAt`.
          appendSortedMembers(document_, members, scratch_);
        } else {
          frame.members = members.data();
        }
        stack_.push_back(frame);
        return true;
      }
    }
    return false;
  }

  void lineBreak(std::size_t depth) {
    // One line feed plus depth copies of the indent, for example indent "  " at depth 3 gives 7
    // bytes; `newline_` is extended only when a deeper line first needs it.
    const std::size_t length = 1 + depth * layout_.indent.size();
    while (newline_.size() < length) newline_.append(layout_.indent);
    out_.append(newline_.data(), length);
  }

  bool drain() {
    const bool pretty = !layout_.indent.empty();
    while (!stack_.empty()) {
      Frame& frame = stack_.back();
      if (frame.index == frame.count) {
        const bool object = frame.object;
        if (frame.sorted) scratch_.resize(frame.sortedAt);
        stack_.pop_back();
        if (pretty) lineBreak(stack_.size());
        out_.push_back(object ? '}' : ']');
        continue;
      }
      // A separator goes before every item except the first, so no trailing comma is ever written.
      if (frame.index != 0) out_.push_back(',');
      if (pretty) lineBreak(stack_.size());
      ValueId value;
      if (frame.object) {
        const Member& member = frame.sorted ? scratch_[frame.sortedAt + frame.index] : frame.members[frame.index];
        js::appendJsonQuotedUtf8(out_, document_.text(member.key));
        if (pretty) {
          out_.append(": ", 2);
        } else {
          out_.push_back(':');
        }
        value = member.value;
      } else {
        value = frame.items[frame.index];
      }
      ++frame.index;  // before open(), which may move the stack
      // The return value is not needed: a newly opened container is at the top of the stack and is
      // handled by the next iteration.
      open(value);
      // A failed pulse stops the write at once; the sink has already reported the failure.
      if (!sink_.pulse()) return false;
    }
    return sink_.pulse();
  }

  const Document& document_;
  const JsonLayout& layout_;
  TextSink& sink_;
  std::string& out_;
  std::string newline_;
  std::vector<Frame> stack_;
  std::vector<Member> scratch_;
};

}  // namespace

bool writeJson(const Document& document, ValueId value, const JsonLayout& layout, TextSink& sink) {
  return JsonWriter(document, layout, sink).run(value);
}

bool writeJsonList(const Document& document, std::span<const ValueId> values, const JsonLayout& layout,
                   TextSink& sink) {
  if (values.empty()) {
    sink.text.append("[]", 2);
    return sink.pulse();
  }
  Frame root;
  root.items = values.data();
  root.count = static_cast<std::uint32_t>(values.size());
  return JsonWriter(document, layout, sink).run(root);
}

std::string formatJson(const Document& document, ValueId value, std::string_view indent) {
  CollectingSink sink;
  writeJson(document, value, JsonLayout{indent, false}, sink);
  return std::move(sink.text);
}

std::string formatJson(const Document& document, ValueId value, int spaces) {
  // Clamped to 0 to 10 spaces, for example 12 gives 10 spaces and a negative number gives compact
  // output.
  return formatJson(document, value, std::string(static_cast<std::size_t>(std::clamp(spaces, 0, 10)), ' '));
}

std::string indentFromSetting(std::string_view setting) {
  if (setting == "tab") return "\t";
  if (!setting.empty() && std::all_of(setting.begin(), setting.end(), [](char c) { return c >= '0' && c <= '9'; })) {
    // More than two digits is at least 100 and is capped straight to 10, which also keeps stoul
    // away from long digit strings.
    const std::size_t spaces = setting.size() > 2 ? 10 : std::min<std::size_t>(10, std::stoul(std::string(setting)));
    return std::string(spaces, ' ');
  }
  // JSON.stringify keeps the first 10 code units; cut before a character, not inside one.
  std::size_t end = 0, units = 0;
  while (end < setting.size() && units < 10) {
    const auto lead = static_cast<unsigned char>(setting[end]);
    // The lead byte gives the UTF-8 sequence length; a four-byte character counts as two UTF-16
    // units, so nine ASCII bytes followed by one such character stop the cut at 9.
    const std::size_t length = lead < 0x80 ? 1 : lead < 0xE0 ? 2 : lead < 0xF0 ? 3 : 4;
    units += length == 4 ? 2 : 1;
    if (units > 10) break;
    end += length;
  }
  return std::string(setting.substr(0, std::min(end, setting.size())));
}

}  // namespace brambix::json
