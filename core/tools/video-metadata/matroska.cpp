// MKV and WebM: the EBML element tree. The segment's children are walked by their
// headers; the five metadata elements are read whole, edited on a copy (data
// zeroed, or children replaced by Void elements of the same size, CRC-32 elements
// brought up to date) and written back as one patch each.
#include <algorithm>
#include <array>
#include <cctype>
#include <optional>
#include <set>

#include "core/lib/byte_size.h"
#include "core/lib/checksum/crc.h"
#include "core/lib/js/iso_time.h"
#include "core/lib/metadata/byte_order.h"
#include "core/lib/metadata/byte_text.h"
#include "core/tools/video-metadata/item_names.h"
#include "core/tools/video-metadata/video_metadata.h"

namespace brambix::video_metadata::detail {
namespace {

using metadata::FindingKind;

// IDs keep their length-marker bits, the same form readElementHeader produces, so the two compare
// directly.
constexpr std::uint32_t kEbml = 0x1A45DFA3, kDocType = 0x4282, kSegment = 0x18538067;
constexpr std::uint32_t kSeekHead = 0x114D9B74, kSeek = 0x4DBB, kSeekId = 0x53AB, kSeekPosition = 0x53AC;
constexpr std::uint32_t kInfo = 0x1549A966, kTitle = 0x7BA9, kMuxingApp = 0x4D80, kWritingApp = 0x5741,
                        kDateUtc = 0x4461;
constexpr std::uint32_t kTracks = 0x1654AE6B, kTrackEntry = 0xAE, kName = 0x536E;
constexpr std::uint32_t kTags = 0x1254C367, kTag = 0x7373, kSimpleTag = 0x67C8, kTagName = 0x45A3, kTagString = 0x4487;
constexpr std::uint32_t kAttachments = 0x1941A469, kAttachedFile = 0x61A7, kFileName = 0x466E, kFileMediaType = 0x4660,
                        kFileData = 0x465C;
constexpr std::uint32_t kCrc32 = 0xBF, kVoid = 0xEC;
// EBML's unknown-length size; a real size never equals it, since at most 56 value bits are read.
constexpr std::uint64_t kUnknownSize = ~std::uint64_t{0};
constexpr std::uint64_t kElementLimit = std::uint64_t{64} << 20;
// Gap between the Unix epoch and DateUTC's epoch, used to turn its nanosecond count into Unix
// milliseconds.
constexpr std::int64_t kSeconds1970To2001 = 978307200;

struct Header {
  std::uint32_t id;
  std::uint64_t size;  // kUnknownSize when all value bits are set
  std::size_t length;  // of ID and size together
};

// Short means the bytes ran out before the header was complete; Invalid means a length marker was
// missing.
enum class HeaderRead { Ok, Short, Invalid };

// The leading zero bits of the first byte give the ID length (1 to 4), those of the size's first
// byte the size length (1 to 8), and the size drops its marker bit. A size byte 0x82 gives a
// one-byte size of 2; 0xFF gives kUnknownSize because its value bits are all ones.
HeaderRead readElementHeader(std::string_view bytes, std::size_t at, Header& header) {
  const auto byte = [&](std::size_t i) { return static_cast<std::uint8_t>(bytes[i]); };
  if (at >= bytes.size()) return HeaderRead::Short;
  const std::uint8_t first = byte(at);
  int idLength = 1;
  while (idLength <= 4 && !(first & (0x80 >> (idLength - 1)))) ++idLength;
  if (idLength > 4) return HeaderRead::Invalid;
  // Uses >= because the size field needs at least one byte after the ID.
  if (at + idLength >= bytes.size()) return HeaderRead::Short;
  header.id = 0;
  for (int i = 0; i < idLength; ++i) header.id = header.id << 8 | byte(at + i);
  const std::uint8_t lead = byte(at + idLength);
  int sizeLength = 1;
  while (sizeLength <= 8 && !(lead & (0x80 >> (sizeLength - 1)))) ++sizeLength;
  if (sizeLength > 8) return HeaderRead::Invalid;
  if (at + idLength + sizeLength > bytes.size()) return HeaderRead::Short;
  std::uint64_t value = lead & (0xFF >> sizeLength);
  bool allOnes = value == (0xFFu >> sizeLength);
  for (int i = 1; i < sizeLength; ++i) {
    const std::uint8_t next = byte(at + idLength + i);
    allOnes = allOnes && next == 0xFF;
    value = value << 8 | next;
  }
  header.size = allOnes ? kUnknownSize : value;
  header.length = static_cast<std::size_t>(idLength + sizeLength);
  return HeaderRead::Ok;
}

// Offsets are into whatever buffer childrenOf was given; in handle that buffer is a copy starting
// at the element's own header, so the root starts at 0.
struct Element {
  std::uint32_t id;
  std::size_t start;      // of the header, in the buffer
  std::size_t dataStart;  // of the data
  std::size_t end;        // after the data
};

// The children of the data from `from` to `to`; damaged children end the list.
std::vector<Element> childrenOf(std::string_view bytes, std::size_t from, std::size_t to) {
  std::vector<Element> children;
  std::size_t at = from;
  while (at < to) {
    Header header;
    // Cutting the view at `to` makes a header that straddles the parent's end read as Short,
    // ending the list; an unknown-size child ends it too, as its end cannot be known.
    if (readElementHeader(bytes.substr(0, to), at, header) != HeaderRead::Ok || header.size == kUnknownSize) break;
    // Cannot wrap: a successful read means at plus the header length is at most `to`.
    if (header.size > to - at - header.length) break;
    children.push_back({header.id, at, at + header.length, at + header.length + static_cast<std::size_t>(header.size)});
    at = children.back().end;
  }
  return children;
}

// A Void element of exactly `n` bytes (n at least 2).
std::string voidElement(std::size_t n) {
  // After the ID byte the size field fills the rest for n up to 9, with empty data; beyond that it
  // takes 8 bytes and encodes n-9. n = 5 gives EC 10 00 00 00; n = 20 gives an 8-byte size of 11
  // and 11 zero data bytes.
  std::string out(n, '\0');
  out[0] = static_cast<char>(kVoid);
  const std::size_t length = n <= 9 ? n - 1 : 8;
  const std::uint64_t value = n - 1 - length;
  for (std::size_t i = 0; i < length; ++i) out[1 + i] = static_cast<char>(value >> (8 * (length - 1 - i)));
  out[1] = static_cast<char>(static_cast<std::uint8_t>(out[1]) | (0x80 >> (length - 1)));
  return out;
}

std::uint64_t unsignedValue(std::string_view data) {
  std::uint64_t value = 0;
  for (const char c : data.substr(0, 8)) value = value << 8 | static_cast<std::uint8_t>(c);
  return value;
}

// Trailing zero bytes are dropped before decoding, so data cleared by zero() reads as empty.
std::string textOf(std::string_view buffer, const Element& element) {
  const std::string_view data = buffer.substr(element.dataStart, element.end - element.dataStart);
  return metadata::trimmed(metadata::utf8OrLatin1(metadata::withoutTrailingZeros(metadata::asBytes(data))));
}

std::string upper(std::string_view text) {
  std::string out(text);
  for (char& c : out)
    if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 32);
  return out;
}

bool endsWith(std::string_view text, std::string_view suffix) {
  return text.size() >= suffix.size() && text.substr(text.size() - suffix.size()) == suffix;
}

// run() scans the segment's top-level children and then the seek index; handle() loads each
// metadata element whole, edits a copy and queues a patch. Offsets kept in members are absolute
// file positions.
class MatroskaReader {
 public:
  MatroskaReader(ByteSource& source, const Options& options) : source_(source), options_(options) {}
  Result<Inspection> run();

