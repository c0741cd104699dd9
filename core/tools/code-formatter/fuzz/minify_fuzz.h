// What every minifier's fuzz target checks: no crash or hang on any bytes, the
// same answer over UTF-8 and UTF-16 for well-formed text, and, where the
// language allows it, nothing more to remove from such text on a second pass (only
// SQL so far: the script, stylesheet and XML minifiers can still shorten their own
// output in corner cases, such as ";;}").
#pragma once

#include <cstddef>
#include <cstdint>
#include <string_view>

#include "core/lib/text/utf16.h"
#include "core/lib/text/utf8_strict.h"
#include "core/tools/code-formatter/minify.h"

namespace brambix::code_formatter {

inline void check(bool holds) {
  if (!holds) __builtin_trap();
}

inline void fuzzMinifier(MinifyLanguage language, const std::uint8_t* data, std::size_t size, bool idempotent) {
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  const auto once = minify<char>(language, text);
  // Bytes that are not UTF-8 only have to pass through without harm: the interface always
  // hands over text.
  if (!text::isUtf8Strict({data, size})) return;
  const std::u16string wide = text::utf8ToUtf16(text);
  const auto wideOnce = minify<char16_t>(language, std::u16string_view(wide));
  check(wideOnce.ok() == once.ok());
  if (once) check(text::utf16ToUtf8(wideOnce.value()) == once.value());
  if (once && idempotent) {
    const auto twice = minify<char>(language, std::string_view(once.value()));
    check(twice.ok() && twice.value() == once.value());
  }
}

}  // namespace brambix::code_formatter
