// The Config Converter's own readers, writers and format guess as the interface
// calls them (ui/tools/yaml-json/configCore.ts). Data crosses as JSON text.
//
//   configReadEnv(text, length)            -> the variables as JSON, or the located error
//   configReadProperties(text, length)     -> the properties as nested JSON, or the located error
//   configWriteEnv(utf8, length, nested)   -> .env lines; `nested` is 2 for "__", 1 for "_"
//   configWriteProperties(utf8, length)    -> .properties lines
//   configDetect(utf8, length)             -> json, yaml, toml, env, properties, toon or ""
#include <cstdint>
#include <string>
#include <string_view>

#include <emscripten/bind.h>

#include "core/tools/yaml-json/detect.h"
#include "core/tools/yaml-json/env_reader.h"
#include "core/tools/yaml-json/flat_writers.h"
#include "core/tools/yaml-json/properties_reader.h"
#include "core/wasm/boundary.h"

namespace brambix::wasm {
namespace {

Pointer answer(const Result<std::string>& result) {
  return result ? textResult(result.value()) : errorResult(result.error());
}

std::string_view utf8Argument(Pointer data, std::uint32_t length) {
  return {reinterpret_cast<const char*>(data), length};
}

Pointer configReadEnv(Pointer text, std::uint32_t length) {
  return answer(yaml_json::readEnv(textArgument(text, length)));
}

Pointer configReadProperties(Pointer text, std::uint32_t length) {
  return answer(yaml_json::readProperties(textArgument(text, length)));
}

Pointer configWriteEnv(Pointer utf8, std::uint32_t length, std::uint32_t nested) {
  return answer(yaml_json::writeEnv(utf8Argument(utf8, length), nested == 1 ? "_" : "__"));
}

Pointer configWriteProperties(Pointer utf8, std::uint32_t length) {
  return answer(yaml_json::writeProperties(utf8Argument(utf8, length)));
}

Pointer configDetect(Pointer utf8, std::uint32_t length) {
  return textResult(std::string(yaml_json::detectFormat(utf8Argument(utf8, length))));
}

EMSCRIPTEN_BINDINGS(brambix_yaml_json) {
  emscripten::function("configReadEnv", &configReadEnv);
  emscripten::function("configReadProperties", &configReadProperties);
  emscripten::function("configWriteEnv", &configWriteEnv);
  emscripten::function("configWriteProperties", &configWriteProperties);
  emscripten::function("configDetect", &configDetect);
}

}  // namespace
}  // namespace brambix::wasm
