// brambix mail rtf [--html|--text] [FILE]: without a flag, compressed RTF in and
// the RTF out; with one, compressed or plain RTF in and the HTML or text it
// wraps out as UTF-8, each run decoded from the code page it was written in.
#include "core/tools/email-reader/cli_rtf.h"

#include <iconv.h>

#include <cerrno>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "core/lib/text/utf16.h"
#include "core/tools/email-reader/code_page.h"
#include "core/tools/email-reader/lzfu.h"
#include "core/tools/email-reader/rtf_body.h"

namespace brambix::cli {
namespace {

using email_reader::RtfKind;
using email_reader::RtfRun;

// The iconv name that decodes as the engine's decoder does for the label: the
// engine reads "iso-8859-1" and "us-ascii" as windows-1252, "gbk" as GB18030,
// and Shift_JIS, EUC-KR and Big5 as Microsoft's and Hong Kong's supersets.
std::string iconvName(std::string_view label) {
  if (label == "iso-8859-1" || label == "us-ascii") return "CP1252";
  if (label == "shift_jis") return "CP932";
  if (label == "gbk") return "GB18030";
  if (label == "euc-kr") return "CP949";
  if (label == "big5") return "BIG5-HKSCS";
  if (label.starts_with("windows-")) return "CP" + std::string(label.substr(8));
  return std::string(label);  // utf-8, iso-8859-2, iso-8859-15, koi8-r
}

constexpr std::string_view kReplacement = "\xEF\xBF\xBD";

// Decoders by code page, each opened once: a body may switch code pages at
// every run.
class Decoders {
 public:
  Decoders() = default;
  Decoders(const Decoders&) = delete;
  Decoders& operator=(const Decoders&) = delete;
  ~Decoders() {
    for (const auto& [codePage, converter] : open_)
      if (converter != kNone) iconv_close(converter);
  }

  // Bytes of a code page as UTF-8; a byte the code page does not map, or a
  // character cut off at the end, becomes U+FFFD.
  void append(std::string& out, std::string_view bytes, int codePage) {
    const std::string_view label = email_reader::codePageLabel(codePage);
    iconv_t converter = find(codePage, label);
    // The engine's windows-1252 gives the five bytes Windows leaves unmapped as C1 controls.
    const bool western = iconvName(label) == "CP1252";
    char* in = const_cast<char*>(bytes.data());
    std::size_t inLeft = bytes.size();
    char buffer[4096];
    while (inLeft > 0) {
      std::size_t done = static_cast<std::size_t>(-1);
      errno = EILSEQ;
      if (converter != kNone) {
        char* outAt = buffer;
        std::size_t outLeft = sizeof buffer;
        done = iconv(converter, &in, &inLeft, &outAt, &outLeft);
        out.append(buffer, static_cast<std::size_t>(outAt - buffer));
      }
      if (done != static_cast<std::size_t>(-1) || errno == E2BIG) continue;
      // EILSEQ or EINVAL: one byte read on its own, then on from the next.
      const auto byte = static_cast<unsigned char>(*in);
      if (converter == kNone ||
          (western && (byte == 0x81 || byte == 0x8D || byte == 0x8F || byte == 0x90 || byte == 0x9D)))
        text::appendUtf8(out, byte);
      else
        out += kReplacement;
      ++in;
      --inLeft;
      if (converter != kNone) iconv(converter, nullptr, nullptr, nullptr, nullptr);
    }
  }

 private:
  static inline const iconv_t kNone = reinterpret_cast<iconv_t>(-1);

  iconv_t find(int codePage, std::string_view label) {
    for (const auto& [known, converter] : open_)
      if (known == codePage) return converter;
    iconv_t converter = iconv_open("UTF-8", iconvName(label).c_str());
    if (converter == kNone) converter = iconv_open("UTF-8", "CP1252");
    open_.emplace_back(codePage, converter);
    return converter;  // kNone when iconv has no tables at all: bytes read as Latin-1
  }

  std::vector<std::pair<int, iconv_t>> open_;
};

int rtf(Invocation& call) {
  const bool html = call.flag("--html");
  const bool plain = call.flag("--text");
  if (html && plain) return call.usage("--html and --text cannot be used together");
  auto input = call.readInput(call.positional("FILE"));
  if (!input) return call.failure(input.error());
  const std::string& bytes = input.value();

  if (!html && !plain) {
    auto rtf = email_reader::decompressRtf(bytes);
    if (!rtf) return call.failure(rtf.error());
    return call.write(rtf.value()) ? kExitOk : kExitFailure;
  }
  std::string decompressed;
  if (!std::string_view(bytes).starts_with("{\\rtf")) {
    auto rtf = email_reader::decompressRtf(bytes);
    if (!rtf) return call.failure(rtf.error());
    decompressed = std::move(rtf.value());
  }
  auto body = email_reader::unwrapRtfBody(decompressed.empty() ? std::string_view(bytes) : decompressed);
  if (!body) return call.failure(body.error());
  switch (body.value().kind) {
    case RtfKind::NotEncapsulated:
      return call.failure(makeError("The RTF body does not hold an HTML or text body; it is RTF of its own."));
    case RtfKind::Html:
      if (plain) return call.failure(makeError("The RTF body holds HTML, not text. Use --html."));
      break;
    case RtfKind::Text:
      if (html) return call.failure(makeError("The RTF body holds text, not HTML. Use --text."));
      break;
  }
  std::string out;
  Decoders decoders;
  const email_reader::RtfBody& found = body.value();
  for (const RtfRun& run : found.runs) {
    if (run.utf16)
      out += text::utf16ToUtf8(found.units(run));  // a lone surrogate reads as U+FFFD
    else
      decoders.append(out, found.bytes(run), run.codePage);
  }
  return call.write(out) ? kExitOk : kExitFailure;
}

}  // namespace

int mailRtf(Invocation& call) { return rtf(call); }

}  // namespace brambix::cli
