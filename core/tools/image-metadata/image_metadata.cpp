/*
 * Detects an image's format by its leading bytes and drives one walker per supported format.
 * Inspecting, planning and cleaning share one path: detect, walk, then build an Inspection from
 * the walker's findings; planning also keeps the walker's CleanPieces, a list of input ranges and
 * newly made bytes that forEach streams and assemble joins. cleanImage assembles the copy in
 * memory, re-inspects it through checkCleanImage, and reports how many findings went and how many
 * bytes were saved. The remaining functions derive a clean file name, search any bytes for
 * metadata markers, and write an inspection as JSON.
 */
#include "core/tools/image-metadata/image_metadata.h"

#include <algorithm>
#include <array>

#include "core/lib/metadata/findings_json.h"
#include "core/tools/image-metadata/image_formats.h"

namespace brambix::image_metadata {
namespace {

// False rather than reading past the end when the bytes are too short.
bool at(Bytes bytes, std::size_t offset, std::string_view text) {
  return bytes.size() >= offset + text.size() && metadata::asChars(bytes.subspan(offset, text.size())) == text;
}

// Checks only the major brand at offset 8 of the leading ftyp box.
bool brandAmong(Bytes bytes, std::initializer_list<std::string_view> brands) {
  return std::any_of(brands.begin(), brands.end(), [&](std::string_view brand) { return at(bytes, 8, brand); });
}

// Takes the names from detectImageFormat; gif, avif, heic and unknown all get the error.
Result<Walked> walk(Bytes bytes, std::string_view format, const Options& options) {
  if (format == "jpeg") return walkJpeg(bytes, options);
  if (format == "png") return walkPng(bytes, options);
  if (format == "webp") return walkWebp(bytes, options);
  return makeError("Only JPEG, PNG and WebP images are supported.");
}

Inspection inspectionOf(Bytes bytes, std::string_view format, metadata::FindingCollector&& collector) {
  // findings is moved out of the collector; hasAi and hasLocation are derived from it below.
  Inspection inspection{std::string(format),   bytes.size(), std::move(collector.findings()),
                        collector.orientation, false,        false};
  inspection.hasAi = metadata::hasKind(inspection.findings, metadata::FindingKind::Ai);
  inspection.hasLocation = metadata::hasKind(inspection.findings, metadata::FindingKind::Location);
  return inspection;
}

}  // namespace

// A piece with no made bytes is a range of the input, so an empty made piece reads as a range. The
// first sink that answers false stops the walk and gives false.
bool CleanPieces::forEach(Bytes input, const std::function<bool(Bytes piece)>& sink) const {
  for (const Piece& piece : pieces_) {
    if (!sink(piece.made.empty() ? input.subspan(piece.offset, piece.length) : metadata::asBytes(piece.made)))
      return false;
  }
  return true;
}

std::string CleanPieces::assemble(Bytes input) const {
  std::size_t total = 0;
  // Summing the sizes first lets the string be reserved once, so appending never reallocates.
  for (const Piece& piece : pieces_) total += piece.made.empty() ? piece.length : piece.made.size();
  std::string out;
  out.reserve(total);
  forEach(input, [&](Bytes piece) {
    out += metadata::asChars(piece);
    return true;
  });
  return out;
}

std::string_view detectImageFormat(Bytes bytes) {
  using namespace std::string_view_literals;
  if (at(bytes, 0, "\xFF\xD8\xFF")) return "jpeg";
  if (at(bytes, 0, "\x89PNG\r\n\x1A\n")) return "png";
  // WebP is a RIFF container whose form type at offset 8 is "WEBP".
  if (bytes.size() >= 12 && at(bytes, 0, "RIFF") && at(bytes, 8, "WEBP")) return "webp";
  if (at(bytes, 0, "GIF8")) return "gif";
  // ISO base media files carry the ftyp box type at offset 4 and the major brand at 8.
  if (at(bytes, 4, "ftyp")) {
    if (brandAmong(bytes, {"avif", "avis"})) return "avif";
    if (brandAmong(bytes, {"heic", "heix", "hevc", "hevx", "heim", "heis", "mif1", "msf1"})) return "heic";
  }
  return "unknown";
}

Result<Inspection> inspectImage(Bytes bytes, const Options& options) {
  const std::string_view format = detectImageFormat(bytes);
  auto walked = walk(bytes, format, options);
  if (!walked) return walked.error();
  return inspectionOf(bytes, format, std::move(walked.value().collector));
}

Result<CleanPlan> planCleanImage(Bytes bytes, const Options& options) {
  const std::string_view format = detectImageFormat(bytes);
  auto walked = walk(bytes, format, options);
  if (!walked) return walked.error();
  return CleanPlan{std::string(format), inspectionOf(bytes, format, std::move(walked.value().collector)),
                   std::move(walked.value().clean)};
}

// A format change and a failed walk both give the same message; the walker's own error is dropped.
Result<Inspection> checkCleanImage(Bytes clean, std::string_view format, const Options& options) {
  const Error invalid = makeError("Cleaning produced an invalid file. The original is unchanged.");
  if (detectImageFormat(clean) != format) return invalid;
  auto after = inspectImage(clean, options);
  if (!after) return invalid;
  return after;
}

Result<CleanResult> cleanImage(Bytes bytes, const Options& options) {
  auto plan = planCleanImage(bytes, options);
  if (!plan) return plan.error();
  std::string clean = plan.value().pieces.assemble(bytes);
  auto after = checkCleanImage(metadata::asBytes(clean), plan.value().format, options);
  if (!after) return after.error();
  CleanResult result{std::move(clean), std::move(plan.value().before), std::move(after.value()), 0, 0};
  const auto beforeCount = result.before.findings.size(), afterCount = result.after.findings.size();
  // Clamped at 0 when the copy shows more findings; savedBytes is signed and goes negative when
  // the copy grew.
  result.removedCount = beforeCount > afterCount ? beforeCount - afterCount : 0;
  result.savedBytes = static_cast<std::int64_t>(bytes.size()) - static_cast<std::int64_t>(result.bytes.size());
  return result;
}

// Example: "Photo.JPEG" as jpeg gives "Photo-clean.jpeg"; "scan.png" as webp gives
// "scan-clean.webp"; ".hidden" as png has an empty base and gives "image-clean.png".
std::string cleanFileName(std::string_view name, std::string_view format) {
  const std::size_t dot = name.rfind('.');
  std::string base(dot == std::string_view::npos ? name : name.substr(0, dot));
  std::string extension(dot == std::string_view::npos ? "" : name.substr(dot + 1));
  for (char& c : extension)
    if (c >= 'A' && c <= 'Z') c = static_cast<char>(c + 32);
  if (base.empty()) base = "image";
  const bool suits =
      format == "jpeg" ? (extension == "jpg" || extension == "jpeg" || extension == "jfif") : extension == format;
  if (!suits) extension = format == "jpeg" ? "jpg" : std::string(format);
  return base + "-clean." + extension;
}

std::vector<std::string> sniffMetadataKinds(Bytes bytes) {
  using namespace std::string_view_literals;
  // A plain text search over the raw bytes rather than a parse, so a marker found inside image
  // data counts as well.
  const std::string_view text = metadata::asChars(bytes);
  std::vector<std::string> kinds;
  // "Exif" followed by two zero bytes is the header of a JPEG EXIF segment.
  bool exif = text.find("Exif\0\0"sv) != std::string_view::npos;
  for (std::size_t infe = text.find("infe"); !exif && infe != std::string_view::npos;
       infe = text.find("infe", infe + 1)) {
    // "Exif" starting 4 to 12 bytes after "infe" ends.
    exif = infe + 8 < text.size() && text.substr(infe + 8, 12).find("Exif") != std::string_view::npos;
  }
  if (exif) kinds.emplace_back("EXIF");
  if (text.find("<x:xmpmeta") != std::string_view::npos || text.find("<?xpacket") != std::string_view::npos ||
      text.find("http://ns.adobe.com/xap/1.0/") != std::string_view::npos)
    kinds.emplace_back("XMP");
  // Either marker counts as C2PA, each with no check of its context.
  if (text.find("c2pa") != std::string_view::npos || text.find("jumb") != std::string_view::npos)
    kinds.emplace_back("C2PA");
  return kinds;
}

std::string inspectionJson(const Inspection& inspection) {
  std::string out = "{\"format\":\"" + inspection.format + "\",\"size\":" + std::to_string(inspection.size);
  // Fields go out in a fixed order; an absent orientation is written as null.
  out += ",\"orientation\":" + (inspection.orientation ? std::to_string(*inspection.orientation) : "null");
  out += inspection.hasAi ? ",\"hasAi\":true" : ",\"hasAi\":false";
  out += inspection.hasLocation ? ",\"hasLocation\":true" : ",\"hasLocation\":false";
  out += ",\"findings\":";
  metadata::appendFindingsJson(out, inspection.findings);
  out += '}';
  return out;
}

}  // namespace brambix::image_metadata
