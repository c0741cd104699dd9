// The line around a read error, cut to a window, with the column of the caret
// that points at the error.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace brambix::json {

struct ErrorContext {
  std::u16string text;  // the window, with "…" where the line goes on
  std::size_t caret;    // 0-based column of the caret under `text`
};

// UTF-16 text and offset, the way the view holds the input and the reader
// reports positions. The line holding the offset, without a trailing carriage
// return and with each tab shown as one space, is cut to `width` code units
// around the offset.
ErrorContext errorContext(std::u16string_view text, std::size_t offset, std::size_t width = 60);

}  // namespace brambix::json
