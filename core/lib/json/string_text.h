// Builds the text of a string that holds escapes. A high surrogate followed by
// a low one is joined into one four-byte sequence whichever way each arrived
// ("\ud83d\ude00", or an escape next to a raw lone surrogate), so equal
// JavaScript strings always have equal bytes.
#pragma once

#include <string>
#include <string_view>

namespace brambix::json {

class StringText {
 public:
  void clear() { text_.clear(); }
  std::string_view view() const { return text_; }

  // Bytes in the reader's UTF-8 form.
  void appendRaw(std::string_view bytes);
  // Any code point up to U+10FFFF, a lone surrogate included.
  void appendCodePoint(char32_t codePoint);

 private:
  // Replaces a trailing lone high surrogate and joins it with `low`; false when there is none.
  bool joinWithTrailingHigh(char32_t low);

  std::string text_;
};

// The rest of a strict JSON string with escapes, from its first backslash at `p`
// to its closing quote, decoded into `out` when given (surrogate escapes joined).
// Leaves `p` past the quote; false when malformed.
bool readJsonEscapes(const char*& p, const char* end, const char* contentStart, StringText* out);

}  // namespace brambix::json
