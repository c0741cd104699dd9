// The MIME walker on arbitrary bytes: no crash or hang, parts stay inside the
// input and within the caps, and every part decodes within its own size bound.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "core/tools/email-reader/file_name.h"
#include "core/tools/email-reader/mime.h"

using namespace brambix::email_reader;

namespace {

void check(bool holds) {
  if (!holds) __builtin_trap();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view bytes(reinterpret_cast<const char*>(data), size);
  auto message = walkMessage(bytes);
  if (!message) {
    check(!message.error().message.empty());
    return 0;
  }
  check(message.value().parts.size() <= kMaxParts);
  check(message.value().warnings.size() <= 1);
  for (const MimePart& part : message.value().parts) {
    check(part.depth < kMaxDepth);
    check(part.bodyBegin <= part.bodyEnd && part.bodyEnd <= size);
    const std::string decoded = decodePart(bytes, part);
    // CR LF line breaks can at most double a body; the decoders never grow it more.
    check(decoded.size() <= 2 * (part.bodyEnd - part.bodyBegin) + 3);
    if (part.hasFileName) {
      const std::u16string name(part.fileName.value.begin(), part.fileName.value.end());
      check(safeFileName(name).size() <= kMaxFileNameUnits);
    }
  }
  return 0;
}
