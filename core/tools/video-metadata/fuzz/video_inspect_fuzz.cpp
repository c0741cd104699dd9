// Inspection of arbitrary bytes as an MP4-family or Matroska file (by the first
// byte): no crash, patches stay inside the file, and a patched copy keeps its size.
#include <cstddef>
#include <cstdint>
#include <string>

#include "core/tools/video-metadata/video_metadata.h"

using namespace brambix;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (size == 0) return 0;
  std::string file = data[0] & 1 ? std::string("\x1A\x45\xDF\xA3", 4) : std::string();
  file.append(reinterpret_cast<const char*>(data + 1), size - 1);
  video_metadata::MemorySource source(file);
  video_metadata::Options options{(data[0] & 2) != 0, (data[0] & 4) != 0, (data[0] & 8) != 0};
  auto inspection = video_metadata::inspectVideo(source, options);
  if (!inspection) return 0;
  std::size_t written = 0;
  for (const auto& patch : inspection.value().patches)
    if (patch.offset > file.size() || patch.bytes.size() > file.size() - patch.offset) __builtin_trap();
  if (!video_metadata::copyWithPatches(source, inspection.value().patches,
                                       [&](std::string_view bytes) {
                                         written += bytes.size();
                                         return true;
                                       }) ||
      written != file.size())
    __builtin_trap();
  return 0;
}
