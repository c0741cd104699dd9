// Code Formatter's routines as the interface calls them (ui/tools/code-formatter/codeFormatterCore.ts).
//
//   codeFormatterMinify(language, utf16, length)  language 0 css, 1 html, 2 xml, 3 sql, 4 javascript
//                                                 -> the minified text, or the message
#include <cstdint>

#include <emscripten/bind.h>

#include "core/tools/code-formatter/minify.h"
#include "core/wasm/boundary.h"

namespace brambix::wasm {
namespace {

Pointer codeFormatterMinify(std::uint32_t language, Pointer utf16, std::uint32_t length) {
  if (language > static_cast<std::uint32_t>(code_formatter::MinifyLanguage::JavaScript)) {
    return errorResult(makeError("Unknown language."));
  }
  auto result = code_formatter::minify<char16_t>(static_cast<code_formatter::MinifyLanguage>(language),
                                                 textArgument(utf16, length));
  if (!result) return errorResult(result.error());
  return textResult(std::u16string_view(result.value()));
}

EMSCRIPTEN_BINDINGS(brambix_code_formatter) { emscripten::function("codeFormatterMinify", &codeFormatterMinify); }

}  // namespace
}  // namespace brambix::wasm