 private:
  std::optional<Error> handle(std::uint32_t id, std::uint64_t start, std::uint64_t size, std::size_t headerLength);
  void info(std::string& copy, const Element& root);
  void tracks(std::string& copy, const Element& root);
  bool tags(std::string& copy, const Element& root);
  bool attachments(std::string& copy, const Element& root);
  void seekHead(const std::string& copy, const Element& root);
  void updateChecksums(std::string& copy, const Element& root);

  ByteSource& source_;
  const Options& options_;
  metadata::FindingCollector collector_;
  std::vector<Patch> patches_;
  std::vector<std::string> warnings_;
  // Only the first element of each metadata ID is read, so the seek pass does not redo what the
  // scan found.
  std::set<std::uint32_t> handled_;
  // SeekID and SeekPosition pairs; positions are relative to segmentData_.
  std::vector<std::pair<std::uint32_t, std::uint64_t>> seekEntries_;
  // Start of the segment's data; segmentEnd_ is its end clamped to the file size.
  std::uint64_t segmentData_ = 0;
  std::uint64_t segmentEnd_ = 0;
};

// Header and size stay, so the element and its parents keep their lengths and no offset moves.
void zero(std::string& copy, const Element& element) {
  std::fill(copy.begin() + static_cast<std::ptrdiff_t>(element.dataStart),
            copy.begin() + static_cast<std::ptrdiff_t>(element.end), '\0');
}

// The Void has the element's full length, so nothing after it shifts and parent sizes stay right.
void voidOut(std::string& copy, const Element& element) {
  copy.replace(element.start, element.end - element.start, voidElement(element.end - element.start));
}

void MatroskaReader::info(std::string& copy, const Element& root) {
  const std::string source = "Matroska info";
  for (const Element& child : childrenOf(copy, root.dataStart, root.end)) {
    if (child.id == kTitle || child.id == kMuxingApp || child.id == kWritingApp) {
      // A zeroed value (a clean copy's) is no finding.
      const std::string text = textOf(copy, child);
      if (text.empty()) continue;
      const std::string label = child.id == kTitle ? "Title" : child.id == kMuxingApp ? "Muxing app" : "Writing app";
      collector_.addText(label, text, source, child.id == kTitle ? FindingKind::Text : FindingKind::Other);
      zero(copy, child);
    } else if (child.id == kDateUtc) {
      std::string when = "Unreadable date";
      // Only an 8-byte DateUTC is decoded, as signed nanoseconds; dividing by 1,000,000 gives
      // milliseconds, and adding the epoch gap gives Unix time, so 0 becomes kSeconds1970To2001 *
      // 1000. Any other length is reported as unreadable.
      if (child.end - child.dataStart == 8) {
        const auto nanoseconds =
            static_cast<std::int64_t>(unsignedValue(std::string_view(copy).substr(child.dataStart, 8)));
        if (auto text = js::isoTimeText(nanoseconds / 1000000 + kSeconds1970To2001 * 1000)) when = *text;
      }
      collector_.add({FindingKind::Camera, "Recording date", when, std::nullopt, source, options_.clearDates});
      // Removed only when the option asks, then as a Void so Info keeps its size; the finding's
      // last field carries the same choice.
      if (options_.clearDates) voidOut(copy, child);
    }
  }
}

void MatroskaReader::tracks(std::string& copy, const Element& root) {
  for (const Element& entry : childrenOf(copy, root.dataStart, root.end)) {
    if (entry.id != kTrackEntry) continue;
    for (const Element& child : childrenOf(copy, entry.dataStart, entry.end)) {
      const std::string text = child.id == kName ? textOf(copy, child) : std::string();
      if (text.empty()) continue;
      collector_.addText("Track name", text, "Matroska tracks");
      zero(copy, child);
    }
  }
}

bool MatroskaReader::tags(std::string& copy, const Element& root) {
  static constexpr std::array<std::string_view, 12> kTechnical{"BPS",
                                                               "DURATION",
                                                               "NUMBER_OF_FRAMES",
                                                               "NUMBER_OF_BYTES",
                                                               "_STATISTICS_WRITING_APP",
                                                               "_STATISTICS_WRITING_DATE_UTC",
                                                               "_STATISTICS_TAGS",
                                                               "MAJOR_BRAND",
                                                               "MINOR_VERSION",
                                                               "COMPATIBLE_BRANDS",
                                                               "HANDLER_NAME",
                                                               "VENDOR_ID"};
  std::size_t technical = 0;
  // SimpleTags nest; a list of parts still to visit keeps the walk flat.
  std::vector<Element> pending;
  // Only Tag children seed the walk; Targets and other children are not read.
  for (const Element& tag : childrenOf(copy, root.dataStart, root.end))
    if (tag.id == kTag) pending.push_back(tag);
  std::vector<Element> simpleTags;
  while (!pending.empty()) {
    const Element parent = pending.back();
    pending.pop_back();
    // Each SimpleTag is both collected and pushed, so SimpleTags nested inside it are found too.
    for (const Element& child : childrenOf(copy, parent.dataStart, parent.end)) {
      if (child.id != kSimpleTag) continue;
      simpleTags.push_back(child);
      pending.push_back(child);
    }
  }
  // The stack yields tags out of file order, so sorting by start restores it for the findings.
  std::sort(simpleTags.begin(), simpleTags.end(), [](const Element& a, const Element& b) { return a.start < b.start; });
  for (const Element& simple : simpleTags) {
    std::string name, value;
    for (const Element& child : childrenOf(copy, simple.dataStart, simple.end)) {
      if (child.id == kTagName) name = textOf(copy, child);
      if (child.id == kTagString) value = textOf(copy, child);
    }
    const std::string upperName = upper(name);
    // Compared in upper case, so "duration" counts like "DURATION"; such tags are only counted,
    // not listed.
    if (std::find(kTechnical.begin(), kTechnical.end(), upperName) != kTechnical.end()) {
      ++technical;
      continue;
    }
    if (name.empty() && value.empty()) continue;
    // metadataItemName lowers the name for its table lookup, so "TITLE" gets the label "Title";
    // unknown names keep their own spelling.
    const std::string label = name.empty() ? "Tag" : metadataItemName(name).label;
    const FindingKind kind = tagKind(upperName);
    // A position is an ISO 6709 string here as in MP4 files, and is shown the same way.
    const std::string shown = kind == FindingKind::Location ? locationText(value) : value;
    collector_.addText(label, value.empty() ? "(empty)" : shown, "Matroska tags", kind);
  }
  if (technical > 0) {
    collector_.add({FindingKind::Other, "Technical tags",
                    std::to_string(technical) + (technical == 1 ? " value" : " values") +
                        ", such as the bit rate, the frame count, and the source format",
                    std::nullopt, "Matroska tags", true});
  }
  return true;  // the whole element goes
}

bool MatroskaReader::attachments(std::string& copy, const Element& root) {
  std::vector<Element> removed;
  bool anyKept = false;
  for (const Element& file : childrenOf(copy, root.dataStart, root.end)) {
    if (file.id != kAttachedFile) continue;
    std::string name, type;
    std::size_t dataSize = 0;
    for (const Element& child : childrenOf(copy, file.dataStart, file.end)) {
      if (child.id == kFileName) name = textOf(copy, child);
      if (child.id == kFileMediaType) type = textOf(copy, child);
      if (child.id == kFileData) dataSize = child.end - child.dataStart;
    }
    std::string lowerName = name, lowerType = type;
    for (char& c : lowerName) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    for (char& c : lowerType) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    // A font is recognised by its media type or by its file name's extension, both compared in
    // lower case.
    const bool font = lowerType.find("font") != std::string::npos || lowerType.find("truetype") != std::string::npos ||
                      lowerType.find("opentype") != std::string::npos || lowerType.find("sfnt") != std::string::npos ||
                      lowerType.find("woff") != std::string::npos || endsWith(lowerName, ".ttf") ||
                      endsWith(lowerName, ".otf") || endsWith(lowerName, ".ttc") || endsWith(lowerName, ".woff") ||
                      endsWith(lowerName, ".woff2");
    const std::string label = font                                ? "Attached font"
                              : lowerType.rfind("image/", 0) == 0 ? "Attached picture"
                                                                  : "Attached file";
    // Only fonts can be kept, and only when the options ask; the finding's last field records
    // whether the file goes.
    const bool keep = font && options_.keepFonts;
    collector_.add(
        {FindingKind::Other, label,
         metadata::detailText((name.empty() ? "No name" : name) + ", " + (type.empty() ? "unknown type" : type) + ", " +
                              formatByteSize(static_cast<double>(dataSize))),
         std::nullopt, "Matroska attachments", !keep});
    if (keep)
      anyKept = true;
    else
      removed.push_back(file);
  }
  // With nothing kept, the caller voids the whole Attachments element, which also happens when it
  // holds no AttachedFile; otherwise each removed file becomes a Void of its own size and the
  // element is patched in place.
  if (!anyKept) return true;
  for (const Element& file : removed) voidOut(copy, file);
  return false;
}

// The seek head is only read, so its copy never changes and handle writes no patch for it.
void MatroskaReader::seekHead(const std::string& copy, const Element& root) {
  for (const Element& seek : childrenOf(copy, root.dataStart, root.end)) {
    if (seek.id != kSeek) continue;
    std::uint32_t id = 0;
    std::optional<std::uint64_t> position;
    for (const Element& child : childrenOf(copy, seek.dataStart, seek.end)) {
      const std::string_view data = std::string_view(copy).substr(child.dataStart, child.end - child.dataStart);
      if (child.id == kSeekId) id = static_cast<std::uint32_t>(unsignedValue(data));
      if (child.id == kSeekPosition) position = unsignedValue(data);
    }
    // A Seek without a SeekPosition is skipped; one without a SeekID keeps id 0, which no metadata
    // ID matches, so run() passes it over.
    if (position) seekEntries_.emplace_back(id, *position);
  }
}

void MatroskaReader::updateChecksums(std::string& copy, const Element& root) {
  // A CRC-32 counts only as the first child holding 4 bytes; it covers every byte after it to the
  // parent's end and is stored little-endian.
  const auto update = [&](const Element& parent) {
    const auto children = childrenOf(copy, parent.dataStart, parent.end);
    if (children.empty() || children[0].id != kCrc32 || children[0].end - children[0].dataStart != 4) return;
    checksum::Crc crc(*checksum::findCrcPreset(checksum::kDefaultCrcPreset));
    crc.update(metadata::asBytes(std::string_view(copy).substr(children[0].end, parent.end - children[0].end)));
    metadata::putLe32(reinterpret_cast<std::uint8_t*>(copy.data()) + children[0].dataStart, crc.value());
  };
  for (const Element& child : childrenOf(copy, root.dataStart, root.end))
    if (child.id == kTrackEntry || child.id == kAttachedFile) update(child);
  // The root goes last because its checksum covers the TrackEntry and AttachedFile elements, their
  // new checksums included.
  update(root);
}

std::optional<Error> MatroskaReader::handle(std::uint32_t id, std::uint64_t start, std::uint64_t size,
                                            std::size_t headerLength) {
  // Marked before any error, so a failing element is not tried again from the seek index.
  if (handled_.count(id)) return std::nullopt;
  handled_.insert(id);
  if (size == kUnknownSize) return makeError("A metadata element has an unknown size. This tool cannot read it.");
  if (size > kElementLimit) return makeError("A metadata element is larger than 64 MB. This tool cannot read it.");
  std::string copy;
  if (!source_.read(start, headerLength + static_cast<std::size_t>(size), copy))
    return makeError("The element at byte " + std::to_string(start) + " runs past the end of its parent.");
  // Offsets are in the copy, which starts at the header, so data runs from headerLength to the
  // copy's end.
  const Element root{id, 0, headerLength, copy.size()};
  const std::string original = copy;
  bool whole = false;
  if (id == kSeekHead)
    seekHead(copy, root);
  else if (id == kInfo)
    info(copy, root);
  else if (id == kTracks)
    tracks(copy, root);
  else if (id == kTags)
    whole = tags(copy, root);
  else if (id == kAttachments)
    whole = attachments(copy, root);
  // A whole-element removal writes a Void of the full size at the same position; other edits are
  // written as the copy with checksums redone, and an unchanged copy writes nothing.
  if (whole) {
    patches_.push_back({start, voidElement(copy.size())});
  } else if (copy != original) {
    updateChecksums(copy, root);
    patches_.push_back({start, std::move(copy)});
  }
  return std::nullopt;
}

bool isMetadataElement(std::uint32_t id) {
  return id == kSeekHead || id == kInfo || id == kTracks || id == kTags || id == kAttachments;
}

Result<Inspection> MatroskaReader::run() {
  Inspection inspection;
  inspection.size = source_.size();
  std::string head;
  // The EBML header must fit in the first 4096 bytes, or the whole file if smaller, since only
  // those are read.
  const auto headLength = static_cast<std::size_t>(std::min<std::uint64_t>(4096, inspection.size));
  const std::string badHeader = "The file does not start with a valid Matroska header.";
  if (!source_.read(0, headLength, head)) return makeError(badHeader);
  Header header;
  if (readElementHeader(head, 0, header) != HeaderRead::Ok || header.id != kEbml || header.size == kUnknownSize ||
      header.length + header.size > head.size())
    return makeError(badHeader);
  const std::size_t headerEnd = header.length + static_cast<std::size_t>(header.size);
  std::string docType = "matroska";
  // Without a DocType the file counts as matroska; trailing zero bytes go before the name is
  // compared.
  for (const Element& child : childrenOf(head, header.length, headerEnd))
    if (child.id == kDocType) docType = std::string(head.substr(child.dataStart, child.end - child.dataStart));
  while (!docType.empty() && docType.back() == '\0') docType.pop_back();
  if (docType != "webm" && docType != "matroska")
    return makeError("The Matroska document type \"" + docType + "\" is not supported.");
  inspection.format = docType == "webm" ? "webm" : "mkv";

  std::string piece;
  // Twelve bytes hold the longest header, a 4-byte ID with an 8-byte size; near the file's end
  // fewer are read, and none yields Short.
  const auto readHeaderAt = [&](std::uint64_t at, Header& out) {
    const auto length =
        static_cast<std::size_t>(std::min<std::uint64_t>(12, inspection.size - std::min(at, inspection.size)));
    if (length == 0 || !source_.read(at, length, piece)) return HeaderRead::Short;
    return readElementHeader(piece, 0, out);
  };
  Header segment;
  if (readHeaderAt(headerEnd, segment) != HeaderRead::Ok || segment.id != kSegment)
    return makeError("The file has no Matroska segment.");
  segmentData_ = headerEnd + segment.length;
  // An unknown-size segment runs to the end of the file, and a declared size is clamped to the
  // file so a cut-off file is still scanned.
  segmentEnd_ = segment.size == kUnknownSize ? inspection.size : std::min(inspection.size, segmentData_ + segment.size);

  std::uint64_t at = segmentData_;
  while (at < segmentEnd_) {
    Header element;
    const HeaderRead read = readHeaderAt(at, element);
    if (read == HeaderRead::Short) {
      warnings_.push_back("The file ends inside an element at byte " + std::to_string(at) + ". It may be cut off.");
      break;
    }
    if (read == HeaderRead::Invalid)
      return makeError("The element at byte " + std::to_string(at) + " is not valid Matroska data.");
    if (isMetadataElement(element.id)) {
      // An unknown-size metadata element goes to handle, which returns an error for it, so the
      // loop's step never adds kUnknownSize.
      if (element.size != kUnknownSize && element.size > segmentEnd_ - at - element.length)
        return makeError("The element at byte " + std::to_string(at) + " runs past the end of its parent.");
      if (auto failure = handle(element.id, at, element.size, element.length)) return *failure;
    } else if (element.size == kUnknownSize) {
      warnings_.push_back("The scan is incomplete after an unknown-size element at byte " + std::to_string(at) +
                          ". Metadata not listed in the seek index may remain in the clean copy.");
      break;
    } else if (element.size > segmentEnd_ - at - element.length) {
      warnings_.push_back("The file ends inside an element at byte " + std::to_string(at) + ". It may be cut off.");
      break;
    }
    at += element.length + element.size;
  }
  // Reaches metadata the scan stopped before; a target must lie inside the segment and carry the
  // ID the index names, else it only gets a warning.
  for (const auto& [id, position] : seekEntries_) {
    if (!isMetadataElement(id) || handled_.count(id) || id == kSeekHead) continue;
    const std::uint64_t target = segmentData_ + position;
    if (target >= segmentEnd_) continue;
    Header element;
    if (readHeaderAt(target, element) != HeaderRead::Ok || element.id != id ||
        (element.size != kUnknownSize && element.size > segmentEnd_ - target - element.length)) {
      warnings_.push_back("The seek index points to byte " + std::to_string(target) +
                          ", which is not a valid element.");
      continue;
    }
    if (auto failure = handle(element.id, target, element.size, element.length)) return *failure;
  }
  return finishInspection(std::move(inspection), collector_, patches_, warnings_);
}

}  // namespace

// A fresh reader per call, so no findings or patches carry over between files.
Result<Inspection> inspectMatroska(ByteSource& source, const Options& options) {
  MatroskaReader reader(source, options);
  return reader.run();
}

}  // namespace brambix::video_metadata::detail
