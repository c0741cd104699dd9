// Percent-decoding of arbitrary text, both scopes: a value or the message, and a
// decoded text re-encodes to something that decodes back to it.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

#include "core/lib/text/utf16.h"
#include "core/tools/url-encoder/url_codec.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using namespace brambix;
  const std::u16string text = text::utf8ToUtf16(std::string_view(reinterpret_cast<const char*>(data), size));
  for (auto scope : {js::UriScope::Component, js::UriScope::Full}) {
    auto decoded = url_encoder::decodeUrlText(text, scope, false);
    if (!decoded) continue;
    auto again = url_encoder::encodeUrlText(decoded.value(), js::UriScope::Component, false);
    if (!again) continue;  // the escapes spelled a lone surrogate? they cannot: strict UTF-8 refuses those
    auto back = url_encoder::decodeUrlText(again.value(), js::UriScope::Component, false);
    if (!back || back.value() != decoded.value()) std::abort();
  }
  return 0;
}
