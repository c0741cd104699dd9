/*
 * Builds the user-facing strings for a compression result from plain facts. notice assembles one
 * sentence from a verb, the format name, where the input came from and optional notes. The two
 * status lines share ratioText and the byte-size formatter. The helpers in the anonymous namespace
 * serve only notice and decompressedSaveName, and no function keeps state.
 */
#include "core/tools/compression/texts.h"

#include <array>
#include <cctype>

#include "core/lib/byte_size.h"
#include "core/lib/js/rounding.h"

namespace brambix::compression {
namespace {

// notice names file input by its file name, so here file input only shares the plain Base64
// wording.
std::string_view sourceText(Source source) {
  switch (source) {
    case Source::base64Twice: return "from Base64 twice, as in Kubernetes Secret data";
    case Source::hex: return "from hex input";
    case Source::base64:
    case Source::file: break;
  }
  return "from Base64 input";
}

// Only the text side is lowered, so the suffix must already be lower case, as every entry of
// kSuffixes is.
bool endsWithIgnoringCase(std::string_view text, std::string_view suffix) {
  if (text.size() < suffix.size()) return false;
  const auto tail = text.substr(text.size() - suffix.size());
  for (std::size_t i = 0; i < suffix.size(); ++i) {
    if (std::tolower(static_cast<unsigned char>(tail[i])) != suffix[i]) return false;
  }
  return true;
}

}  // namespace

std::string invalidDataMessage(Format format) {
  return "The data is not valid " + std::string(formatName(format)) +
         ". It is corrupt, cut short, or in a different format.";
}

std::string notice(const NoticeFacts& facts) {
  std::string out;
  // A chosen format always reads "Read as", even when it is raw. Only a detected raw format gets
  // the no-header wording.
  if (facts.chosen) {
    out = "Read as ";
  } else if (facts.format == Format::raw) {
    out = "No header found. Read as ";
  } else {
    out = "Detected ";
  }
  out += formatName(facts.format);
  out += ' ';
  out += facts.source == Source::file ? "in " + facts.fileName : std::string(sourceText(facts.source));
  out += '.';
  if (facts.format == Format::gzip && facts.originalName) out += " Original name: " + *facts.originalName + ".";
  // The test is strictly greater than the preview limit: a 4096-byte binary output fits the dump
  // whole and needs no save hint.
  if (!facts.text && facts.outputSize > kHexPreviewLimit) {
    out += " The output is not text. The first 4 KB show as hex. Save the file to get all " +
           formatByteSize(static_cast<double>(facts.outputSize)) + ".";
  }
  return out;
}

std::string decompressedSaveName(const std::optional<std::string>& originalName, std::string_view fileName, bool text) {
  if (originalName) return *originalName;
  static constexpr std::array<std::string_view, 7> kSuffixes = {".gz", ".gzip", ".tgz",    ".z",
                                                                ".zz", ".zlib", ".deflate"};
  for (auto suffix : kSuffixes) {
    // The name must be longer than the suffix, so ".gz" alone is not cut to an empty name. The
    // first suffix in list order that matches wins.
    if (fileName.size() > suffix.size() && endsWithIgnoringCase(fileName, suffix)) {
      return std::string(fileName.substr(0, fileName.size() - suffix.size()));
    }
  }
  return text ? "decompressed.txt" : "decompressed.bin";
}

std::string ratioText(std::size_t compressed, std::size_t original) {
  if (original == 0) return "";
  const double percent = static_cast<double>(compressed) / static_cast<double>(original) * 100;
  // Values below ten keep one decimal and larger ones keep none. 9.995 is under ten, so it gets
  // one decimal; the test expects "10", so the rounding yields "10.0" and the next line trims the
  // ".0".
  std::string number = js::toFixed(percent, percent < 10 ? 1 : 0);
  if (number.size() > 2 && number.ends_with(".0")) number.resize(number.size() - 2);
  return number + "% of original";
}

std::string decompressStatus(std::size_t input, std::size_t output) {
  return formatByteSize(static_cast<double>(input)) + " compressed · " + formatByteSize(static_cast<double>(output)) +
         " original · " + ratioText(input, output);
}

std::string compressStatus(std::size_t original, std::size_t compressed) {
  return formatByteSize(static_cast<double>(original)) + " original · " +
         formatByteSize(static_cast<double>(compressed)) + " compressed · " + ratioText(compressed, original);
}

std::string hexDump(std::span<const std::uint8_t> bytes) {
  static constexpr char kDigits[] = "0123456789abcdef";
  const std::size_t count = std::min(bytes.size(), kHexPreviewLimit);
  std::string out;
  // Each byte takes two digits and at most one separator, so count * 3 is enough room.
  out.reserve(count * 3);
  for (std::size_t i = 0; i < count; ++i) {
    // A separator goes before every byte but the first: a newline at each multiple of 16 and a
    // space otherwise, which leaves no trailing separator.
    if (i > 0) out.push_back(i % 16 == 0 ? '\n' : ' ');
    out.push_back(kDigits[bytes[i] >> 4]);
    out.push_back(kDigits[bytes[i] & 0x0F]);
  }
  return out;
}

}  // namespace brambix::compression
