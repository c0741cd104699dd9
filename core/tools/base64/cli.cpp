// brambix base64 <verb> [options] [FILE]: Base64, Base32 and data URLs on files
// and pipes. Encoding and Base64 decoding stream: the input is read in pieces and
// each piece's output written before the next is read, so neither a large input
// nor its output is ever held whole. A decode that meets a fault stops there with
// the message and status 1; what came before the fault has been written already.
#include <algorithm>
#include <memory>
#include <optional>
#include <ostream>
#include <set>
#include <string>
#include <vector>

#include "cli/input_pieces.h"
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

struct Options {
  std::set<std::string> flags;
  std::string type;  // --type
  std::string path;
};

// Reads the verb's flags, --type when `takesType`, and at most one FILE.
bool parseOptions(Invocation& call, const std::set<std::string>& known, bool takesType, Options& options,
                  int& status) {
  std::vector<std::string> positional;
  for (std::size_t i = 0; i < call.args.size(); ++i) {
    const std::string& word = call.args[i];
    if (takesType && (word == "--type" || word.rfind("--type=", 0) == 0)) {
      if (word == "--type") {
        if (i + 1 == call.args.size()) {
          status = reportUsage(call, "--type needs a media type, as in image/png");
          return false;
        }
        options.type = call.args[++i];
      } else {
        options.type = word.substr(7);
      }
    } else if (known.contains(word)) {
      options.flags.insert(word);
    } else if (word.size() > 1 && word[0] == '-') {
      status = reportUsage(call, "unknown option '" + word + "'");
      return false;
    } else {
      positional.push_back(word);
    }
  }
  if (positional.size() > 1) {
    status = reportUsage(call, "give one FILE, or none to read standard input");
    return false;
  }
  if (!positional.empty()) options.path = positional[0];
  return true;
}

bool write(Invocation& call, const char* data, std::size_t size) {
  call.out.write(data, static_cast<std::streamsize>(size));
  return static_cast<bool>(call.out);
}

int writeFailed(Invocation& call) {
  call.err << "Failed to write the output.\n";
  return kExitFailure;
}

std::span<const std::uint8_t> asBytes(const char* data, std::size_t size) {
  return {reinterpret_cast<const std::uint8_t*>(data), size};
}

// Encodes the input piece by piece after `prefix` (a data URL's start); `first` is
// the input's first piece when the caller has read it already. `encode` writes one
// piece's text and answers its end.
template <class Encode>
int encodeStream(Invocation& call, InputPieces& input, std::string_view prefix, std::optional<std::string_view> first,
                 std::size_t outputPerPiece, Encode encode) {
  const auto piece = std::make_unique_for_overwrite<char[]>(kEncodePiece);
  const auto text = std::make_unique_for_overwrite<char[]>(outputPerPiece);
  if (!write(call, prefix.data(), prefix.size())) return writeFailed(call);
  for (bool more = true; more;) {
    std::string_view bytes;
    if (first) {
      bytes = *first;
      first.reset();
    } else {
      bytes = {piece.get(), input.read(piece.get(), kEncodePiece)};
      if (input.failed()) return reportFailure(call, makeError(input.failure()));
    }
    const char* end = encode(asBytes(bytes.data(), bytes.size()), text.get());
    if (!write(call, text.get(), static_cast<std::size_t>(end - text.get()))) return writeFailed(call);
    more = bytes.size() == kEncodePiece;
  }
  if (!write(call, "\n", 1) || !call.out.flush()) return writeFailed(call);
  return kExitOk;
}

Result<InputPieces> openInput(Invocation& call, const Options& options) {
  return InputPieces::open(options.path, call.in);
}

int encode(Invocation& call) {
  Options options;
  int status = kExitOk;
  if (!parseOptions(call, {"--url-safe"}, false, options, status)) return status;
  auto input = openInput(call, options);
  if (!input) return reportFailure(call, input.error());
  const bool urlSafe = options.flags.contains("--url-safe");
  return encodeStream(call, input.value(), {}, std::nullopt, codec::base64EncodedLength(kEncodePiece, false),
                      [urlSafe](std::span<const std::uint8_t> bytes, char* out) {
                        return codec::encodeBase64Into(bytes, urlSafe, out);
                      });
}

int dataUrl(Invocation& call) {
  Options options;
  int status = kExitOk;
  if (!parseOptions(call, {}, true, options, status)) return status;
  auto opened = openInput(call, options);
  if (!opened) return reportFailure(call, opened.error());
  // Without --type the type comes from the first piece, read here for that.
  std::string first(kEncodePiece, '\0');
  first.resize(opened.value().read(first.data(), first.size()));
  if (opened.value().failed()) return reportFailure(call, makeError(opened.value().failure()));
  std::string type = options.type;
  if (type.empty()) type = std::string(codec::sniffMimeType(asBytes(first.data(), first.size())));
  return encodeStream(call, opened.value(), codec::dataUrlPrefix(type), first,
                      codec::base64EncodedLength(kEncodePiece, false),
                      [](std::span<const std::uint8_t> bytes, char* out) {
                        return codec::encodeBase64Into(bytes, false, out);
                      });
}

