/*
 * Writes a document value as JSON into a sink without recursion. An explicit stack of Frames holds
 * each open array or object, and drain repeatedly writes the next item or member of the top frame,
 * pushing a frame for each nested container and closing a frame once its index reaches its count.
 * Scalars, empty containers and strings are written whole by open and putString. With sortKeys,
 * each object's members are copied in sorted order onto the end of a scratch list and dropped
 * again when the object closes, so the sorted runs of nested objects stack above their parent's.
 */
#include "core/lib/json/json_writer.h"

#include <algorithm>
#include <cstring>
#include <vector>

#include "core/lib/js/json_quote_utf8.h"
#include "core/lib/json/byte_scan.h"
#include "core/lib/json/number_output.h"
#include "core/lib/json/output_buffer.h"
#include "core/lib/json/sort_keys.h"

namespace brambix::json {

namespace {

// An open array or object. Sorted members live in a shared scratch list that
// can move when it grows, so they are found by position, not by pointer.
struct Frame {
  const ValueId* items = nullptr;   // arrays
  const Member* members = nullptr;  // objects, unsorted
  std::size_t sortedAt = 0;         // objects, sorted: position in the scratch list
  // count is the number of items or members, and index is the next one to write; the frame closes
  // when the two meet.
  std::uint32_t count = 0;
  std::uint32_t index = 0;
  bool object = false;
  bool sorted = false;
};

class JsonWriter {
 public:
  JsonWriter(const Document& document, const JsonLayout& layout, TextSink& sink)
      : document_(document), layout_(layout), out_(sink) {
    newline_.push_back('\n');
  }

  // Serves writeJsonList, whose root is a bare list of values rather than a document array. The
  // bracket is written here because open() is skipped.
  bool run(const Frame& root) {
    out_.put(root.object ? '{' : '[');
    stack_.push_back(root);
    return drain();
  }

  bool run(ValueId value) {
    // A scalar or empty container is already complete, so only the buffer needs flushing.
    if (!open(value)) return out_.flush();
    return drain();
  }

