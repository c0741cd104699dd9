// The image metadata engine as the interface calls it. Compressed PNG texts are
// inflated by a JavaScript function passed with each call (the page's inflate
// library), called synchronously with the compressed bytes and the size limit; it
// answers a Uint8Array, or null when the data is damaged or inflates to more.
//
//   imageMetadataInspect(bytes, length, keepColorProfile, keepOrientation, inflate) -> inspection JSON
//   imageMetadataClean(bytes, length, keepColorProfile, keepOrientation, inflate)   -> the clean file's bytes
//   imageMetadataFileName(name, length, format, length)                             -> the clean file name
//   imageMetadataDetect(bytes, length)                                              -> the format id
//   imageMetadataSniff(bytes, length)                                               -> JSON array of kinds
#include <emscripten/bind.h>
#include <emscripten/val.h>

#include "core/lib/text/utf16.h"
#include "core/tools/image-metadata/image_metadata.h"
#include "core/wasm/boundary.h"

namespace brambix::wasm {
namespace {

using emscripten::val;

image_metadata::Options optionsOf(std::uint32_t keepColorProfile, std::uint32_t keepOrientation, val inflate) {
  image_metadata::Options options;
  options.keepColorProfile = keepColorProfile != 0;
  options.keepOrientation = keepOrientation != 0;
  options.inflate = [inflate](metadata::Bytes data, std::size_t limit) -> std::optional<std::string> {
    const val answer = inflate(val(emscripten::typed_memory_view(data.size(), data.data())), val(limit));
    if (answer.isNull() || answer.isUndefined()) return std::nullopt;
    const auto length = answer["length"].as<std::size_t>();
    if (length > limit) return std::nullopt;
    std::string out(length, '\0');
    val(emscripten::typed_memory_view(length, reinterpret_cast<std::uint8_t*>(out.data()))).call<void>("set", answer);
    return out;
  };
  return options;
}

Pointer imageMetadataInspect(Pointer bytes, std::uint32_t length, std::uint32_t keepColorProfile,
                             std::uint32_t keepOrientation, val inflate) {
  auto inspection =
      image_metadata::inspectImage(bytesArgument(bytes, length), optionsOf(keepColorProfile, keepOrientation, inflate));
  if (!inspection) return errorResult(inspection.error());
  return textResult(image_metadata::inspectionJson(inspection.value()));
}

Pointer imageMetadataClean(Pointer bytes, std::uint32_t length, std::uint32_t keepColorProfile,
                           std::uint32_t keepOrientation, val inflate) {
  auto cleaned =
      image_metadata::cleanImage(bytesArgument(bytes, length), optionsOf(keepColorProfile, keepOrientation, inflate));
  if (!cleaned) return errorResult(cleaned.error());
  return bytesResult(std::move(cleaned.value().bytes));
}

Pointer imageMetadataFileName(Pointer name, std::uint32_t nameLength, Pointer format, std::uint32_t formatLength) {
  return textResult(image_metadata::cleanFileName(text::utf16ToUtf8(textArgument(name, nameLength)),
                                                  text::utf16ToUtf8(textArgument(format, formatLength))));
}

Pointer imageMetadataDetect(Pointer bytes, std::uint32_t length) {
  return textResult(std::string(image_metadata::detectImageFormat(bytesArgument(bytes, length))));
}

Pointer imageMetadataSniff(Pointer bytes, std::uint32_t length) {
  std::string out = "[";
  for (const auto& kind : image_metadata::sniffMetadataKinds(bytesArgument(bytes, length)))
    out += (out.size() > 1 ? ",\"" : "\"") + kind + "\"";
  return textResult(out + "]");
}

EMSCRIPTEN_BINDINGS(brambix_image_metadata) {
  emscripten::function("imageMetadataInspect", &imageMetadataInspect);
  emscripten::function("imageMetadataClean", &imageMetadataClean);
  emscripten::function("imageMetadataFileName", &imageMetadataFileName);
  emscripten::function("imageMetadataDetect", &imageMetadataDetect);
  emscripten::function("imageMetadataSniff", &imageMetadataSniff);
}

}  // namespace
}  // namespace brambix::wasm
