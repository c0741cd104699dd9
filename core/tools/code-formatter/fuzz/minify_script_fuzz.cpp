/*
 * Fuzzes the JavaScript minifier for crashes, hangs and agreement between UTF-8 and UTF-16,
 * without requiring that a second pass gives the same output.
 */
#include "core/tools/code-formatter/fuzz/minify_fuzz.h"

using namespace brambix::code_formatter;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  fuzzMinifier(MinifyLanguage::JavaScript, data, size, false);
  return 0;
}
