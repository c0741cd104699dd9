// Structured replies written as JSON text: the bindings' answers to the interface
// and the command line's JSON output both go through here instead of gluing the
// text together, so quoting and commas are right whatever the values hold.
// Strings are UTF-8 (a lone surrogate as its own three-byte sequence, as the core
// keeps them).
//
// Compact writes no space at all (for the interface). Readable writes ": " after
// keys and ", " between the items of a container opened inline, and puts each
// item of a container opened with `Lines` on its own line, indented two spaces a
// level (for people reading the command line's output).
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "core/lib/js/json_quote_utf8.h"

namespace brambix::json {

class ReplyWriter {
 public:
  enum class Layout { Compact, Readable };
  static constexpr bool Lines = true;

  explicit ReplyWriter(Layout layout = Layout::Compact) : readable_(layout == Layout::Readable) {}

  ReplyWriter& beginObject(bool lines = false) { return open('{', lines); }
  ReplyWriter& endObject() { return close('}'); }
  ReplyWriter& beginArray(bool lines = false) { return open('[', lines); }
  ReplyWriter& endArray() { return close(']'); }

  // The name of the next member of the open object.
  ReplyWriter& key(std::string_view name) {
    separate();
    js::appendJsonQuotedUtf8(text_, name);
    text_ += readable_ ? ": " : ":";
    afterKey_ = true;
    return *this;
  }

  ReplyWriter& string(std::string_view utf8) {
    separate();
    js::appendJsonQuotedUtf8(text_, utf8);
    return *this;
  }

  // Whole numbers only: every figure a reply carries is a count, a handle, a position or a percentage.
  ReplyWriter& number(std::uint64_t value) {
    separate();
    text_ += std::to_string(value);
    return *this;
  }

  ReplyWriter& boolean(bool value) {
    separate();
    text_ += value ? "true" : "false";
    return *this;
  }

  ReplyWriter& null() {
    separate();
    text_ += "null";
    return *this;
  }

  // An empty string written as null: "no notice" rather than an empty one.
  ReplyWriter& stringOrNull(std::string_view utf8) { return utf8.empty() ? null() : string(utf8); }

  const std::string& text() const { return text_; }

 private:
  struct Container {
    bool first = true;
    bool lines = false;
  };

  ReplyWriter& open(char bracket, bool lines) {
    separate();
    text_.push_back(bracket);
    open_.push_back({true, readable_ && lines});
    return *this;
  }

  ReplyWriter& close(char bracket) {
    const Container closed = open_.back();
    open_.pop_back();
    if (closed.lines && !closed.first) newLine();
    text_.push_back(bracket);
    return *this;
  }

  void newLine() {
    text_.push_back('\n');
    text_.append(2 * open_.size(), ' ');
  }

  // A comma before every value but the first of its container; none between a key and its value.
  void separate() {
    if (afterKey_) {
      afterKey_ = false;
      return;
    }
    if (open_.empty()) return;
    Container& container = open_.back();
    if (!container.first) text_ += container.lines || !readable_ ? "," : ", ";
    container.first = false;
    if (container.lines) newLine();
  }

  bool readable_;
  std::string text_;
  std::vector<Container> open_;
  bool afterKey_ = false;
};

}  // namespace brambix::json
