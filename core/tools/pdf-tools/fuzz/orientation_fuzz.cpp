// The JPEG orientation reader over arbitrary bytes: it never reads out of bounds
// and always answers 1 ... 8.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <span>

#include "core/tools/pdf-tools/jpeg_orientation.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const int orientation = brambix::pdf_tools::jpegOrientation(std::span(data, size));
  if (orientation < 1 || orientation > 8) std::abort();
  return 0;
}
