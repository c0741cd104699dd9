// Compression's routines as the interface calls them (ui/tools/compression/compressionCore.ts).
// Formats cross as numbers: 0 GZIP, 1 zlib, 2 raw deflate (and -1 for Auto);
// sources as 0 hex, 1 Base64, 2 Base64 twice, 3 a file.
//
//   compressionReadText(text, length)          -> bytes: the source, then the compressed bytes;
//                                                  or "Enter compressed data as Base64 or hex."
//   compressionDetect(bytes, length)           -> the format its header shows
//   compressionFailure(format, chosen)         -> the message for a stream that failed
//   compressionDescribe(bytes, length, format, chosen, source, fileName, fileNameLength, text, outputSize)
//                                              -> JSON {"notice", "saveName", "status"}
//   compressionHexDump(bytes, length)          -> the hex dump of the first 4096 bytes
//   compressionCompressStatus(original, compressed) -> the status line when compressing
#include <cstdint>
#include <string>
#include <string_view>

#include <emscripten/bind.h>

#include "core/lib/text/utf16.h"
#include "core/tools/compression/formats.h"
#include "core/tools/compression/input.h"
#include "core/tools/compression/texts.h"
#include "core/wasm/boundary.h"
#include "core/wasm/reply_writer.h"

namespace brambix::wasm {
namespace {

using compression::Format;

Pointer compressionReadText(Pointer text, std::uint32_t length) {
  auto read = compression::readCompressedText(text::utf16ToUtf8(textArgument(text, length)));
  if (!read) return errorResult(read.error());
  std::string out(read.value().bytes.size() + 1, '\0');
  out[0] = static_cast<char>(read.value().source);
  std::copy(read.value().bytes.begin(), read.value().bytes.end(), out.begin() + 1);
  return bytesResult(std::move(out));
}

int compressionDetect(Pointer bytes, std::uint32_t length) {
  return static_cast<int>(compression::detectFormat(bytesArgument(bytes, length)));
}

Pointer compressionFailure(int format, std::uint32_t chosen) {
  const auto which = static_cast<Format>(format);
  if (!chosen && which == Format::raw) return textResult(std::string(compression::kNoFormatMessage));
  return textResult(compression::invalidDataMessage(which));
}

Pointer compressionDescribe(Pointer bytes, std::uint32_t length, int format, std::uint32_t chosen, int source,
                            Pointer fileName, std::uint32_t fileNameLength, std::uint32_t text, double outputSize) {
  const auto input = bytesArgument(bytes, length);
  const auto which = static_cast<Format>(format);
  const auto originalName = which == Format::gzip ? compression::gzipOriginalName(input) : std::nullopt;
  const std::string name = text::utf16ToUtf8(textArgument(fileName, fileNameLength));
  const auto size = static_cast<std::size_t>(outputSize);
  ReplyWriter reply;
  reply.beginObject()
      .key("notice")
      .string(compression::notice(
          {which, chosen != 0, static_cast<compression::Source>(source), name, originalName, text != 0, size}))
      .key("saveName")
      .string(compression::decompressedSaveName(originalName, name, text != 0))
      .key("status")
      .string(compression::decompressStatus(length, size))
      .endObject();
  return textResult(reply.text());
}

Pointer compressionHexDump(Pointer bytes, std::uint32_t length) {
  return textResult(compression::hexDump(bytesArgument(bytes, length)));
}

Pointer compressionCompressStatus(double original, double compressed) {
  return textResult(
      compression::compressStatus(static_cast<std::size_t>(original), static_cast<std::size_t>(compressed)));
}

EMSCRIPTEN_BINDINGS(brambix_compression) {
  emscripten::function("compressionReadText", &compressionReadText);
  emscripten::function("compressionDetect", &compressionDetect);
  emscripten::function("compressionFailure", &compressionFailure);
  emscripten::function("compressionDescribe", &compressionDescribe);
  emscripten::function("compressionHexDump", &compressionHexDump);
  emscripten::function("compressionCompressStatus", &compressionCompressStatus);
}

}  // namespace
}  // namespace brambix::wasm
