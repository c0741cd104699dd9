// The curl reader and every writer on arbitrary text: no crash, and every
// request that reads is written in each language without fault.
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "core/tools/curl-to-code/description_json.h"
#include "core/tools/curl-to-code/parser.h"
#include "core/tools/curl-to-code/writers.h"

using namespace brambix;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  auto request = curl_to_code::parseCurlCommand(text);
  if (!request) {
    const auto& message = request.error().message;
    if (message.find(" (line ") == std::string::npos) __builtin_trap();
    return 0;
  }
  (void)curl_to_code::describeRequest(request.value());
  for (int language = 0; language < 7; ++language) {
    (void)curl_to_code::writeCode(request.value(), static_cast<curl_to_code::Language>(language), language % 2 == 0);
  }
  return 0;
}
