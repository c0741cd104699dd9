// cURL to Code's routines as the interface calls them (ui/tools/curl-to-code/curlToCodeCore.ts).
//
//   curlConvert(utf8, length, language, async) -> {"request": description, "code": text}, or the message
#include <cstdint>
#include <string_view>

#include <emscripten/bind.h>

#include "core/tools/curl-to-code/description_json.h"
#include "core/tools/curl-to-code/parser.h"
#include "core/tools/curl-to-code/writer_common.h"
#include "core/tools/curl-to-code/writers.h"
#include "core/wasm/boundary.h"

namespace brambix::wasm {
namespace {

Pointer curlConvert(Pointer utf8, std::uint32_t length, std::uint32_t language, std::uint32_t async) {
  auto request = curl_to_code::parseCurlCommand(std::string_view(reinterpret_cast<const char*>(utf8), length));
  if (!request) return errorResult(request.error());
  const auto code =
      curl_to_code::writeCode(request.value(), static_cast<curl_to_code::Language>(language % 7), async != 0);
  return textResult("{\"request\":" + curl_to_code::describeRequest(request.value()) +
                    ",\"code\":" + curl_to_code::jsonString(code) + "}");
}

EMSCRIPTEN_BINDINGS(brambix_curl_to_code) { emscripten::function("curlConvert", &curlConvert); }

}  // namespace
}  // namespace brambix::wasm
