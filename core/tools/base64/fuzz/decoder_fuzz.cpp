// The decoders on arbitrary input: no crash, the same answer whether the text
// comes whole or in pieces, and whatever decodes encodes back to a text that
// decodes to the same bytes.
#include <cstddef>
#include <cstdint>
#include <string_view>
#include <vector>

#include "core/lib/codec/base32.h"
#include "core/lib/codec/base64.h"
#include "core/lib/codec/data_url.h"
#include "core/lib/text/utf16.h"

using namespace brambix;

namespace {

// Any broken property aborts at once, so the fuzzer records that input as a crash.
void check(bool holds) {
  if (!holds) __builtin_trap();
}

void base64InPieces(std::string_view text, const Result<std::vector<std::uint8_t>>& whole) {
  // The first byte picks a piece size from 1 to 7, so each input also tries a different split; a
  // first byte of 65 gives 65 % 7 + 1 = 3.
  const std::size_t size = text.empty() ? 1 : static_cast<unsigned char>(text[0]) % 7 + 1;
  codec::Base64Decoder decoder;
  std::vector<std::uint8_t> bytes;
  // One buffer sized for a full piece is reused by every feed and by finish.
  std::vector<std::uint8_t> out(codec::Base64Decoder::maxDecodedLength(size));
  for (std::size_t at = 0; at < text.size(); at += size) {
    auto written = decoder.feed(text.substr(at, size), out.data());
    if (!written) {
      // An error part way through must match the whole-text decode, which must also fail, with the
      // same message.
      check(!whole && whole.error().message == written.error().message);
      return;
    }
    bytes.insert(bytes.end(), out.begin(), out.begin() + static_cast<std::ptrdiff_t>(written.value()));
  }
  // finish writes what is left and gives the final verdict, which must agree with the whole
  // decode.
  auto last = decoder.finish(out.data());
  check(last.ok() == whole.ok());
  if (!last) return;
  bytes.insert(bytes.end(), out.begin(), out.begin() + static_cast<std::ptrdiff_t>(last.value()));
  check(bytes == whole.value());
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view text(reinterpret_cast<const char*>(data), size);

  const auto decoded = codec::decodeBase64(text);
  base64InPieces(text, decoded);
  // UTF-16 input reads the same as its UTF-8 (malformed bytes become U+FFFD, never data).
  check(codec::decodeBase64(std::u16string_view(text::utf8ToUtf16(text))).ok() == decoded.ok());
  // Empty results are skipped because empty text is refused rather than decoded, so their encoding
  // would not decode back.
  if (decoded && !decoded.value().empty()) {
    for (const bool urlSafe : {false, true}) {
      const auto again = codec::decodeBase64(std::string_view(codec::encodeBase64(decoded.value(), urlSafe)));
      check(again && again.value() == decoded.value());
    }
  }

  for (const auto alphabet : {codec::Base32Alphabet::Standard, codec::Base32Alphabet::Hex}) {
    const auto bytes = codec::decodeBase32(text, alphabet);
    if (bytes && !bytes.value().empty()) {
      const auto again = codec::decodeBase32(std::string_view(codec::encodeBase32(bytes.value(), alphabet)), alphabet);
      check(again && again.value() == bytes.value());
    }
  }

  // With the text marked complete, the header reader must settle on an answer and never point past
  // the input.
  const codec::DataUrlStart start = codec::readDataUrlStart(text, true);
  check(start.kind != codec::DataUrlStart::NeedMore && start.payloadOffset <= size);
  return 0;
}