int decode(Invocation& call) {
  Options options;
  int status = kExitOk;
  if (!parseOptions(call, {}, false, options, status)) return status;
  auto opened = openInput(call, options);
  if (!opened) return reportFailure(call, opened.error());
  InputPieces& input = opened.value();

  // Enough of the start to tell a data URL from plain Base64: at most its header.
  std::string head;
  codec::DataUrlStart start;
  bool ended = false;
  while (start.kind == codec::DataUrlStart::NeedMore) {
    const std::size_t had = head.size();
    head.resize(had + kDecodePiece);
    head.resize(had + input.read(head.data() + had, kDecodePiece));
    if (input.failed()) return reportFailure(call, makeError(input.failure()));
    ended = head.size() - had < kDecodePiece;
    start = codec::readDataUrlStart(head, ended);
  }

  codec::Base64Decoder decoder;
  std::vector<std::uint8_t> bytes(codec::Base64Decoder::maxDecodedLength(std::max(head.size(), kDecodePiece)));
  const auto decodePiece = [&](std::string_view text) -> Result<std::size_t> {
    auto written = decoder.feed(text, bytes.data());
    if (written && !write(call, reinterpret_cast<const char*>(bytes.data()), written.value()))
      return makeError("Failed to write the output.");
    return written;
  };
  const std::size_t from = start.kind == codec::DataUrlStart::DataUrl ? start.payloadOffset : 0;
  if (auto first = decodePiece(std::string_view(head).substr(from)); !first) return reportFailure(call, first.error());
  head = {};
  const auto piece = std::make_unique_for_overwrite<char[]>(kDecodePiece);
  while (!ended) {
    const std::size_t got = input.read(piece.get(), kDecodePiece);
    if (input.failed()) return reportFailure(call, makeError(input.failure()));
    ended = got < kDecodePiece;
    if (auto next = decodePiece({piece.get(), got}); !next) return reportFailure(call, next.error());
  }
  auto last = decoder.finish(bytes.data());
  if (!last) return reportFailure(call, last.error());
  if (!write(call, reinterpret_cast<const char*>(bytes.data()), last.value()) || !call.out.flush())
    return writeFailed(call);
  return kExitOk;
}

int base32(Invocation& call) {
  Options options;
  int status = kExitOk;
  if (!parseOptions(call, {"--hex", "--no-padding", "--decode"}, false, options, status)) return status;
  auto opened = openInput(call, options);
  if (!opened) return reportFailure(call, opened.error());
  const auto alphabet = options.flags.contains("--hex") ? codec::Base32Alphabet::Hex : codec::Base32Alphabet::Standard;
  if (options.flags.contains("--decode")) {
    if (options.flags.contains("--no-padding")) return reportUsage(call, "--no-padding is for encoding");
    // Base32 texts are short (keys, secrets, identifiers): read whole, so that a fault
    // is found before anything is written.
    std::string text;
    char piece[1 << 16];
    for (;;) {
      const std::size_t got = opened.value().read(piece, sizeof piece);
      text.append(piece, got);
      if (got < sizeof piece) break;
    }
    if (opened.value().failed()) return reportFailure(call, makeError(opened.value().failure()));
    auto decoded = codec::decodeBase32(std::string_view(text), alphabet);
    if (!decoded) return reportFailure(call, decoded.error());
    const auto& bytes = decoded.value();
    if (!write(call, reinterpret_cast<const char*>(bytes.data()), bytes.size()) || !call.out.flush())
      return writeFailed(call);
    return kExitOk;
  }
  const bool padding = !options.flags.contains("--no-padding");
  return encodeStream(call, opened.value(), {}, std::nullopt, codec::base32EncodedLength(kEncodePiece, true),
                      [alphabet, padding](std::span<const std::uint8_t> bytes, char* out) {
                        return codec::encodeBase32Into(bytes, alphabet, padding, out);
                      });
}

const RegisterTool registration({
    "base64",
    {},
    "Base64, Base32 and data URLs: encode and decode",
    {
        {"encode", "[--url-safe] [FILE]",
         "Writes the Base64 of the bytes (URL-safe: - and _ for + and /, no = padding).", &encode},
        {"decode", "[FILE]",
         "Writes the bytes of Base64 text or a Base64 data URL (either alphabet, padding optional, whitespace "
         "ignored).",
         &decode},
        {"base32", "[--hex] [--no-padding] [--decode] [FILE]",
         "Writes the Base32 of the bytes, or with --decode the bytes of Base32 text (--hex: the base32hex "
         "alphabet).",
         &base32},
        {"data-url", "[--type MIME] [FILE]",
         "Writes a Base64 data URL of the bytes; without --type the type is recognised from the first bytes "
         "(PNG, JPEG, GIF, WebP, PDF, ZIP), else application/octet-stream.",
         &dataUrl},
    },
});

}  // namespace
}  // namespace brambix::cli
