// PNG: text, EXIF, colour and private chunks around the image chunks, which a
// clean copy keeps as they are (with their checksums).
#include <array>
#include <cstdio>

#include "core/lib/checksum/crc.h"
#include "core/lib/json/json_writer.h"
#include "core/lib/json/strict_reader.h"
#include "core/lib/metadata/byte_order.h"
#include "core/lib/metadata/c2pa.h"
#include "core/lib/metadata/xmp.h"
#include "core/tools/image-metadata/exif.h"
#include "core/tools/image-metadata/icc_iptc.h"
#include "core/tools/image-metadata/image_formats.h"

namespace brambix::image_metadata {
namespace {

using metadata::FindingKind;

constexpr std::string_view kCouldNotDecompress = "(could not decompress)";

// These chunks are always kept whatever the options, and this list includes the animation chunks
// acTL, fcTL and fdAT.
constexpr std::array<std::string_view, 13> kImageChunks{"IHDR", "PLTE", "IDAT", "IEND", "tRNS", "pHYs", "sBIT",
                                                        "bKGD", "hIST", "sPLT", "acTL", "fcTL", "fdAT"};
// Colour chunks are kept only with `keepColorProfile`, but they are reported either way.
constexpr std::array<std::string_view, 7> kColorChunks{"iCCP", "sRGB", "gAMA", "cHRM", "cICP", "mDCv", "cLLi"};

template <std::size_t N>
bool among(const std::array<std::string_view, N>& list, std::string_view type) {
  for (const auto name : list)
    if (name == type) return true;
  return false;
}

struct TextChunk {
  std::string source;
  std::string keyword;
  std::string text;
};

// Splits at the first zero byte: the part before it and the rest after it.
std::pair<Bytes, Bytes> splitAtZero(Bytes data) {
  for (std::size_t i = 0; i < data.size(); ++i)
    if (data[i] == 0) return {data.first(i), data.subspan(i + 1)};
  return {data, {}};
}

// Without an `inflate` function, every compressed text reads as undecompressable.
std::optional<std::string> inflated(Bytes data, const Options& options) {
  if (!options.inflate) return std::nullopt;
  return options.inflate(data, kInflateLimit);
}

// tEXt is keyword\0text in Latin-1. zTXt is keyword\0, then a method byte, then zlib data. iTXt is
// keyword\0, a compression flag, a method byte, language\0, translated keyword\0, and then the
// text.
TextChunk readText(std::string_view type, Bytes data, const Options& options) {
  auto [keyword, rest] = splitAtZero(data);
  TextChunk chunk{"PNG " + std::string(type), metadata::latin1ToUtf8(keyword), {}};
  if (type == "tEXt") {
    chunk.text = metadata::latin1ToUtf8(rest);
  } else if (type == "zTXt") {
    // An empty rest has no method byte, so it reads "(could not decompress)"; otherwise
    // `subspan(1)` skips the method byte.
    const auto text = rest.empty() ? std::nullopt : inflated(rest.subspan(1), options);
    chunk.text = text ? metadata::latin1ToUtf8(metadata::asBytes(*text)) : std::string(kCouldNotDecompress);
  } else {
    // `rest[0]` is the compression flag; `afterFlags` skips the flag and method bytes, and the two
    // splits skip the language and the translated keyword.
    const bool compressed = rest.size() >= 1 && rest[0] == 1;
    const Bytes afterFlags = rest.size() >= 2 ? rest.subspan(2) : Bytes{};
    const Bytes afterLanguage = splitAtZero(afterFlags).second;
    const Bytes body = splitAtZero(afterLanguage).second;
    if (compressed) {
      const auto text = inflated(body, options);
      chunk.text = text ? metadata::utf8OrLatin1(metadata::asBytes(*text)) : std::string(kCouldNotDecompress);
    } else {
      chunk.text = metadata::utf8OrLatin1(body);
    }
  }
  return chunk;
}

// JSON texts of generators are shown pretty-printed, as JSON.stringify(value, null, 2) writes them.
std::string generatorRaw(const std::string& text) {
  if (text.empty() || text[0] != '{') return text;
  json::Document document;
  document.adoptInput(text);
  std::uint32_t exactNumbers = 0;
  if (!json::readStrictJson(document, exactNumbers)) return text;
  return json::formatJson(document, document.root(), "  ");
}

struct Generator {
  std::string_view keyword;
  std::string_view label;
};

// Keywords match exactly and case-sensitively; a chunk whose keyword is listed becomes an AI
// finding instead of a plain text.
constexpr std::array<Generator, 9> kGenerators{{
    {"parameters", "Stable Diffusion parameters"},
    {"prompt", "ComfyUI prompt"},
    {"workflow", "ComfyUI workflow"},
    {"sd-metadata", "InvokeAI metadata"},
    {"invokeai_metadata", "InvokeAI metadata"},
    {"invokeai_graph", "InvokeAI graph"},
    {"dream", "Dream prompt"},
    {"generation_data", "Generation data"},
    {"Negative Prompt", "Negative prompt"},
}};

void addTextChunks(const std::vector<TextChunk>& chunks, metadata::FindingCollector& collector) {
  // A first pass over every chunk, so a NovelAI Software chunk relabels Comment and Description
  // chunks even when they come before it.
  bool novelAi = false;
  for (const TextChunk& chunk : chunks)
    if (chunk.keyword == "Software" && chunk.text.find("NovelAI") != std::string::npos) novelAi = true;
  for (const TextChunk& chunk : chunks) {
    if (chunk.keyword == "XML:com.adobe.xmp") {
      metadata::parseXmpPacket(chunk.text, collector, chunk.source + " XMP");
      continue;
    }
    std::optional<std::string_view> label;
    for (const Generator& generator : kGenerators)
      if (generator.keyword == chunk.keyword) label = generator.label;
    // For a NovelAI image, these labels are set after the table lookup and take its place.
    if (novelAi && chunk.keyword == "Comment") label = "NovelAI comment";
    if (novelAi && chunk.keyword == "Description") label = "NovelAI description";
    if (label) {
      collector.add({FindingKind::Ai, std::string(*label), metadata::detailText(chunk.text), generatorRaw(chunk.text),
                     chunk.source + " \"" + chunk.keyword + "\"", true});
      continue;
    }
    FindingKind kind = FindingKind::Text;
    if (chunk.keyword == "Author" || chunk.keyword == "Copyright") kind = FindingKind::Provenance;
    if (chunk.keyword == "Software") kind = FindingKind::Other;
    collector.addText(chunk.keyword, chunk.text, chunk.source, kind);
  }
}

std::string twoDigits(int value) {
  char text[8];
  // 7 gives "07". Any byte value up to 255 fits in the buffer.
  std::snprintf(text, sizeof text, "%02d", value);
  return text;
}

// Builds length, type, data and checksum. The checksum covers the type and the data, which is why
// `substr(4)` skips the length.
std::string pngChunk(std::string_view type, Bytes data) {
  std::string chunk(8, '\0');
  metadata::putBe32(reinterpret_cast<std::uint8_t*>(chunk.data()), static_cast<std::uint32_t>(data.size()));
  chunk.replace(4, 4, type);
  chunk += metadata::asChars(data);
  checksum::Crc crc(*checksum::findCrcPreset(checksum::kDefaultCrcPreset));
  crc.update(metadata::asBytes(std::string_view(chunk).substr(4)));
  std::uint8_t sum[4];
  metadata::putBe32(sum, crc.value());
  chunk.append(reinterpret_cast<const char*>(sum), 4);
  return chunk;
}

}  // namespace

// Starts after the 8-byte signature.
Result<Walked> walkPng(Bytes bytes, const Options& options) {
  Walked walked;
  auto& collector = walked.collector;
  std::vector<TextChunk> texts;
  struct Kept {
    std::size_t offset, length;
    std::string_view type;
  };
  std::vector<Kept> kept;
  std::size_t at = 8;
  bool first = true;
  while (at < bytes.size()) {
    if (at + 8 > bytes.size()) return makeError("The PNG file is cut off.");
    // Held in 64 bits, so that `at + 12 + length` with a length near 2^32 does not wrap in the
    // check below.
    const std::uint64_t length = metadata::be32(bytes, at);
    if (at + 12 + length > bytes.size()) return makeError("The PNG file is cut off.");
    const std::string_view type = metadata::asChars(bytes.subspan(at + 4, 4));
    // The first chunk must be IHDR.
    if (first && type != "IHDR") return makeError("The PNG structure is damaged.");
    first = false;
    const Bytes data = bytes.subspan(at + 8, length);
    const std::size_t start = at, total = 12 + length;
    at += total;
    // An uppercase first letter marks a chunk as critical. Unknown critical chunks are kept with
    // an empty type, so they never count as image data when the orientation is placed.
    const bool critical = type[0] >= 'A' && type[0] <= 'Z';
    if (among(kImageChunks, type) || critical) {
      kept.push_back({start, total, among(kImageChunks, type) ? type : std::string_view{}});
      // Bytes after IEND are neither kept nor reported.
      if (type == "IEND") break;
      continue;
    }
    const bool color = among(kColorChunks, type);
    if (color && options.keepColorProfile) kept.push_back({start, total, type});
    if (type == "tEXt" || type == "zTXt" || type == "iTXt") {
      texts.push_back(readText(type, data, options));
    } else if (type == "eXIf") {
      parseExif(data, collector, "PNG eXIf", options.keepOrientation);
    } else if (type == "caBX") {
      metadata::parseC2paStore(data, collector, "PNG caBX");
    } else if (type == "iCCP") {
      // iCCP is the profile name, a zero byte, a method byte, and then the zlib profile.
      auto [name, rest] = splitAtZero(data);
      std::optional<std::string> description;
      if (!rest.empty()) {
        if (const auto profile = inflated(rest.subspan(1), options))
          description = iccDescription(metadata::asBytes(*profile));
      }
      // When the profile cannot be inflated or described, its name is used instead.
      if (!description && !name.empty()) description = metadata::latin1ToUtf8(name);
      addIccFinding(description, length, collector, "PNG iCCP", options.keepColorProfile);
    } else if (color) {
      collector.add({FindingKind::ColorProfile, "Color information (" + std::string(type) + ")",
                     metadata::engineSizeText(length), std::nullopt, "PNG " + std::string(type),
                     !options.keepColorProfile});
    } else if (type == "tIME" && length >= 7) {
      // tIME is a two-byte year followed by month, day, hour, minute and second, one byte each.
      const std::string when = std::to_string(metadata::be16(data, 0)) + "-" + twoDigits(data[2]) + "-" +
                               twoDigits(data[3]) + " " + twoDigits(data[4]) + ":" + twoDigits(data[5]) + ":" +
                               twoDigits(data[6]) + " UTC";
      collector.add({FindingKind::Other, "Last modified", when, std::nullopt, "PNG tIME", true});
    } else {
      collector.add({FindingKind::Other, "Private chunk " + metadata::latin1ToUtf8(metadata::asBytes(type)),
                     metadata::engineSizeText(length), std::nullopt,
                     "PNG " + metadata::latin1ToUtf8(metadata::asBytes(type)), true});
    }
  }
  // Since the first chunk must be IHDR, which is kept, an empty list means the file held only the
  // signature.
  if (kept.empty()) return makeError("The PNG structure is damaged.");
  // Text chunks are handled after the walk, so the NovelAI check sees all of them.
  addTextChunks(texts, collector);

  const int orientation = collector.orientation.value_or(1);
  // True when there is nothing to place: the option is off, or the orientation is 1.
  bool orientationPlaced = !(options.keepOrientation && orientation != 1);
  auto& clean = walked.clean;
  clean.keep(0, 8);
  for (const Kept& chunk : kept) {
    // The made eXIf chunk goes before the first IDAT, fdAT or acTL, so that it precedes the image
    // data. The chunk is built with its own checksum.
    if (!orientationPlaced && (chunk.type == "IDAT" || chunk.type == "fdAT" || chunk.type == "acTL")) {
      const auto block = orientationBlock(orientation);
      clean.insert(pngChunk("eXIf", block));
      orientationPlaced = true;
    }
    clean.keep(chunk.offset, chunk.length);
  }
  return walked;
}

}  // namespace brambix::image_metadata
