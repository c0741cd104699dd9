// PDF Tools' rules as the interface calls them (ui/tools/pdf-tools/pdfToolsCore.ts).
// Lists of figures cross as raw little-endian numbers, names as a JSON list.
//
//   pdfToolsSelect(text, length, pageCount)             -> Int32 positions, or the message
//   pdfToolsRotation(degrees)                           -> 0, 90, 180 or 270
//   pdfToolsPlaceImage(pixelWidth, pixelHeight, size)   -> six Float64: page width, height, x, y, width, height
//   pdfToolsOutputNames(name, length, usedSources,
//                       selected, loadedSources, fromPdf) -> {"base", "pdf"}: the files' base name, Save PDF's name
//   pdfToolsNumberedNames(text, length, count)          -> JSON list of names; text is base + "\n" + extension
//   pdfToolsOrientation(bytes, length)                  -> 1 ... 8
#include <cstdint>
#include <cstring>
#include <string>
#include <vector>

#include <emscripten/bind.h>

#include "core/lib/text/utf16.h"
#include "core/tools/pdf-tools/jpeg_orientation.h"
#include "core/tools/pdf-tools/names.h"
#include "core/tools/pdf-tools/placement.h"
#include "core/tools/pdf-tools/rotation.h"
#include "core/tools/pdf-tools/selection.h"
#include "core/wasm/boundary.h"
#include "core/wasm/reply_writer.h"

namespace brambix::wasm {
namespace {

template <class T>
Pointer numbersResult(const std::vector<T>& numbers) {
  std::string bytes(numbers.size() * sizeof(T), '\0');
  if (!numbers.empty()) std::memcpy(bytes.data(), numbers.data(), bytes.size());
  return bytesResult(std::move(bytes));
}

Pointer pdfToolsSelect(Pointer text, std::uint32_t length, std::int32_t pageCount) {
  auto positions = pdf_tools::parseSelection(textArgument(text, length), pageCount);
  if (!positions) return errorResult(positions.error());
  return numbersResult(std::vector<std::int32_t>(positions.value().begin(), positions.value().end()));
}

std::int32_t pdfToolsRotation(double degrees) { return pdf_tools::normaliseRotation(degrees); }

Pointer pdfToolsPlaceImage(double pixelWidth, double pixelHeight, std::uint32_t size) {
  const auto page = pdf_tools::placeImage(pixelWidth, pixelHeight, static_cast<pdf_tools::ImagePageSize>(size));
  return numbersResult(std::vector<double>{page.pageWidth, page.pageHeight, page.x, page.y, page.width, page.height});
}

// The base every saved file is named after, and the Save PDF file name.
Pointer pdfToolsOutputNames(Pointer onlySourceName, std::uint32_t length, std::int32_t usedSourceCount,
                            std::uint32_t pagesSelected, std::int32_t loadedSourceCount,
                            std::uint32_t usedPagesFromPdf) {
  const std::u16string base = pdf_tools::outputBaseName(usedSourceCount, textArgument(onlySourceName, length));
  const std::u16string suffix = pdf_tools::savePdfSuffix(pagesSelected != 0, loadedSourceCount, usedPagesFromPdf != 0);
  ReplyWriter reply;
  reply.beginObject().key("base").string(text::utf16ToUtf8(base));
  reply.key("pdf").string(text::utf16ToUtf8(base + suffix + u".pdf")).endObject();
  return textResult(reply.text());
}

// The base and the extension arrive as one text, split at the last "\n" (a clean
// base name never holds a control character).
Pointer pdfToolsNumberedNames(Pointer text, std::uint32_t length, std::int32_t count) {
  const std::u16string_view both = textArgument(text, length);
  const std::size_t split = both.rfind(u'\n');
  const std::u16string_view base = split == std::u16string_view::npos ? both : both.substr(0, split);
  const std::u16string_view extension = split == std::u16string_view::npos ? u"" : both.substr(split + 1);
  ReplyWriter reply;
  reply.beginArray();
  for (const auto& name : pdf_tools::numberedNames(base, count, extension)) reply.string(text::utf16ToUtf8(name));
  reply.endArray();
  return textResult(reply.text());
}

std::int32_t pdfToolsOrientation(Pointer bytes, std::uint32_t length) {
  return pdf_tools::jpegOrientation(bytesArgument(bytes, length));
}

EMSCRIPTEN_BINDINGS(brambix_pdf_tools) {
  emscripten::function("pdfToolsSelect", &pdfToolsSelect);
  emscripten::function("pdfToolsRotation", &pdfToolsRotation);
  emscripten::function("pdfToolsPlaceImage", &pdfToolsPlaceImage);
  emscripten::function("pdfToolsOutputNames", &pdfToolsOutputNames);
  emscripten::function("pdfToolsNumberedNames", &pdfToolsNumberedNames);
  emscripten::function("pdfToolsOrientation", &pdfToolsOrientation);
}

}  // namespace
}  // namespace brambix::wasm
