// Structured replies for the interface: a binding that answers with more than one
// value writes them as JSON text here instead of gluing the text together itself,
// so quoting and commas are right whatever the values hold. Strings are UTF-8 (a
// lone surrogate as its own three-byte sequence, as the core keeps them).
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "core/lib/js/json_quote_utf8.h"

namespace brambix::wasm {

class ReplyWriter {
 public:
  ReplyWriter& beginObject() { return open('{'); }
  ReplyWriter& endObject() { return close('}'); }
  ReplyWriter& beginArray() { return open('['); }
  ReplyWriter& endArray() { return close(']'); }

  // The name of the next member of the open object.
  ReplyWriter& key(std::string_view name) {
    separate();
    js::appendJsonQuotedUtf8(text_, name);
    text_.push_back(':');
    afterKey_ = true;
    return *this;
  }

  ReplyWriter& string(std::string_view utf8) {
    separate();
    js::appendJsonQuotedUtf8(text_, utf8);
    return *this;
  }

  // Whole numbers only: every figure a reply carries is a count, a handle or a position.
  ReplyWriter& number(std::uint64_t value) {
    separate();
    text_ += std::to_string(value);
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
  ReplyWriter& open(char bracket) {
    separate();
    text_.push_back(bracket);
    first_.push_back(true);
    return *this;
  }

  ReplyWriter& close(char bracket) {
    text_.push_back(bracket);
    first_.pop_back();
    return *this;
  }

  // A comma before every value but the first of its container; none between a key and its value.
  void separate() {
    if (afterKey_) {
      afterKey_ = false;
      return;
    }
    if (first_.empty()) return;
    if (!first_.back()) text_.push_back(',');
    first_.back() = false;
  }

  std::string text_;
  std::vector<bool> first_;
  bool afterKey_ = false;
};

}  // namespace brambix::wasm
