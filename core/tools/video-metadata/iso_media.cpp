// MP4, MOV, M4V and 3GP: the ISO base media box tree. Top-level boxes are walked
// by their headers only; the movie header and the top-level metadata boxes are
// read whole and walked in memory. Metadata boxes become "free" boxes of the same
// size; a removed metadata track's samples are zeroed where they lie.
#include <algorithm>
#include <array>
#include <optional>

#include "core/lib/js/iso_time.h"
#include "core/lib/js/rounding.h"
#include "core/lib/metadata/byte_order.h"
#include "core/lib/metadata/c2pa.h"
#include "core/lib/metadata/xmp.h"
#include "core/tools/video-metadata/item_names.h"
#include "core/tools/video-metadata/video_metadata.h"

namespace brambix::video_metadata::detail {
namespace {

using metadata::Bytes;
using metadata::FindingKind;

// Upper bound for reading a moov box whole into memory; a larger one ends the inspection.
constexpr std::uint64_t kMovieLimit = std::uint64_t{256} << 20;
// Upper bound for reading a top-level metadata box whole, and also for zeroing a single sample
// chunk.
constexpr std::uint64_t kBoxLimit = std::uint64_t{64} << 20;
// Seconds between 1904-01-01 and 1970-01-01: 66 years plus 17 leap days make 24107 days, and 24107
// × 86400 = 2082844800.
constexpr std::int64_t kSeconds1904To1970 = 2082844800;

struct Box {
  std::uint64_t start;       // offset of the header in the file
  std::uint64_t size;        // the whole box
  // 8 for a 32-bit size, 16 when a 64-bit size follows.
  std::uint32_t headerSize;  // 8, 16, with 16 more for uuid
  bool largeSize;
  std::string type;          // four bytes, as they are
  std::string extendedType;  // uuid: 32 lower-case hex digits
};

// Writes two lower-case digits per byte, high nibble first, so 0xBE becomes "be".
std::string hexOf(Bytes bytes) {
  static constexpr char kDigits[] = "0123456789abcdef";
  std::string out;
  for (const std::uint8_t byte : bytes) {
    out += kDigits[byte >> 4];
    out += kDigits[byte & 15];
  }
  return out;
}

// A box header read from `bytes` (which start at file offset `base`) at `at`,
// inside a parent ending at `end`. Size 0 runs to `end` when `toEnd`, else ends the list.
Result<std::optional<Box>> readHeader(Bytes bytes, std::uint64_t base, std::uint64_t at, std::uint64_t end,
                                      bool toEnd) {
  // The header must fit both in the buffer held and inside the parent.
  const std::uint64_t start = base + at;
  if (at + 8 > bytes.size() || base + at + 8 > end)
    return makeError("The box at byte " + std::to_string(start) + " is cut off.");
  Box box{start, metadata::be32(bytes, at), 8, false, std::string(metadata::asChars(bytes.subspan(at + 4, 4))), {}};
  // A size of 1 means a 64-bit size follows the type.
  if (box.size == 1) {
    if (at + 16 > bytes.size() || start + 16 > end)
      return makeError("The box at byte " + std::to_string(start) + " is cut off.");
    box.size = metadata::be64(bytes, at + 8);
    box.headerSize = 16;
    box.largeSize = true;
  } else if (box.size == 0) {
    if (!toEnd) return std::optional<Box>{};
    box.size = end - start;
  }
  if (box.type == "uuid") {
    if (at + box.headerSize + 16 > bytes.size())
      return makeError("The box at byte " + std::to_string(start) + " is cut off.");
    // The 16-byte extended type follows whichever size field was used.
    box.extendedType = hexOf(bytes.subspan(at + box.headerSize, 16));
    box.headerSize += 16;
  }
  // The size must cover the header and stay inside the parent. For example, a box at 100 with size
  // 60 in a parent ending at 150 is invalid.
  if (box.size < box.headerSize || box.size > end - start)
    return makeError("The box at byte " + std::to_string(start) + " has an invalid size.");
  return std::optional<Box>{box};
}

// Makes a four-byte type fit for messages. 0xA9 is shown as ©, so "\xA9nam" reads "©nam", and any
// other non-printable byte becomes ?.
std::string printableType(std::string_view type) {
  std::string out;
  for (const char c : type) {
    const auto byte = static_cast<unsigned char>(c);
    if (byte == 0xA9)
      out += "\u00A9";
    else
      out += byte >= 0x20 && byte < 0x7F ? c : '?';
  }
  return out;
}

// A byte range in the file, used for a track's sample chunks and for the media data payloads.
struct Chunk {
  std::uint64_t offset;
  std::uint64_t size;
};

struct Track {
  std::string handler;
  std::string format;
  std::vector<Chunk> chunks;
  std::optional<std::string> tableError;  // why the chunks could not be read
  bool metadataTrack = false;
  bool removed = false;
};

// Holds the state of one inspection. handleBox and the methods it calls add findings, patches and
// tracks while run walks the file. run then checks the removed tracks' chunks against mediaData_
// and the other tracks' chunks before zeroing them. A reader is built per call by inspectIsoMedia.
class IsoReader {
 public:
  IsoReader(ByteSource& source, const Options& options) : source_(source), options_(options) {}

