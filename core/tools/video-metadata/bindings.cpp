// The video metadata engine as the interface calls it, reading the opened file
// through a JavaScript function (the tool's worker holds the File and reads
// slices synchronously): read(offset, length) answers a Uint8Array, or null.
//
//   videoMetadataInspect(size, clearDates, removeMetadataTracks, keepFonts, read)
//     -> bytes: a 32-bit little-endian length, the inspection JSON (its "patches"
//        a list of [offset, length]), then the patches' bytes one after another
//   videoMetadataOutputName(name, length, format, length) -> the clean copy's name
#include <emscripten/bind.h>
#include <emscripten/val.h>

#include "core/lib/metadata/byte_order.h"
#include "core/lib/text/utf16.h"
#include "core/tools/video-metadata/video_metadata.h"
#include "core/wasm/boundary.h"

namespace brambix::wasm {
namespace {

using emscripten::val;

class CallbackSource : public video_metadata::ByteSource {
 public:
  CallbackSource(double size, val read) : size_(static_cast<std::uint64_t>(size)), read_(std::move(read)) {}
  std::uint64_t size() const override { return size_; }
  bool read(std::uint64_t offset, std::size_t length, std::string& out) override {
    const val answer = read_(static_cast<double>(offset), static_cast<double>(length));
    if (answer.isNull() || answer.isUndefined() || answer["length"].as<std::size_t>() != length) return false;
    out.assign(length, '\0');
    val(emscripten::typed_memory_view(length, reinterpret_cast<std::uint8_t*>(out.data()))).call<void>("set", answer);
    return true;
  }

 private:
  std::uint64_t size_;
  val read_;
};

Pointer videoMetadataInspect(double size, std::uint32_t clearDates, std::uint32_t removeMetadataTracks,
                             std::uint32_t keepFonts, val read) {
  CallbackSource source(size, std::move(read));
  video_metadata::Options options{clearDates != 0, removeMetadataTracks != 0, keepFonts != 0};
  auto inspection = video_metadata::inspectVideo(source, options);
  if (!inspection) return errorResult(inspection.error());
  std::string json = video_metadata::inspectionJson(inspection.value());
  // The patch count becomes the patch list.
  std::string list = "[";
  for (const auto& patch : inspection.value().patches)
    list +=
        (list.size() > 1 ? ",[" : "[") + std::to_string(patch.offset) + "," + std::to_string(patch.bytes.size()) + "]";
  list += "]";
  const std::string countText = "\"patches\":" + std::to_string(inspection.value().patches.size());
  json.replace(json.find(countText), countText.size(), "\"patches\":" + list);
  std::string out(4, '\0');
  metadata::putLe32(reinterpret_cast<std::uint8_t*>(out.data()), static_cast<std::uint32_t>(json.size()));
  out += json;
  for (const auto& patch : inspection.value().patches) out += patch.bytes;
  return bytesResult(std::move(out));
}

Pointer videoMetadataOutputName(Pointer name, std::uint32_t nameLength, Pointer format, std::uint32_t formatLength) {
  return textResult(video_metadata::videoOutputName(text::utf16ToUtf8(textArgument(name, nameLength)),
                                                    text::utf16ToUtf8(textArgument(format, formatLength))));
}

EMSCRIPTEN_BINDINGS(brambix_video_metadata) {
  emscripten::function("videoMetadataInspect", &videoMetadataInspect);
  emscripten::function("videoMetadataOutputName", &videoMetadataOutputName);
}

}  // namespace
}  // namespace brambix::wasm
