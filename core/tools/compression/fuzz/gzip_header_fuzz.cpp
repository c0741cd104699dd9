// The GZIP header reader and detection on arbitrary bytes: no read past the end
// (the sanitizers watch), and a name is never empty nor holds a path separator.
#include <cstddef>
#include <cstdint>
#include <span>

#include "core/tools/compression/formats.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::span<const std::uint8_t> bytes(data, size);
  (void)brambix::compression::detectFormat(bytes);
  const auto name = brambix::compression::gzipOriginalName(bytes);
  if (name && (name->empty() || name->find_first_of("/\\") != std::string::npos)) __builtin_trap();
  return 0;
}