  Result<Inspection> run();

 private:
  // Walks the children of a box held in `bytes` (file offset `base`) from `from` to `to`.
  std::optional<Error> walkChildren(Bytes bytes, std::uint64_t base, std::uint64_t from, std::uint64_t to, bool padded);
  std::optional<Error> handleBox(Bytes bytes, std::uint64_t base, const Box& box, bool padded);
  void dates(Bytes payload, std::uint64_t payloadStart, bool padded);
  std::optional<Error> track(Bytes bytes, std::uint64_t base, const Box& box, bool padded);
  void userData(Bytes bytes, std::uint64_t base, const Box& box);
  void metadataBox(Bytes payload, const std::string& source);
  void uuidBox(Bytes payload, const Box& box, bool padded);
  void freeBox(Bytes payload, std::uint64_t payloadStart, bool padded);
  void pad(const Box& box);
  void textItem(const std::string& key, Bytes payload, const std::string& source);

  ByteSource& source_;
  // A reference: the Options must outlive the reader.
  const Options& options_;
  metadata::FindingCollector collector_;
  std::vector<Patch> patches_;
  std::vector<std::string> warnings_;
  std::vector<Track> tracks_;
  std::vector<Chunk> mediaData_;
  bool fragmented_ = false;
  std::optional<std::string> firstDate_;
  int dateCount_ = 0;
};

// `bytes` begins at file offset `base`, so a box's file offset is turned into an index by
// subtracting base.
Bytes payloadOf(Bytes bytes, std::uint64_t base, const Box& box) {
  return bytes.subspan(box.start - base + box.headerSize, box.size - box.headerSize);
}

// The replacement is exactly box.size bytes, so the file keeps its length and every later offset
// stays valid. A 64-bit size header keeps that form, with 1 then the size. For example, a 40-byte
// udta becomes 00 00 00 28, "free", and 32 zero bytes. The uuid extended type is zeroed too.
void IsoReader::pad(const Box& box) {
  std::string bytes(box.size, '\0');
  if (box.largeSize) {
    metadata::putBe32(reinterpret_cast<std::uint8_t*>(bytes.data()), 1);
    for (int i = 0; i < 8; ++i) bytes[8 + i] = static_cast<char>(box.size >> (56 - 8 * i));
  } else {
    metadata::putBe32(reinterpret_cast<std::uint8_t*>(bytes.data()), static_cast<std::uint32_t>(box.size));
  }
  bytes.replace(4, 4, "free");
  patches_.push_back({box.start, std::move(bytes)});
}

void IsoReader::dates(Bytes payload, std::uint64_t payloadStart, bool padded) {
  // After version and flags, version 1 stores two 64-bit dates at bytes 4 and 12, and version 0
  // stores two 32-bit dates at 4 and 8. 20 bytes cover both layouts.
  if (payload.size() < 20) return;
  const bool wide = payload[0] == 1;
  if (wide && payload.size() < 20) return;
  const std::uint64_t created = wide ? metadata::be64(payload, 4) : metadata::be32(payload, 4);
  const std::uint64_t modified = wide ? metadata::be64(payload, 12) : metadata::be32(payload, 8);
  // A header with both dates zero holds no date and is not counted.
  if (created == 0 && modified == 0) return;
  ++dateCount_;
  if (!firstDate_) {
    const std::uint64_t seconds = created != 0 ? created : modified;
    // Below 2^50 seconds, multiplying by 1000 stays within a signed 64-bit value.
    if (seconds < (std::uint64_t{1} << 50)) {
      const auto unixSeconds = static_cast<long long>(seconds) - kSeconds1904To1970;
      // Dropping the last five characters removes ".mmmZ" before Z is put back, so
      // "2022-02-22T19:22:22.000Z" becomes "2022-02-22T19:22:22Z".
      if (auto text = js::isoTimeText(unixSeconds * 1000)) firstDate_ = text->substr(0, text->size() - 5) + "Z";
    }
  }
  // Zeroes the two date fields just after version and flags: 8 bytes, or 16 in version 1. Inside a
  // padded box, this patch would overlap the box's own patch, so it is not added.
  if (options_.clearDates && !padded) patches_.push_back({payloadStart + 4, std::string(wide ? 16 : 8, '\0')});
}

// Walks sibling boxes in order. A size-0 child ends the walk, and a malformed header aborts the
// whole inspection.
std::optional<Error> IsoReader::walkChildren(Bytes bytes, std::uint64_t base, std::uint64_t from, std::uint64_t to,
                                             bool padded) {
  std::uint64_t at = from;
  while (at < to) {
    auto header = readHeader(bytes, base, at - base, to, false);
    if (!header) return header.error();
    if (!header.value()) break;
    const Box box = *header.value();
    if (auto failure = handleBox(bytes, base, box, padded)) return failure;
    at = box.start + box.size;
  }
  return std::nullopt;
}

std::optional<Error> IsoReader::handleBox(Bytes bytes, std::uint64_t base, const Box& box, bool padded) {
  const Bytes payload = payloadOf(bytes, base, box);
  const std::uint64_t payloadStart = box.start + box.headerSize;
  const std::string& type = box.type;
  // Counted even though mvex is not walked, so a fragmented file is known before run checks
  // removals.
  if (type == "mvex") fragmented_ = true;
  if (type == "mvhd" || type == "tkhd" || type == "mdhd") {
    dates(payload, payloadStart, padded);
  } else if (type == "trak") {
    return track(bytes, base, box, padded);
  } else if (type == "udta") {
    userData(bytes, base, box);
    if (!padded) pad(box);
  } else if (type == "meta") {
    metadataBox(payload, "QuickTime metadata");
    if (!padded) pad(box);
  } else if (type == "uuid") {
    uuidBox(payload, box, padded);
  } else if (type == "free" || type == "skip") {
    freeBox(payload, payloadStart, padded);
  } else if (type == "moov" || type == "mdia" || type == "minf" || type == "edts" || type == "dinf") {
    return walkChildren(bytes, base, payloadStart, box.start + box.size, padded);
  }
  return std::nullopt;
}

// The child box of `type` in a payload, if any.
std::optional<Box> childOf(Bytes bytes, std::uint64_t base, const Box& parent, std::string_view type) {
  std::uint64_t at = parent.start + parent.headerSize;
  const std::uint64_t end = parent.start + parent.size;
  while (at < end) {
    auto header = readHeader(bytes, base, at - base, end, false);
    if (!header || !header.value()) return std::nullopt;
    if (header.value()->type == type) return header.value();
    at = header.value()->start + header.value()->size;
  }
  return std::nullopt;
}

// Per chunk, its offset and the sum of its samples' sizes, from stsz, stsc and stco/co64.
std::optional<std::string> readChunks(Bytes bytes, std::uint64_t base, const Box& stbl, std::vector<Chunk>& chunks) {
  const std::string cutOff = "The sample table of a metadata track is cut off.";
  if (childOf(bytes, base, stbl, "stz2"))
    return "A metadata track uses compact sample sizes (stz2), which this tool cannot read. Turn off Remove metadata "
           "tracks to clean the rest.";
  const auto stsz = childOf(bytes, base, stbl, "stsz");
  const auto stsc = childOf(bytes, base, stbl, "stsc");
  auto stco = childOf(bytes, base, stbl, "stco");
  // co64 is looked up only when no stco exists.
  const auto co64 = stco ? std::nullopt : childOf(bytes, base, stbl, "co64");
  if (!stsz || !stsc || (!stco && !co64)) return cutOff;
  const Bytes sizes = payloadOf(bytes, base, *stsz), perChunk = payloadOf(bytes, base, *stsc);
  const Bytes offsets = payloadOf(bytes, base, stco ? *stco : *co64);
  // stsz needs version and flags, a common size and a sample count: 12 bytes. stsc and the offset
  // table need version and flags and a count: 8 bytes.
  if (sizes.size() < 12 || perChunk.size() < 8 || offsets.size() < 8) return cutOff;
  const std::uint32_t commonSize = metadata::be32(sizes, 4), sampleCount = metadata::be32(sizes, 8);
  // A common size of 0 means a 4-byte size per sample follows.
  if (commonSize == 0 && sizes.size() < 12 + std::uint64_t{sampleCount} * 4) return cutOff;
  const std::uint32_t chunkCount = metadata::be32(offsets, 4), entryCount = metadata::be32(perChunk, 4);
  const std::uint64_t width = stco ? 4 : 8;
  // width is 64-bit, so chunkCount × width cannot overflow.
  if (offsets.size() < 8 + chunkCount * width || perChunk.size() < 8 + std::uint64_t{entryCount} * 12) return cutOff;
  std::uint64_t sample = 0;
  for (std::uint32_t chunk = 0; chunk < chunkCount; ++chunk) {
    // The stsc entry in force: the last one whose first chunk (1-based) is at most this one.
    std::uint32_t samples = 0;
    // The entries are taken in order, and the scan stops at the first one that starts after this
    // chunk.
    for (std::uint32_t entry = 0; entry < entryCount; ++entry) {
      if (metadata::be32(perChunk, 8 + entry * 12) <= chunk + 1)
        samples = metadata::be32(perChunk, 12 + entry * 12);
      else
        break;
    }
    std::uint64_t total = 0;
    for (std::uint32_t i = 0; i < samples; ++i, ++sample) {
      // stsc claiming more samples than stsz lists is treated as a cut-off table.
      if (sample >= sampleCount) return cutOff;
      total += commonSize != 0 ? commonSize : metadata::be32(sizes, 12 + sample * 4);
    }
    const std::uint64_t offset = stco ? metadata::be32(offsets, 8 + chunk * 4) : metadata::be64(offsets, 8 + chunk * 8);
    chunks.push_back({offset, total});
  }
  return std::nullopt;
}

// Reads a trak box already held in memory: its handler, its first sample format and its chunk
// table. It records a finding for metadata and subtitle tracks, pads the trak when the track is
// removed, and walks the trak's children.
std::optional<Error> IsoReader::track(Bytes bytes, std::uint64_t base, const Box& box, bool padded) {
  Track track;
  const auto mdia = childOf(bytes, base, box, "mdia");
  std::optional<Box> stbl;
  if (mdia) {
    if (const auto hdlr = childOf(bytes, base, *mdia, "hdlr")) {
      const Bytes payload = payloadOf(bytes, base, *hdlr);
      // The hdlr payload has version and flags (4) and pre_defined (4), then the handler type.
      if (payload.size() >= 12) track.handler = std::string(metadata::asChars(payload.subspan(8, 4)));
    }
    if (const auto minf = childOf(bytes, base, *mdia, "minf")) {
      stbl = childOf(bytes, base, *minf, "stbl");
      if (stbl) {
        if (const auto stsd = childOf(bytes, base, *stbl, "stsd")) {
          const Bytes payload = payloadOf(bytes, base, *stsd);
          // The stsd payload has version and flags, an entry count and the first entry's size,
          // then that entry's format at byte 12.
          if (payload.size() >= 16) track.format = std::string(metadata::asChars(payload.subspan(12, 4)));
        }
      }
    }
  }
  // Chunks are read for every track, so run can check a removed track's chunks against all the
  // kept ones.
  if (stbl) track.tableError = readChunks(bytes, base, *stbl, track.chunks);
  track.metadataTrack =
      track.handler == "meta" || track.handler == "camm" || track.format == "gpmd" || track.format == "camm";
  const bool remove = track.metadataTrack && options_.removeMetadataTracks;
  if (track.metadataTrack) {
    std::string label = "Timed metadata track", detail;
    FindingKind kind = FindingKind::Other;
    if (track.format == "gpmd") {
      label = "GoPro telemetry track";
      detail = "GPS position, speed, and motion data (GPMF)";
      kind = FindingKind::Location;
    } else if (track.format == "camm") {
      label = "Camera motion track";
      detail = "Motion data, and the GPS position on some cameras (camm)";
      kind = FindingKind::Location;
    } else if (track.format == "mebx") {
      detail = "Face detection, focus, or other capture data (mebx)";
      kind = FindingKind::Camera;
    } else {
      detail = "Metadata samples (" +
               (track.format.empty() ? std::string("unknown format") : printableType(track.format)) + ")";
    }
    collector_.add({kind, label, detail, std::nullopt, "Track", remove});
  } else if (track.handler == "text" || track.handler == "sbtl" || track.handler == "subt" || track.handler == "clcp") {
    collector_.add({FindingKind::Other, "Subtitle track",
                    "Kept. Some drones and dash cameras store GPS data in a subtitle track.", std::nullopt, "Track",
                    false});
  }
  if (remove) {
    // When a track must be removed but its table cannot be read, the whole inspection fails rather
    // than leaving samples behind.
    if (track.tableError) return makeError(*track.tableError);
    track.removed = true;
    // The trak becomes free, and its samples are zeroed later in run once their ranges have been
    // checked.
    if (!padded) pad(box);
  }
  tracks_.push_back(std::move(track));
  // Dates and user data inside the track; nothing is patched inside a track that becomes padding.
  return walkChildren(bytes, base, box.start + box.headerSize, box.start + box.size, padded || remove);
}

// Reads a QuickTime text item and adds it under the label metadataItemName gives its key. Location
// items go through locationText.
void IsoReader::textItem(const std::string& key, Bytes payload, const std::string& source) {
  const ItemName name = metadataItemName(key);
  std::string text;
  // A "data" box inside (text from its byte 16), or a 16-bit length and a language, or the printable characters.
  if (payload.size() >= 16 && metadata::asChars(payload.subspan(4, 4)) == "data") {
    // A data box's 16-byte header is size, "data", type and locale. Its size is clamped to the
    // payload.
    const std::uint64_t size = std::min<std::uint64_t>(metadata::be32(payload, 0), payload.size());
    text = metadata::utf8OrLatin1(payload.subspan(16, size >= 16 ? size - 16 : 0));
  } else if (payload.size() >= 4 && std::uint64_t{metadata::be16(payload, 0)} + 4 <= payload.size()) {
    text = metadata::utf8OrLatin1(payload.subspan(4, metadata::be16(payload, 0)));
  } else {
    text = metadata::printableAscii(payload);
  }
  text = metadata::trimmed(text);
  if (name.kind == FindingKind::Location) text = locationText(text);
  collector_.addText(name.label, text, source, name.kind);
}

// Reads each child of a udta box for findings. A malformed child header ends the loop quietly,
// leaving the rest unread.
void IsoReader::userData(Bytes bytes, std::uint64_t base, const Box& box) {
  std::uint64_t at = box.start + box.headerSize;
  const std::uint64_t end = box.start + box.size;
  while (at < end) {
    auto header = readHeader(bytes, base, at - base, end, false);
    if (!header || !header.value()) break;
    const Box child = *header.value();
    at = child.start + child.size;
    const Bytes payload = payloadOf(bytes, base, child);
    if (child.type == "meta") {
      metadataBox(payload, "MP4 metadata");
    } else if (child.type == "XMP_") {
      metadata::parseXmpPacket(metadata::utf8OrLatin1(payload), collector_, "QuickTime XMP");
    } else if (child.type == "loci") {
      // Version and flags, language, then a name up to a zero byte, role, longitude, latitude.
      std::size_t nameEnd = 6;
      while (nameEnd < payload.size() && payload[nameEnd] != 0) ++nameEnd;
      // After the name's terminating zero come a role byte and two 4-byte coordinates: 10 bytes in
      // all, counting from the terminator.
      if (nameEnd + 10 <= payload.size()) {
        const std::string place = metadata::trimmed(metadata::utf8OrLatin1(payload.subspan(6, nameEnd - 6)));
        const auto fixed = [&](std::size_t offset) {
          // Signed 16.16 fixed point: 0x002D8000 is 45.5, and 0xFFFF0000 is −1.
          return static_cast<std::int32_t>(metadata::be32(payload, offset)) / 65536.0;
        };
        const double longitude = fixed(nameEnd + 2), latitude = fixed(nameEnd + 6);
        collector_.addText(
            "GPS position",
            js::toFixed(latitude, 5) + ", " + js::toFixed(longitude, 5) + (place.empty() ? "" : " (" + place + ")"),
            "3GPP location", FindingKind::Location);
      } else {
        const std::string text = metadata::printableAscii(payload);
        // Text shorter than four characters is replaced by the payload's byte count.
        collector_.addText("Location", text.size() >= 4 ? text : std::to_string(payload.size()) + " bytes",
                           "3GPP location", FindingKind::Location);
      }
    } else if (!child.type.empty() && static_cast<unsigned char>(child.type[0]) == 0xA9) {
      textItem(child.type, payload, "QuickTime user data");
    } else {
      const std::string text = metadata::trimmed(metadata::printableAscii(payload));
      collector_.addText("User data box " + printableType(child.type),
                         text.size() >= 4 ? text : std::to_string(payload.size()) + " bytes", "QuickTime user data",
                         FindingKind::Other);
    }
  }
}

void IsoReader::metadataBox(Bytes payload, const std::string& source) {
  // QuickTime's meta has no version and flags; MP4's has: a box type at byte 4 tells which.
  const auto looksLikeBox = [&](std::size_t at) {
    if (payload.size() < at + 8) return false;
    for (std::size_t i = at + 4; i < at + 8; ++i)
      if (payload[i] < 0x20 || payload[i] > 0x7E) return false;
    return true;
  };
  // If bytes 4 to 7 are printable, the payload starts with a child box. Otherwise 4 bytes of
  // version and flags are skipped first.
  const std::size_t start = looksLikeBox(0) ? 0 : 4;
  std::vector<std::string> keys;
  std::size_t at = start;
  while (at + 8 <= payload.size()) {
    std::uint64_t size = metadata::be32(payload, at);
    if (size < 8 || at + size > payload.size()) break;
    const std::string_view type = metadata::asChars(payload.subspan(at + 4, 4));
    const Bytes body = payload.subspan(at + 8, size - 8);
    at += size;
    // After version and flags and a 4-byte count, each key entry is a length, a namespace and then
    // the key name.
    if (type == "keys" && body.size() >= 8) {
      const std::uint32_t count = metadata::be32(body, 4);
      std::size_t entry = 8;
      for (std::uint32_t i = 0; i < count && entry + 8 <= body.size(); ++i) {
        const std::uint32_t length = metadata::be32(body, entry);
        if (length < 8 || entry + length > body.size()) break;
        keys.push_back(std::string(metadata::asChars(body.subspan(entry + 8, length - 8))));
        entry += length;
      }
    } else if (type == "ilst") {
      std::size_t item = 0;
      while (item + 8 <= body.size()) {
        const std::uint32_t length = metadata::be32(body, item);
        if (length < 8 || item + length > body.size()) break;
        const Bytes itemType = body.subspan(item + 4, 4);
        const std::uint32_t index = metadata::be32(itemType, 0);
        const std::string key =
            index >= 1 && index <= keys.size() ? keys[index - 1] : std::string(metadata::asChars(itemType));
        const ItemName name = metadataItemName(key);
        std::size_t data = item + 8;
        const std::size_t itemEnd = item + length;
        item = itemEnd;
        // Each data child has size, "data", a type indicator and a locale, then the value from
        // byte 16. Type 1 is read as UTF-8, anything else as printable ASCII.
        while (data + 16 <= itemEnd) {
          const std::uint32_t dataLength = metadata::be32(body, data);
          if (dataLength < 16 || data + dataLength > itemEnd) break;
          if (metadata::asChars(body.subspan(data + 4, 4)) == "data") {
            const Bytes value = body.subspan(data + 16, dataLength - 16);
            const bool utf8 = metadata::be32(body, data + 8) == 1;
            std::string text =
                metadata::trimmed(utf8 ? metadata::utf8OrLatin1(value) : metadata::printableAscii(value));
            if (name.kind == FindingKind::Location) text = locationText(text);
            collector_.addText(name.label, text, source, name.kind);
          }
          data += dataLength;
        }
      }
    } else if (type == "XMP_") {
      metadata::parseXmpPacket(metadata::utf8OrLatin1(body), collector_, source);
    } else if (type == "xml ") {
      const std::string text = metadata::utf8OrLatin1(body);
      // An "xml " box is parsed as XMP only when it contains an XMP marker; otherwise it is
      // reported as raw XML.
      if (text.find("xmpmeta") != std::string::npos || text.find("xap/1.0") != std::string::npos)
        metadata::parseXmpPacket(text, collector_, source);
      else
        collector_.addText("XML metadata", text, source, FindingKind::Other);
    }
  }
}

void IsoReader::uuidBox(Bytes payload, const Box& box, bool padded) {
  const std::string& id = box.extendedType;
  const std::string size = std::to_string(payload.size());
  bool known = true;
  if (id == "be7acfcb97a942e89c71999491e3afac") {
    metadata::parseXmpPacket(metadata::utf8OrLatin1(payload), collector_, "XMP box");
  } else if (id == "d8fec3d61b0e483c92975828877ec481") {
    metadata::parseC2paStore(payload, collector_, "C2PA box");
  } else if (id == "85c0b687820f11e08111f4ce462b6a48" || id == "55534d5421d24fcebb88695cfac9c740") {
    const std::string text = metadata::trimmed(metadata::printableAscii(payload));
    // The two camera ids differ in their first digit, which picks the label.
    collector_.addText(id[0] == '8' ? "Canon camera metadata" : "Sony camera metadata",
                       text.size() >= 4 ? text : size + " bytes", "uuid box", FindingKind::Camera);
  } else if (id == "9b630f8d637440ec8204bc5ff5091728") {
    collector_.add({FindingKind::Location, "Garmin GPS data", "GPS track from a Garmin camera, " + size + " bytes",
                    std::nullopt, "uuid box", true});
  } else {
    known = false;
    collector_.add({FindingKind::Other, "Unknown vendor box",
                    "uuid " + id + ", " + size + " bytes. Kept, because some players need it.", std::nullopt,
                    "uuid box", false});
  }
  if (known && !padded) pad(box);
}

void IsoReader::freeBox(Bytes payload, std::uint64_t payloadStart, bool padded) {
  // All-zero free space holds nothing, so it is neither reported nor patched.
  if (std::all_of(payload.begin(), payload.end(), [](std::uint8_t byte) { return byte == 0; })) return;
  const std::string text = metadata::trimmed(metadata::printableAscii(payload));
  collector_.addText("Leftover data in free space", text.size() >= 4 ? text : std::to_string(payload.size()) + " bytes",
                     "free box", FindingKind::Other);
  // Only the payload is zeroed. The header already says free.
  if (!padded) patches_.push_back({payloadStart, std::string(payload.size(), '\0')});
}

// Walks the top-level boxes by their headers and reads whole only moov and the metadata boxes. It
// then decides which of the removed tracks' chunks may be zeroed, and adds one Recording date
// finding for every date header seen.
Result<Inspection> IsoReader::run() {
  Inspection inspection;
  inspection.size = source_.size();
  std::string format;
  bool movie = false;
  std::string head, whole;
  std::uint64_t at = 0;
  while (at < inspection.size) {
    // 32 bytes cover the longest header: a 16-byte large size plus the 16-byte uuid type.
    const auto length = static_cast<std::size_t>(std::min<std::uint64_t>(32, inspection.size - at));
    if (!source_.read(at, length, head)) return makeError("The box at byte " + std::to_string(at) + " is cut off.");
    // toEnd is set here, so a top-level size of 0 reaches the end of the file.
    auto header = readHeader(metadata::asBytes(head), at, 0, inspection.size, true);
    if (!header) return header.error();
    const Box box = *header.value();
    // The position is advanced before any continue below, so every path moves on to the next box.
    at = box.start + box.size;
    if (box.type == "moof") fragmented_ = true;
    // The payload range of each mdat is kept as the area where sample chunks may be zeroed.
    if (box.type == "mdat") mediaData_.push_back({box.start + box.headerSize, box.size - box.headerSize});
    if (box.type == "ftyp") {
      std::string brand;
      // The major brand is the first four payload bytes. If there is no ftyp, or its brand cannot
      // be read, the format falls back to mov at the end.
      if (box.size >= box.headerSize + 4 && source_.read(box.start + box.headerSize, 4, brand)) {
        static constexpr std::array<std::string_view, 8> kImages{"heic", "heix", "heim", "heis",
                                                                 "mif1", "msf1", "avif", "avis"};
        if (std::find(kImages.begin(), kImages.end(), brand) != kImages.end())
          return makeError("This file is a HEIF or AVIF image. Use Image Metadata Cleaner for images.");
        if (brand == "qt  ")
          format = "mov";
        else if (brand.rfind("M4V", 0) == 0)
          format = "m4v";
        else if (brand.rfind("3g", 0) == 0)
          format = "3gp";
        else
          format = "mp4";
      }
      continue;
    }
    const bool isMovie = box.type == "moov";
    const bool isMetadata =
        box.type == "uuid" || box.type == "meta" || box.type == "udta" || box.type == "free" || box.type == "skip";
    // Other top-level boxes, mdat among them, are never read.
    if (!isMovie && !isMetadata) continue;
    if (isMovie && box.size > kMovieLimit)
      return makeError("The movie header is larger than 256 MB. This tool cannot read it.");
    // An oversized metadata box is kept and warned about, while an oversized moov ends the
    // inspection.
    if (isMetadata && box.size > kBoxLimit) {
      warnings_.push_back("A " + printableType(box.type) + " box of " + std::to_string(box.size) + " bytes at byte " +
                          std::to_string(box.start) + " is too large to check, so it was kept.");
      continue;
    }
    // base is the box's own file offset, so every Box inside carries a file offset.
    if (!source_.read(box.start, static_cast<std::size_t>(box.size), whole))
      return makeError("The box at byte " + std::to_string(box.start) + " is cut off.");
    movie = movie || isMovie;
    if (auto failure = handleBox(metadata::asBytes(whole), box.start, box, false)) return *failure;
  }
  if (!movie)
    return makeError("The file has no movie header (moov box). It may be cut off, or the recording did not finish.");

  // Sample removal in a fragmented file is refused, since fragment samples are not in the tables
  // read here.
  const bool removing = std::any_of(tracks_.begin(), tracks_.end(), [](const Track& t) { return t.removed; });
  if (fragmented_ && removing)
    return makeError(
        "This fragmented video stores metadata samples in movie fragments, which this tool cannot remove. "
        "Turn off Remove metadata tracks to clean the rest.");
  // A removed track's samples are zeroed only where they lie inside the media data
  // and share no byte with another track's, so a damaged table cannot blank audio or video.
  std::vector<Chunk> others;
  for (const Track& t : tracks_)
    if (!t.removed) others.insert(others.end(), t.chunks.begin(), t.chunks.end());
  // furthestEnd[i] is the largest end among the first i + 1 kept chunks in offset order.
  std::sort(others.begin(), others.end(), [](const Chunk& a, const Chunk& b) { return a.offset < b.offset; });
  std::vector<std::uint64_t> furthestEnd;
  for (const Chunk& chunk : others)
    furthestEnd.push_back(std::max(furthestEnd.empty() ? 0 : furthestEnd.back(), chunk.offset + chunk.size));
  const std::string unsafe =
      "A metadata track's sample table points outside its media data or at other tracks' samples, so its samples "
      "cannot be removed safely. Turn off Remove metadata tracks to clean the rest.";
  for (const Track& t : tracks_) {
    if (!t.removed) continue;
    for (const Chunk& chunk : t.chunks) {
      if (chunk.size == 0) continue;
      const bool inside = std::any_of(mediaData_.begin(), mediaData_.end(), [&](const Chunk& data) {
        // The check is written in differences to avoid overflow: the chunk must lie wholly inside
        // one mdat payload.
        return chunk.offset >= data.offset && chunk.size <= data.size &&
               chunk.offset - data.offset <= data.size - chunk.size;
      });
      // Other chunks starting before this one ends; the furthest end among them tells whether any overlaps.
      const auto next = std::lower_bound(others.begin(), others.end(), chunk.offset + chunk.size,
                                         [](const Chunk& c, std::uint64_t end) { return c.offset < end; });
      const auto index = static_cast<std::size_t>(next - others.begin());
      const bool overlaps = index > 0 && furthestEnd[index - 1] > chunk.offset;
      if (!inside || overlaps) return makeError(unsafe);
      // One zero-filled patch of chunk.size bytes is built in memory, so chunk size is capped like
      // a metadata box.
      if (chunk.size > kBoxLimit) return makeError(unsafe);
      patches_.push_back({chunk.offset, std::string(chunk.size, '\0')});
    }
  }
  // All date headers share one finding. It shows the first readable date and how many headers
  // there are, and it is marked removed when dates are cleared.
  if (dateCount_ > 0) {
    collector_.add({FindingKind::Camera, "Recording date",
                    firstDate_.value_or("Unreadable date") +
                        (dateCount_ > 1 ? ", in " + std::to_string(dateCount_) + " headers" : ""),
                    std::nullopt, "Movie and track headers", options_.clearDates});
  }
  inspection.format = format.empty() ? "mov" : format;
  // The findings, patches and warnings gathered during the walk are handed to finishInspection to
  // build the result.
  return finishInspection(std::move(inspection), collector_, patches_, warnings_);
}

}  // namespace

// Builds a fresh reader for each call, because a reader's collected state is used only for one
// run.
Result<Inspection> inspectIsoMedia(ByteSource& source, const Options& options) {
  IsoReader reader(source, options);
  return reader.run();
}

}  // namespace brambix::video_metadata::detail
