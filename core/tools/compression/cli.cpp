// brambix compression <verb> [FILE]: GZIP, zlib and raw deflate on files and
// pipes, over zlib, with the same input reading, limit and texts as the view.
#include <filesystem>
#include <optional>
#include <span>
#include <string>

#include "cli/registry.h"
#include "core/lib/codec/base64.h"
#include "core/lib/codec/hex.h"
#include "core/lib/text/utf8_strict.h"
#include "core/tools/compression/formats.h"
#include "core/tools/compression/input.h"
#include "core/tools/compression/texts.h"
#include "core/tools/compression/zlib_codec.h"

namespace brambix::cli {
namespace {

using compression::Format;

// A view over the string's own bytes, with no copy; it dangles once the string is freed or
// changed.
std::span<const std::uint8_t> asBytes(std::string_view text) {
  return {reinterpret_cast<const std::uint8_t*>(text.data()), text.size()};
}

// "auto" and any unknown word give nullopt, which decompress reads as detect and compress reads as
// GZIP.
std::optional<Format> formatOption(const std::string& word) {
  if (word == "gzip") return Format::gzip;
  if (word == "zlib") return Format::zlib;
  if (word == "raw") return Format::raw;
  return std::nullopt;
}

int decompress(Invocation& call) {
  const std::string& path = call.positional("FILE");
  auto read = call.readInput(path);
  if (!read) return call.failure(read.error());
  compression::CompressedInput input;
  std::string fileName;
  if (call.flag("--binary")) {
    const auto bytes = asBytes(read.value());
    // The bytes are copied into input before the text is dropped, so the view from asBytes is no
    // longer needed when its string is emptied.
    input = {{bytes.begin(), bytes.end()}, compression::Source::file};
    read.value() = std::string();
    // Only binary input gets a file name; an empty path or "-" is standard input.
    fileName = path.empty() || path == "-" ? "standard input" : std::filesystem::path(path).filename().string();
  } else {
    auto text = compression::readCompressedText(read.value());
    if (!text) return call.failure(text.error());
    input = std::move(text.value());
  }

  const auto chosen = formatOption(call.option("--format").value_or("auto"));
  // With no --format the header decides, and raw deflate is what detection falls back to.
  const Format format = chosen.value_or(compression::detectFormat(input.bytes));
  const auto inflated = compression::inflateLimited(input.bytes, format, compression::kOutputLimit);
  if (inflated.error == compression::InflateError::tooLarge) {
    return call.failure(makeError(std::string(compression::kLimitMessage)));
  }
  if (inflated.error == compression::InflateError::corrupt) {
    // When detection fell back to raw and raw failed, the message says no format was found instead
    // of blaming raw deflate; an explicit --format raw gets the raw message.
    return call.failure(makeError(!chosen && format == Format::raw ? std::string(compression::kNoFormatMessage)
                                                                   : compression::invalidDataMessage(format)));
  }
  const auto output = asBytes(inflated.bytes);
  // Whether the output is strict UTF-8 decides the --view output, the notice and the save name.
  const bool text = text::isUtf8Strict(output);
  const auto originalName = format == Format::gzip ? compression::gzipOriginalName(input.bytes) : std::nullopt;

  bool written = true;
  // Without --view the bytes go out whatever they are; with it, only non-text becomes a hex dump.
  if (!call.flag("--view")) {
    written = call.write(inflated.bytes);
  } else if (text) {
    written = call.write(inflated.bytes);
  } else {
    written = call.write(compression::hexDump(output) + "\n");
  }
  // A failed write stops before any notice.
  if (!written) return kExitFailure;
  // Notice, save name and sizes go to standard error in this order, which the tests compare
  // exactly.
  call.notice(
      compression::notice({format, chosen.has_value(), input.source, fileName, originalName, text, output.size()}));
  call.notice("Save as: " + compression::decompressedSaveName(originalName, fileName, text));
  call.notice(compression::decompressStatus(input.bytes.size(), output.size()));
  return call.finish(kExitOk);
}

int compress(Invocation& call) {
  auto read = call.readInput(call.positional("FILE"));
  if (!read) return call.failure(read.error());
  // Empty input writes nothing to standard output and reports Ready with exit 0.
  if (read.value().empty()) {
    call.notice("Ready");
    return call.finish(kExitOk);
  }
  const Format format = formatOption(call.option("--format").value_or("gzip")).value_or(Format::gzip);
  const std::string compressed = compression::deflateBytes(asBytes(read.value()), format);
  const auto bytes = asBytes(compressed);
  // Hex output reads back through decompress, which skips whitespace, the trailing newline
  // included.
  if (!call.write((call.flag("--hex") ? codec::encodeHex(bytes) : codec::encodeBase64(bytes)) + "\n")) {
    return kExitFailure;
  }
  call.notice(compression::compressStatus(read.value().size(), compressed.size()));
  return call.finish(kExitOk);
}

// Each verb lists its options, its FILE input and its handler; the --format choices and defaults
// here are what formatOption receives.
const Tool tool{
    "compression",
    {},
    "GZIP, zlib and raw deflate: decompress and compress",
    {
        {"decompress",
         "Writes the bytes that Base64 or hex text (or with --binary the file itself) decompresses to; the notice, "
         "the name to save as and the sizes go to standard error. Stops at 50 MB of output.",
         {choice("--format", "auto|gzip|zlib|raw", "auto", "The format; auto reads the header."),
          flag("--binary", "Reads the input as compressed bytes instead of Base64 or hex text."),
          flag("--view", "Writes what the tool shows: the text, or a hex dump of the first 4096 bytes.")},
         {inputFile()},
         &decompress},
        {"compress",
         "Writes the compressed bytes of the input as Base64 (or hex); the sizes go to standard error.",
         {choice("--format", "gzip|zlib|raw", "gzip", "The format."),
          flag("--hex", "Writes lower-case hex instead of Base64.")},
         {inputFile()},
         &compress},
    },
};
BRAMBIX_REGISTER_TOOL(tool);

}  // namespace
}  // namespace brambix::cli
