// The .msg reader (compound file and message properties) on arbitrary bytes: no
// crash or hang, and nothing it returns is larger than the file could hold.
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "core/tools/email-reader/outlook.h"

using namespace brambix::email_reader;

namespace {

void check(bool holds) {
  if (!holds) __builtin_trap();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view bytes(reinterpret_cast<const char*>(data), size);
  auto message = readOutlookMessage(bytes);
  if (!message) {
    check(!message.error().message.empty());
    return 0;
  }
  // Streams may share sectors in a damaged file, but reading stops at twice the file.
  std::size_t total = message.value().text.bytes.size() + message.value().html.bytes.size();
  for (const auto& attachment : message.value().attachments) total += attachment.data.size();
  check(total <= 2 * size);
  check(message.value().warnings.size() <= 2);
  return 0;
}
