// brambix base64 <verb> [options] [FILE]: Base64, Base32 and data URLs on files
// and pipes. Encoding and Base64 decoding stream: the input is read in pieces and
// each piece's output written before the next is read, so neither a large input
// nor its output is ever held whole. A decode that meets a fault stops there with
// the message and status 1; what came before the fault has been written already.
#include <algorithm>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "cli/registry.h"
#include "core/lib/codec/base32.h"
#include "core/lib/codec/base64.h"
#include "core/lib/codec/data_url.h"
#include "core/lib/codec/mime.h"

namespace brambix::cli {
namespace {

// Input pieces for encoding: a multiple of 3 (Base64) and of 5 (Base32), so that
// only the last piece can need padding.
constexpr std::size_t kEncodePiece = std::size_t{3} * 5 << 18;  // 3.75 MiB
constexpr std::size_t kDecodePiece = std::size_t{4} << 20;

std::span<const std::uint8_t> asBytes(const char* data, std::size_t size) {
  return {reinterpret_cast<const std::uint8_t*>(data), size};
}

// Encodes the input piece by piece after `prefix` (a data URL's start); `first` is
// the input's first piece when the caller has read it already. `encode` writes one
// piece's text and answers its end.
template <class Encode>
int encodeStream(Invocation& call, Input& input, std::string_view prefix, std::optional<std::string_view> first,
                 std::size_t outputPerPiece, Encode encode) {
  const auto piece = std::make_unique_for_overwrite<char[]>(kEncodePiece);
  const auto text = std::make_unique_for_overwrite<char[]>(outputPerPiece);
  if (!call.write(prefix)) return kExitFailure;
  for (bool more = true; more;) {
    std::string_view bytes;
    if (first) {
      bytes = *first;
      first.reset();
    } else {
      bytes = {piece.get(), input.read(piece.get(), kEncodePiece)};
      if (input.failed()) return call.failure(input.failure());
    }
    const char* end = encode(asBytes(bytes.data(), bytes.size()), text.get());
    if (!call.write({text.get(), static_cast<std::size_t>(end - text.get())})) return kExitFailure;
    more = bytes.size() == kEncodePiece;
  }
  return call.write("\n") ? kExitOk : kExitFailure;
}

int encode(Invocation& call) {
  auto input = call.openInput(call.positional("FILE"));
  if (!input) return call.failure(input.error());
  const bool urlSafe = call.flag("--url-safe");
  return encodeStream(call, input.value(), {}, std::nullopt, codec::base64EncodedLength(kEncodePiece, false),
                      [urlSafe](std::span<const std::uint8_t> bytes, char* out) {
                        return codec::encodeBase64Into(bytes, urlSafe, out);
                      });
}

int dataUrl(Invocation& call) {
  auto opened = call.openInput(call.positional("FILE"));
  if (!opened) return call.failure(opened.error());
  // Without --type the type comes from the first piece, read here for that.
  std::string first(kEncodePiece, '\0');
  first.resize(opened.value().read(first.data(), first.size()));
  if (opened.value().failed()) return call.failure(opened.value().failure());
  const auto given = call.option("--type");
  const std::string type = given ? *given : std::string(codec::sniffMimeType(asBytes(first.data(), first.size())));
  return encodeStream(
      call, opened.value(), codec::dataUrlPrefix(type), first, codec::base64EncodedLength(kEncodePiece, false),
      [](std::span<const std::uint8_t> bytes, char* out) { return codec::encodeBase64Into(bytes, false, out); });
}

int decode(Invocation& call) {
  auto opened = call.openInput(call.positional("FILE"));
  if (!opened) return call.failure(opened.error());
  Input& input = opened.value();

  // Enough of the start to tell a data URL from plain Base64: at most its header.
  std::string head;
  codec::DataUrlStart start;
  bool ended = false;
  while (start.kind == codec::DataUrlStart::NeedMore) {
    const std::size_t had = head.size();
    head.resize(had + kDecodePiece);
    head.resize(had + input.read(head.data() + had, kDecodePiece));
    if (input.failed()) return call.failure(input.failure());
    ended = head.size() - had < kDecodePiece;
    start = codec::readDataUrlStart(head, ended);
  }

  codec::Base64Decoder decoder;
  std::vector<std::uint8_t> bytes(codec::Base64Decoder::maxDecodedLength(std::max(head.size(), kDecodePiece)));
  // Answers the status to stop with, or nothing to go on.
  const auto decodePiece = [&](std::string_view text) -> std::optional<int> {
    auto written = decoder.feed(text, bytes.data());
    if (!written) return call.failure(written.error());
    if (!call.write({reinterpret_cast<const char*>(bytes.data()), written.value()})) return kExitFailure;
    return std::nullopt;
  };
  const std::size_t from = start.kind == codec::DataUrlStart::DataUrl ? start.payloadOffset : 0;
  if (auto stop = decodePiece(std::string_view(head).substr(from))) return *stop;
  head = {};
  const auto piece = std::make_unique_for_overwrite<char[]>(kDecodePiece);
  while (!ended) {
    const std::size_t got = input.read(piece.get(), kDecodePiece);
    if (input.failed()) return call.failure(input.failure());
    ended = got < kDecodePiece;
    if (auto stop = decodePiece({piece.get(), got})) return *stop;
  }
  auto last = decoder.finish(bytes.data());
  if (!last) return call.failure(last.error());
  return call.write({reinterpret_cast<const char*>(bytes.data()), last.value()}) ? kExitOk : kExitFailure;
}

int base32(Invocation& call) {
  if (call.flag("--decode") && call.flag("--no-padding")) return call.usage("--no-padding is for encoding");
  auto opened = call.openInput(call.positional("FILE"));
  if (!opened) return call.failure(opened.error());
  const auto alphabet = call.flag("--hex") ? codec::Base32Alphabet::Hex : codec::Base32Alphabet::Standard;
  if (call.flag("--decode")) {
    // Base32 texts are short (keys, secrets, identifiers): read whole, so that a fault
    // is found before anything is written.
    auto text = opened.value().whole();
    if (!text) return call.failure(text.error());
    auto decoded = codec::decodeBase32(std::string_view(text.value()), alphabet);
    if (!decoded) return call.failure(decoded.error());
    const auto& bytes = decoded.value();
    return call.write({reinterpret_cast<const char*>(bytes.data()), bytes.size()}) ? kExitOk : kExitFailure;
  }
  const bool padding = !call.flag("--no-padding");
  return encodeStream(call, opened.value(), {}, std::nullopt, codec::base32EncodedLength(kEncodePiece, true),
                      [alphabet, padding](std::span<const std::uint8_t> bytes, char* out) {
                        return codec::encodeBase32Into(bytes, alphabet, padding, out);
                      });
}

const Tool tool{
    "base64",
    {},
    "Base64, Base32 and data URLs: encode and decode",
    {
        {"encode",
         "Writes the Base64 of the bytes.",
         {flag("--url-safe", "Writes - and _ for + and /, and no = padding.")},
         {inputFile()},
         &encode},
        {"decode",
         "Writes the bytes of Base64 text or a Base64 data URL (either alphabet, padding optional, whitespace "
         "ignored).",
         {},
         {inputFile()},
         &decode},
        {"base32",
         "Writes the Base32 of the bytes, or with --decode the bytes of Base32 text.",
         {flag("--hex", "Uses the base32hex alphabet."), flag("--no-padding", "Leaves out the = padding."),
          flag("--decode", "Decodes Base32 text instead.")},
         {inputFile()},
         &base32},
        {"data-url",
         "Writes a Base64 data URL of the bytes; without --type the type is recognised from the first bytes "
         "(PNG, JPEG, GIF, WebP, PDF, ZIP), else application/octet-stream.",
         {valued("--type", "MIME", "The media type, as in image/png.")},
         {inputFile()},
         &dataUrl},
    },
};
BRAMBIX_REGISTER_TOOL(tool);

}  // namespace
}  // namespace brambix::cli
