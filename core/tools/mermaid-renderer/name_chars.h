// The characters of node ids and class names: Unicode letters and digits (the
// engine's \p{L} and \p{Nd}) and "_".
#pragma once

#include <string_view>

namespace brambix::mermaid_renderer {

bool isLetterOrDigit(char32_t codePoint);
bool isWordChar(char32_t codePoint);  // letters, digits and "_"

// The number of code units of the id-like run starting at `at` (0 when none).
// `extra` is an additional ASCII character allowed in the run ("-" in class names).
std::size_t wordRun(std::u16string_view text, std::size_t at, char16_t extra = 0);

}  // namespace brambix::mermaid_renderer
