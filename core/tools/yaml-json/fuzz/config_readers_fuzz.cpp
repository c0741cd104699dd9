// The .env and .properties readers and the format guess on arbitrary text: no
// crash, and whatever .properties reads is JSON that the writers take again.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "core/lib/text/utf16.h"
#include "core/tools/yaml-json/detect.h"
#include "core/tools/yaml-json/env_reader.h"
#include "core/tools/yaml-json/flat_writers.h"
#include "core/tools/yaml-json/properties_reader.h"

using namespace brambix;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  (void)yaml_json::detectFormat(text);
  const std::u16string units = text::utf8ToUtf16(text);
  if (auto env = yaml_json::readEnv(units)) {
    if (!yaml_json::writeProperties(env.value())) __builtin_trap();
  }
  if (auto properties = yaml_json::readProperties(units)) {
    // An object always, so both writers accept it (or name a key collision).
    if (!yaml_json::writeProperties(properties.value())) __builtin_trap();
    (void)yaml_json::writeEnv(properties.value(), "__");
  }
  return 0;
}
