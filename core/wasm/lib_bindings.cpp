// The shared routines as the interface calls them, named lib… so that they stand
// apart from the tools' own bindings (json…, base64…).
#include <emscripten/bind.h>

#include "core/lib/byte_size.h"
#include "core/lib/js/json_quote.h"
#include "core/lib/js/number_to_text.h"
#include "core/lib/js/rounding.h"
#include "core/lib/js/whitespace.h"
#include "core/lib/json/reader.h"
#include "core/wasm/boundary.h"

namespace brambix::wasm {
namespace {

Pointer formatByteSize(double bytes) { return textResult(brambix::formatByteSize(bytes)); }
Pointer numberToText(double value) { return textResult(js::numberToJsString(value)); }
Pointer toFixed(double value, int digits) { return textResult(js::toFixed(value, digits)); }
Pointer quoteJsonString(Pointer text, std::uint32_t length) {
  return textResult(js::quoteJsonString(textArgument(text, length)));
}
Pointer trimJs(Pointer text, std::uint32_t length) { return textResult(js::trimJs(textArgument(text, length))); }
// Whether the JSON Viewer's lenient reader reads the UTF-8 text: 1 or 0, for callers
// that only classify (the paste suggestions) and need neither the document nor its error.
int jsonReads(Pointer bytes, std::uint32_t length) {
  return json::readLenientJson({reinterpret_cast<const char*>(bytes), length}) ? 1 : 0;
}

EMSCRIPTEN_BINDINGS(brambix_lib) {
  emscripten::function("libFormatByteSize", &formatByteSize);
  emscripten::function("libNumberToText", &numberToText);
  emscripten::function("libToFixed", &toFixed);
  emscripten::function("libMathRound", &js::mathRound);
  emscripten::function("libQuoteJsonString", &quoteJsonString);
  emscripten::function("libTrimJs", &trimJs);
  emscripten::function("libJsonReads", &jsonReads);
}

}  // namespace
}  // namespace brambix::wasm
