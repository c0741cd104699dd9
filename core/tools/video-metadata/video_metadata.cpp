/*
 * Dispatches a file to the ISO media or Matroska reader by its first bytes, then sets the AI and
 * location flags from the findings. It also turns a format id into a display name, a media type or
 * an output file name, and serializes an inspection to JSON.
 */
#include "core/tools/video-metadata/video_metadata.h"

#include <array>

#include "core/lib/js/json_quote_utf8.h"
#include "core/lib/metadata/findings_json.h"

namespace brambix::video_metadata {
namespace {

struct Format {
  std::string_view id, name, mediaType;
};

// The six format ids the readers report, each with its display name and media type.
constexpr std::array<Format, 6> kFormats{{
    {"mp4", "MP4", "video/mp4"},
    {"mov", "MOV", "video/quicktime"},
    {"m4v", "M4V", "video/x-m4v"},
    {"3gp", "3GP", "video/3gpp"},
    {"mkv", "MKV", "video/x-matroska"},
    {"webm", "WebM", "video/webm"},
}};

// Linear search over kFormats. An unknown id gives nullptr.
const Format* findFormat(std::string_view id) {
  for (const Format& format : kFormats)
    if (format.id == id) return &format;
  return nullptr;
}

}  // namespace

Result<Inspection> inspectVideo(ByteSource& source, const Options& options) {
  std::string head;
  // Limits the read to the file size, because read wants exactly `length` bytes: a 5-byte file
  // reads 5 bytes instead of failing.
  const auto length = static_cast<std::size_t>(std::min<std::uint64_t>(12, source.size()));
  if (!source.read(0, length, head)) head.clear();
  Result<Inspection> result = makeError("This file is not an MP4, MOV, M4V, 3GP, MKV, or WebM video.");
  // The four-byte Matroska header ID selects the Matroska reader. Otherwise bytes 4 to 7 must be
  // one of the listed box types, read as the type of an ISO media box.
  if (head.size() >= 4 && head.compare(0, 4, "\x1A\x45\xDF\xA3") == 0) {
    result = detail::inspectMatroska(source, options);
  } else if (head.size() >= 8) {
    static constexpr std::array<std::string_view, 7> kTypes{"ftyp", "moov", "mdat", "free", "skip", "wide", "pnot"};
    const std::string_view type = std::string_view(head).substr(4, 4);
    if (std::find(kTypes.begin(), kTypes.end(), type) != kTypes.end())
      result = detail::inspectIsoMedia(source, options);
  }
  // A reader error is passed on unchanged. The flags are computed here only on success, so neither
  // reader sets them.
  if (!result) return result;
  Inspection& inspection = result.value();
  inspection.hasAi = metadata::hasKind(inspection.findings, metadata::FindingKind::Ai);
  inspection.hasLocation = metadata::hasKind(inspection.findings, metadata::FindingKind::Location);
  return result;
}

// Takes the text after the last dot as the extension. If its lowercase form is a known video
// extension, it is kept with its original case; otherwise the format id replaces it. For example
// "clip.avi" as mp4 gives "clip-clean.mp4". A name without a dot keeps its whole text as the base.
std::string videoOutputName(std::string_view name, std::string_view format) {
  const std::size_t dot = name.rfind('.');
  std::string base(dot == std::string_view::npos ? name : name.substr(0, dot));
  const std::string extension(dot == std::string_view::npos ? "" : name.substr(dot + 1));
  std::string lower = extension;
  for (char& c : lower)
    if (c >= 'A' && c <= 'Z') c = static_cast<char>(c + 32);
  static constexpr std::array<std::string_view, 8> kOwn{"mp4", "mov", "qt", "m4v", "3gp", "3g2", "mkv", "webm"};
  const bool own = std::find(kOwn.begin(), kOwn.end(), lower) != kOwn.end();
  if (base.empty()) base = "video";
  return base + "-clean." + (own ? extension : std::string(format));
}

std::string_view videoFormatName(std::string_view format) {
  const Format* found = findFormat(format);
  // An unknown id is returned as it came.
  return found ? found->name : format;
}

std::string_view videoMediaType(std::string_view format) {
  const Format* found = findFormat(format);
  return found ? found->mediaType : "application/octet-stream";
}

std::string inspectionJson(const Inspection& inspection) {
  std::string out = "{\"format\":\"" + inspection.format + "\",\"size\":" + std::to_string(inspection.size);
  out += inspection.hasAi ? ",\"hasAi\":true" : ",\"hasAi\":false";
  out += inspection.hasLocation ? ",\"hasLocation\":true" : ",\"hasLocation\":false";
  out += ",\"warnings\":[";
  for (std::size_t i = 0; i < inspection.warnings.size(); ++i) {
    if (i > 0) out += ',';
    js::appendJsonQuotedUtf8(out, inspection.warnings[i]);
  }
  // Patches are reported only as a count. Their bytes stay out of the JSON.
  out += "],\"patches\":" + std::to_string(inspection.patches.size()) + ",\"findings\":";
  metadata::appendFindingsJson(out, inspection.findings);
  out += '}';
  return out;
}

}  // namespace brambix::video_metadata
