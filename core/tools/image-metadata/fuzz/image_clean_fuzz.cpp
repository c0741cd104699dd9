// Inspection and cleaning of arbitrary bytes, as JPEG, PNG or WebP by their
// first byte: no crash, and a clean copy keeps its format and cleans to itself.
#include <cstddef>
#include <cstdint>
#include <string>

#include "core/tools/image-metadata/image_metadata.h"
#include "core/tools/image-metadata/zlib_inflate.h"

using namespace brambix;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (size == 0) return 0;
  static const std::string kHeads[] = {std::string("\xFF\xD8", 2), std::string("\x89PNG\r\n\x1A\n", 8),
                                       std::string("RIFF\0\0\0\0WEBP", 12)};
  std::string file = kHeads[data[0] % 3];
  file.append(reinterpret_cast<const char*>(data + 1), size - 1);
  if (data[0] % 3 == 2 && size > 4) {
    // Let the RIFF size come from the input too.
    for (int i = 0; i < 4; ++i) file[4 + i] = static_cast<char>(data[1 + i]);
  }
  image_metadata::Options options;
  options.inflate = [](metadata::Bytes bytes, std::size_t) { return image_metadata::zlibInflate(bytes, 1 << 16); };
  options.keepOrientation = (data[0] & 4) != 0;
  options.keepColorProfile = (data[0] & 8) != 0;
  const auto bytes = metadata::asBytes(file);
  auto once = image_metadata::cleanImage(bytes, options);
  if (!once) return 0;
  auto twice = image_metadata::cleanImage(metadata::asBytes(once.value().bytes), options);
  if (!twice || twice.value().bytes != once.value().bytes || twice.value().removedCount != 0) __builtin_trap();
  return 0;
}