 private:
  // Writes a scalar or an empty container whole; opens anything else. True when opened.
  bool open(ValueId value) {
    switch (document_.kind(value)) {
      case Kind::Null: out_.put("null", 4); return false;
      case Kind::Boolean: document_.boolean(value) ? out_.put("true", 4) : out_.put("false", 5); return false;
      case Kind::Number: putNumber(document_.number(value)); return false;
      case Kind::ExactNumber: out_.put(document_.text(value)); return false;
      case Kind::String: putString(value); return false;
      case Kind::Array: {
        const auto items = document_.items(value);
        if (items.empty()) {
          out_.put("[]", 2);
          return false;
        }
        out_.put('[');
        Frame frame;
        frame.items = items.data();
        frame.count = static_cast<std::uint32_t>(items.size());
        stack_.push_back(frame);
        return true;
      }
      case Kind::Object: {
        const auto members = document_.members(value);
        if (members.empty()) {
          out_.put("{}", 2);
          return false;
        }
        out_.put('{');
        Frame frame;
        frame.object = true;
        frame.count = static_cast<std::uint32_t>(members.size());
        if (layout_.sortKeys) {
          frame.sorted = true;
          // Recorded before appending, so sortedAt marks where this object's sorted run begins;
          // drain cuts scratch_ back to it on close.
          frame.sortedAt = scratch_.size();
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

  // The number is written straight into reserved room, and commit takes the end pointer that
  // writeJsonNumber returns.
  void putNumber(double value) { out_.commit(writeJsonNumber(out_.room(kNumberRoom), value)); }

  // Most strings need no escape: they are copied between quotes as they are, and
  // only the others go through the quoting routine. The reader marks many strings
  // plain already; the rest are looked at here.
  void putString(ValueId id) {
    const std::string_view text = document_.text(id);
    // needsJsonEscape also flags every 0xED byte, so a string can take the quoting route even when
    // nothing in it changes.
    if (!document_.plainString(id) && scan::needsJsonEscape(text.data(), text.data() + text.size())) {
      piece_.clear();
      js::appendJsonQuotedUtf8(piece_, text);
      out_.put(piece_);
    } else if (text.size() <= kShortString) {
      char* at = out_.room(text.size() + 2);
      *at++ = '"';
      std::memcpy(at, text.data(), text.size());
      at += text.size();
      *at++ = '"';
      out_.commit(at);
    } else {
      out_.put('"');
      out_.put(text);
      out_.put('"');
    }
  }

  void lineBreak(std::size_t depth) {
    // newline_ holds a line feed followed by enough indentation for the deepest line so far, grown
    // on demand, and each break writes a prefix of it. With indent "  " at depth 2 the length is
    // 5: a line feed and four spaces.
    const std::size_t length = 1 + depth * layout_.indent.size();
    while (newline_.size() < length) newline_.append(layout_.indent);
    out_.put(newline_.data(), length);
  }

  bool drain() {
    const bool pretty = !layout_.indent.empty();
    while (!stack_.empty()) {
      Frame& frame = stack_.back();
      if (frame.index == frame.count) {
        const bool object = frame.object;
        // Drops this object's sorted run; the runs of any nested objects above it were already
        // dropped when those objects closed.
        if (frame.sorted) scratch_.resize(frame.sortedAt);
        stack_.pop_back();
        if (pretty) lineBreak(stack_.size());
        out_.put(object ? '}' : ']');
        continue;
      }
      // A stopped sink ends the walk with false before the next element is written, leaving the
      // output cut short.
      if (out_.stopped()) return false;
      if (frame.index != 0) out_.put(',');
      if (pretty) lineBreak(stack_.size());
      ValueId value;
      if (frame.object) {
        const Member& member = frame.sorted ? scratch_[frame.sortedAt + frame.index] : frame.members[frame.index];
        putString(member.key);
        if (pretty) {
          out_.put(": ", 2);
        } else {
          out_.put(':');
        }
        value = member.value;
      } else {
        value = frame.items[frame.index];
      }
      ++frame.index;  // before open(), which may move the stack
      // The return value is not needed: an opened container is now on top of the stack, and the
      // loop continues with it.
      open(value);
    }
    return out_.flush();
  }

  static constexpr std::size_t kShortString = 4096;

  const Document& document_;
  const JsonLayout& layout_;
  OutputBuffer out_;
  std::string piece_;  // an escaped string on its way to out_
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
  // An empty list is handled here, because the root frame would close at once and a pretty layout
  // would put a line break between the brackets.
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
  // Out-of-range counts are clamped: 12 gives ten spaces and -3 gives none.
  return formatJson(document, value, std::string(static_cast<std::size_t>(std::clamp(spaces, 0, 10)), ' '));
}

std::string indentFromSetting(std::string_view setting) {
  if (setting == "tab") return "\t";
  // A digit string longer than two digits gives ten without parsing, so stoul never sees a long
  // run. Otherwise "7" gives seven spaces and "25" gives ten.
  if (!setting.empty() && std::all_of(setting.begin(), setting.end(), [](char c) { return c >= '0' && c <= '9'; })) {
    const std::size_t spaces = setting.size() > 2 ? 10 : std::min<std::size_t>(10, std::stoul(std::string(setting)));
    return std::string(spaces, ' ');
  }
  // JSON.stringify keeps the first 10 code units; cut before a character, not inside one.
  std::size_t end = 0, units = 0;
  while (end < setting.size() && units < 10) {
    const auto lead = static_cast<unsigned char>(setting[end]);
    // The lead byte gives the sequence length, and a four-byte sequence counts as two UTF-16
    // units.
    const std::size_t length = lead < 0x80 ? 1 : lead < 0xE0 ? 2 : lead < 0xF0 ? 3 : 4;
    units += length == 4 ? 2 : 1;
    // Stops before a character that would pass ten units: nine ASCII bytes followed by a four-byte
    // character keep only the nine.
    if (units > 10) break;
    end += length;
  }
  // The min covers a lead byte near the end whose sequence length runs past the string. An empty
  // setting gives an empty indent.
  return std::string(setting.substr(0, std::min(end, setting.size())));
}

}  // namespace brambix::json
