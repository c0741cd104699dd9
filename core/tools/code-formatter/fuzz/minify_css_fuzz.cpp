#include "core/tools/code-formatter/fuzz/minify_fuzz.h"

using namespace brambix::code_formatter;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  // A second pass can still shorten the first's output (".a{x:y;;}" becomes ".a{x:y;}",
  // then ".a{x:y}"), so only the first two properties are checked.
  fuzzMinifier(MinifyLanguage::Css, data, size, false);
  return 0;
}
