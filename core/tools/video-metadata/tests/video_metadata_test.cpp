/*
 * Runs the video metadata engine end to end on files built in memory. Small helpers write ISO
 * media boxes and Matroska elements byte by byte, inspectVideo reads them through MemorySource,
 * and copyWithPatches writes the cleaned copy into a string. Most tests check the findings'
 * labels, sources and details, then check that the cleaned file keeps its size, that the metadata
 * bytes are gone while the media bytes stay, and that inspecting the cleaned file finds nothing
 * more to remove. Other cases pin the exact error and warning messages for broken or unsupported
 * input, and the output-name helpers.
 */
#include <gtest/gtest.h>

#include "core/lib/checksum/crc.h"
#include "core/lib/metadata/byte_text.h"
#include "core/tools/video-metadata/video_metadata.h"

namespace brambix::video_metadata {
namespace {

// Takes the literal's length from the compiler, so embedded NULs are kept: "\0\0\0\0"_b is four
// bytes, while a plain std::string from that literal would be empty.
std::string operator""_b(const char* text, std::size_t size) { return {text, size}; }

// Big-endian, as box sizes and table fields are stored: be32(0x01020304) gives the bytes 01 02 03
// 04.
std::string be32(std::uint32_t v) {
  return {static_cast<char>(v >> 24), static_cast<char>(v >> 16), static_cast<char>(v >> 8), static_cast<char>(v)};
}
std::string be16(unsigned v) { return {static_cast<char>(v >> 8), static_cast<char>(v)}; }
// The 32-bit size counts the 8-byte header too, so box("free", "") is 8 bytes and its size field
// holds 8.
std::string box(const std::string& type, const std::string& payload) {
  return be32(static_cast<std::uint32_t>(8 + payload.size())) + type + payload;
}
// Adds the 4 zero bytes of version and flags before the payload, so a full box is 12 bytes plus
// its payload.
std::string fullBox(const std::string& type, const std::string& payload) { return box(type, "\0\0\0\0"_b + payload); }

// mvhd version 0 with creation and modification times (seconds since 1904).
std::string mvhd(std::uint32_t created) {
  // The two time fields plus 88 zero bytes make a 96-byte body, so the whole box is 8 + 4 + 96 =
  // 108 bytes.
  return fullBox("mvhd", be32(created) + be32(created) + std::string(88, '\0'));
}

// Builds trak > mdia > (hdlr, minf > stbl). The hdlr body is 4 zero bytes, the handler type and 12
// zero bytes. The sample tables describe one sample per chunk: one stsd entry of `format`, one
// stsc run starting at chunk 1 with 1 sample, a fixed `sampleSize` with one sample per offset, and
// the chunk offsets in stco.
std::string track(const std::string& handler, const std::string& format, const std::vector<std::uint32_t>& chunkOffsets,
                  std::uint32_t sampleSize) {
  std::string offsets = be32(static_cast<std::uint32_t>(chunkOffsets.size()));
  for (auto offset : chunkOffsets) offsets += be32(offset);
  const std::string stbl =
      box("stbl", fullBox("stsd", be32(1) + box(format, std::string(8, '\0'))) +
                      fullBox("stsc", be32(1) + be32(1) + be32(1) + be32(1)) +
                      fullBox("stsz", be32(sampleSize) + be32(static_cast<std::uint32_t>(chunkOffsets.size()))) +
                      fullBox("stco", offsets));
  return box("trak", box("mdia", fullBox("hdlr", be32(0) + handler + std::string(12, '\0')) + box("minf", stbl)));
}

struct Built {
  std::string file;
  std::size_t mdatData;  // offset of the media data
};

// ftyp, moov (the given children), then mdat with `media`.
std::string movie(const std::string& brand, const std::string& moovChildren, const std::string& media,
                  const std::string& extra = "") {
  return box("ftyp", brand + be32(0) + brand) + box("moov", moovChildren) + extra + box("mdat", media);
}

// On failure this records the error message as a test failure and returns an empty Inspection, so
// the test goes on instead of crashing.
Inspection inspect(const std::string& file, const Options& options = {}) {
  MemorySource source(file);
  auto result = inspectVideo(source, options);
  EXPECT_TRUE(result.ok()) << (result.ok() ? "" : result.error().message);
  return result.ok() ? result.value() : Inspection{};
}

// Returns "" when inspection succeeds, which lets a case expecting success list an empty message.
std::string failure(const std::string& file, const Options& options = {}) {
  MemorySource source(file);
  auto result = inspectVideo(source, options);
  return result.ok() ? "" : result.error().message;
}

// The writer appends each piece and returns true so copying never stops early. A false from
// copyWithPatches fails the test.
std::string cleaned(const std::string& file, const Inspection& inspection) {
  MemorySource source(file);
  std::string out;
  EXPECT_TRUE(copyWithPatches(source, inspection.patches, [&](std::string_view bytes) {
    out += bytes;
    return true;
  }));
  return out;
}

// First finding with that exact label, or nullptr. Callers that dereference it without an ASSERT
// rely on the label being present.
const metadata::Finding* labelled(const Inspection& inspection, std::string_view label) {
  for (const auto& finding : inspection.findings)
    if (finding.label == label) return &finding;
  return nullptr;
}

// Adds each bool as 0 or 1.
std::size_t removable(const Inspection& inspection) {
  std::size_t count = 0;
  for (const auto& finding : inspection.findings) count += finding.removable;
  return count;
}

// Each user data entry starts with a 16-bit text length: 18 for "+48.8584+002.2945/" and 5 for the
// make string. The test expects the mvhd time to show as the recording date 2023-12-31.
TEST(VideoMetadataIso, PhoneMovLocationDatesAndPadding) {
  const std::string udta = box("udta", box("\xA9xyz"_b, be16(18) + be16(0x15C7) + "+48.8584+002.2945/") +
                                           box("\xA9mak"_b, be16(5) + be16(0) + "Apple"));
  const std::string file = movie("qt  ", mvhd(3786825600u) + udta, "media");
  const Inspection inspection = inspect(file);
  EXPECT_EQ(inspection.format, "mov");
  ASSERT_NE(labelled(inspection, "GPS position"), nullptr);
  EXPECT_EQ(labelled(inspection, "GPS position")->detail, "48.8584, 2.2945");
  EXPECT_EQ(labelled(inspection, "Camera make")->source, "QuickTime user data");
  EXPECT_EQ(labelled(inspection, "Recording date")->detail, "2023-12-31T00:00:00Z");
  EXPECT_TRUE(inspection.hasLocation);

  // Cleaning must turn udta into a "free" box of the same size with a zeroed body, so no offset
  // after it moves and the trailing mdat bytes stay where they were.
  const std::string clean = cleaned(file, inspection);
  ASSERT_EQ(clean.size(), file.size());
  // Subtracting 4 steps back from the type to the size field, the start of the udta box.
  const std::size_t at = file.find("udta") - 4;
  EXPECT_EQ(clean.substr(at, 8), be32(static_cast<std::uint32_t>(udta.size())) + "free");
  EXPECT_EQ(clean.substr(at + 8, udta.size() - 8), std::string(udta.size() - 8, '\0'));
  EXPECT_EQ(clean.substr(clean.size() - 5), "media");
  // A second pass over the cleaned output must find nothing removable and produce no patches, so
  // cleaning twice changes nothing.
  const Inspection again = inspect(clean);
  EXPECT_EQ(removable(again), 0u);
  EXPECT_TRUE(again.patches.empty());
}

TEST(VideoMetadataIso, MetadataTrackSamplesAreZeroedOnlyWhereSafe) {
  // ftyp (16 + 4 = 24... computed below), the telemetry sample sits in mdat after the video's.
  const auto build = [](std::uint32_t telemetryOffset) {
    // Two passes: the first, with offsets 0, only fixes the layout. Since be32 fields keep a fixed
    // width, the second pass finds the real start of the mdat data at the same place and writes
    // the true offsets.
    std::string file;
    for (int pass = 0; pass < 2; ++pass) {
      const std::size_t mdatData = file.empty() ? 0 : file.find("mdat") + 4;
      const auto video = static_cast<std::uint32_t>(mdatData);
      // By default the telemetry sample is the 4 bytes "GGGG" right after the video's "VVVV". A
      // nonzero argument points the table somewhere else.
      const std::uint32_t telemetry = telemetryOffset ? telemetryOffset : static_cast<std::uint32_t>(mdatData + 4);
      file = movie("isom", mvhd(0) + track("vide", "avc1", {video}, 4) + track("meta", "gpmd", {telemetry}, 4),
                   "VVVVGGGG");
    }
    return file;
  };
  const std::string file = build(0);
  const Inspection inspection = inspect(file);
  ASSERT_NE(labelled(inspection, "GoPro telemetry track"), nullptr);
  EXPECT_EQ(labelled(inspection, "GoPro telemetry track")->kind, metadata::FindingKind::Location);
  const std::string clean = cleaned(file, inspection);
  // Only the telemetry sample is zeroed. The video sample in the first 4 media bytes is untouched.
  EXPECT_EQ(clean.substr(clean.size() - 8), "VVVV\0\0\0\0"_b);
  EXPECT_NE(clean.find("avc1"), std::string::npos);
  EXPECT_EQ(clean.find("gpmd"), std::string::npos);  // its trak is a free box now

  // With track removal off, the finding is still reported but not marked removable, and the media
  // bytes are copied unchanged.
  Options keep;
  keep.removeMetadataTracks = false;
  const Inspection kept = inspect(file, keep);
  EXPECT_FALSE(labelled(kept, "GoPro telemetry track")->removable);
  EXPECT_EQ(cleaned(file, kept).substr(file.size() - 8), "VVVVGGGG");

  // A table pointing at the video's sample, or outside the media data, fails instead of blanking it.
  const std::size_t videoAt = file.size() - 8;
  // The offset of "VVVV" makes the metadata table claim the video's sample, and offset 10 lands
  // inside ftyp, outside mdat. Both must fail rather than zero the wrong bytes.
  const std::string unsafe = failure(build(static_cast<std::uint32_t>(videoAt)));
  EXPECT_NE(unsafe.find("cannot be removed safely"), std::string::npos) << unsafe;
  EXPECT_NE(failure(build(10)).find("cannot be removed safely"), std::string::npos);
}

TEST(VideoMetadataIso, StructuralMessages) {
  const std::string moov = box("moov", mvhd(0));
  struct Case {
    std::string file;
    std::string message;
  };
  // ftyp here is 8 + 4 + 4 = 16 bytes, so the next box starts at byte 16. A size of 100 runs past
  // the end of the file. Two bytes are too few for a header. An mvhd of size 4 is smaller than its
  // own 8-byte header, and it sits at byte 24, just past the moov header. The last case is
  // fragmented but has no metadata track, so it must succeed.
  const std::vector<Case> cases{
      {"0123456789ab", "This file is not an MP4, MOV, M4V, 3GP, MKV, or WebM video."},
      {box("ftyp", "heic" + be32(0)) + moov,
       "This file is a HEIF or AVIF image. Use Image Metadata Cleaner for images."},
      {box("ftyp", "isom" + be32(0)) + box("mdat", "x"),
       "The file has no movie header (moov box). It may be cut off, or the recording did not finish."},
      {box("ftyp", "isom" + be32(0)) + be32(100) + "moov", "The box at byte 16 has an invalid size."},
      {box("ftyp", "isom" + be32(0)) + "\0\0"_b, "The box at byte 16 is cut off."},
      {box("ftyp", "isom" + be32(0)) + box("moov", be32(4) + "mvhd"), "The box at byte 24 has an invalid size."},
      {box("ftyp", "isom" + be32(0)) + box("moov", mvhd(0) + box("mvex", "")) +
           track("meta", "gpmd", {}, 0).substr(0, 0) + box("moof", ""),
       ""},
  };
  for (const auto& c : cases) EXPECT_EQ(failure(c.file), c.message);
}

TEST(VideoMetadataIso, FragmentedWithATrackToRemove) {
  // A metadata track in a fragmented file cannot be cleaned from its fragments, so inspection
  // fails unless track removal is turned off. Then the track is only reported.
  const std::string file = box("ftyp", "isom" + be32(0)) +
                           box("moov", mvhd(0) + box("mvex", "") + track("meta", "mebx", {}, 0)) + box("moof", "");
  EXPECT_EQ(failure(file),
            "This fragmented video stores metadata samples in movie fragments, which this tool cannot remove. Turn off "
            "Remove metadata tracks to clean the rest.");
  Options keep;
  keep.removeMetadataTracks = false;
  const Inspection inspection = inspect(file, keep);
  EXPECT_EQ(labelled(inspection, "Timed metadata track")->kind, metadata::FindingKind::Camera);
}

TEST(VideoMetadataIso, LargeSizesSizeZeroBrandsAndUuid) {
  // A 64-bit size mdat, then a size-0 box running to the end.
  const std::string large = be32(1) + "mdat" + "\0\0\0\0\0\0\0\x14"_b + "data";
  // The test expects this 16-byte uuid to be read as an XMP box whose creator tool is checked.
  const std::string xmp =
      "\xbe\x7a\xcf\xcb\x97\xa9\x42\xe8\x9c\x71\x99\x94\x91\xe3\xaf\xac"_b + "<x xmp:CreatorTool=\"Sora\"/>";
  // A uuid the tool does not know: it is reported, not removable, and still present after
  // cleaning.
  const std::string vendor = std::string(16, '\x11') + "abc";
  const std::string file = box("ftyp", "M4V " + be32(0)) + box("moov", mvhd(0) + box("uuid", vendor)) + large +
                           box("uuid", xmp) + be32(0) + "free" + "left over";
  const Inspection inspection = inspect(file);
  EXPECT_EQ(inspection.format, "m4v");
  EXPECT_TRUE(inspection.hasAi);
  EXPECT_EQ(labelled(inspection, "Creator tool (mentions OpenAI Sora)")->source, "XMP box");
  EXPECT_FALSE(labelled(inspection, "Unknown vendor box")->removable);
  EXPECT_EQ(labelled(inspection, "Leftover data in free space")->detail, "left over");
  const std::string clean = cleaned(file, inspection);
  EXPECT_EQ(clean.size(), file.size());
  EXPECT_EQ(clean.find("Sora"), std::string::npos);
  EXPECT_EQ(clean.find("left over"), std::string::npos);
  EXPECT_NE(clean.find(vendor), std::string::npos);
  // The brand decides the format id: "M4V " gives m4v, "3gp5" gives 3gp and "qt  " gives mov.
  EXPECT_EQ(inspect(box("ftyp", "3gp5" + be32(0)) + box("moov", "")).format, "3gp");
}

TEST(VideoMetadataIso, LociAndMetadataKeys) {
  // The longitude comes before the latitude, each as 16.16 fixed point. The cast truncates: 2.2945
  // × 65536 = 150372.352 becomes 150372, which reads back as 2.294494…, hence 2.29449 in the
  // expected text.
  const std::string loci =
      fullBox("loci", be16(0x15C7) + "Home\0"_b + "\0"_b + be32(static_cast<std::uint32_t>(2.2945 * 65536)) +
                          be32(static_cast<std::uint32_t>(48.8584 * 65536)) + "\0\0"_b);
  // One key entry of 8 + 36 bytes: its size, the "mdta" namespace and the 36-character key name.
  const std::string keys = fullBox("keys", be32(1) + be32(8 + 36) + "mdta" + "com.apple.quicktime.location.ISO6709");
  // The item's box type is the 1-based key index, be32(1), which links it to the single key above.
  const std::string item = box(be32(1), box("data", be32(1) + be32(0) + "+48.8584+002.2945/"));
  const std::string meta = box("meta", fullBox("hdlr", std::string(20, '\0')) + keys + box("ilst", item));
  const Inspection inspection = inspect(movie("qt  ", mvhd(0) + box("udta", loci) + meta, ""));
  // Findings come out in file order: the udta location first, then the keyed metadata.
  ASSERT_EQ(inspection.findings.size(), 2u);
  EXPECT_EQ(inspection.findings[0].detail, "48.85840, 2.29449 (Home)");
  EXPECT_EQ(inspection.findings[0].source, "3GPP location");
  EXPECT_EQ(inspection.findings[1].detail, "48.8584, 2.2945");
  EXPECT_EQ(inspection.findings[1].source, "QuickTime metadata");
}

// Matroska builders: IDs as written, sizes in 8 bytes so lengths are easy to follow.
std::string element(std::uint32_t id, const std::string& data) {
  std::string out;
  for (int shift = 24; shift >= 0; shift -= 8)
    if ((id >> shift) != 0) out += static_cast<char>((id >> shift) & 0xFF);
  out += '\x01';
  for (int shift = 48; shift >= 0; shift -= 8) out += static_cast<char>((data.size() >> shift) & 0xFF);
  return out + data;
}
// A 6-byte element: the 2-byte header, then the CRC of `rest` in little-endian byte order.
std::string crcElement(const std::string& rest) {
  checksum::Crc crc(*checksum::findCrcPreset(checksum::kDefaultCrcPreset));
  crc.update(metadata::asBytes(rest));
  std::string out = "\xBF\x84"_b;
  for (int i = 0; i < 4; ++i) out += static_cast<char>(crc.value() >> (8 * i));
  return out;
}
std::string matroska(const std::string& docType, const std::string& segment) {
  // A header element holding the doc type, then an element wrapping `segment`.
  return element(0x1A45DFA3, element(0x4282, docType)) + element(0x18538067, segment);
}

TEST(VideoMetadataMatroska, FontKeptPictureVoidedAndChecksumUpdated) {
  const auto attached = [](const std::string& name, const std::string& type) {
    // Each attached file holds a name, a media type and 10 data bytes. The "10 B" in the expected
    // detail comes from that length.
    return element(0x61A7, element(0x466E, name) + element(0x4660, type) + element(0x465C, "0123456789"));
  };
  const std::string files = attached("sub.ttf", "application/x-truetype-font") + attached("cover.jpg", "image/jpeg");
  const std::string attachments = element(0x1941A469, crcElement(files) + files);
  const std::string info = element(0x1549A966, element(0x7BA9, "Holiday") + element(0x4D80, "libebml"));
  const std::string file = matroska("matroska", info + attachments + element(0x1F43B675, "cluster"));
  const Inspection inspection = inspect(file);
  EXPECT_EQ(inspection.format, "mkv");
  // keepFonts is on by default, so the font stays and only the picture is voided.
  EXPECT_FALSE(labelled(inspection, "Attached font")->removable);
  EXPECT_EQ(labelled(inspection, "Attached picture")->detail, "cover.jpg, image/jpeg, 10 B");
  EXPECT_EQ(labelled(inspection, "Title")->detail, "Holiday");
  const std::string clean = cleaned(file, inspection);
  ASSERT_EQ(clean.size(), file.size());
  EXPECT_EQ(clean.find("Holiday"), std::string::npos);
  EXPECT_EQ(clean.find("cover.jpg"), std::string::npos);
  EXPECT_NE(clean.find("sub.ttf"), std::string::npos);
  // The Attachments element's CRC-32 covers its edited data.
  const std::size_t at = clean.find("\x19\x41\xA4\x69"_b) + 12;
  const std::string rest = clean.substr(at + 6, attachments.size() - 12 - 6);
  EXPECT_EQ(clean.substr(at, 6), crcElement(rest));
  EXPECT_EQ(removable(inspect(clean)), 0u);
}

TEST(VideoMetadataMatroska, TagsTechnicalValuesAndVoidElements) {
  const auto simple = [](const std::string& name, const std::string& value) {
    return element(0x67C8, element(0x45A3, name) + element(0x4487, value));
  };
  const std::string tags =
      element(0x1254C367, element(0x7373, simple("DURATION", "00:00:01") + simple("ENCODER", "Lavf")));
  const std::string file = matroska("webm", tags);
  const Inspection inspection = inspect(file);
  EXPECT_EQ(inspection.format, "webm");
  ASSERT_EQ(inspection.findings.size(), 2u);
  EXPECT_EQ(inspection.findings[0].label, "Encoder");
  EXPECT_EQ(inspection.findings[0].kind, metadata::FindingKind::Other);
  EXPECT_EQ(inspection.findings[1].detail, "1 value, such as the bit rate, the frame count, and the source format");
  ASSERT_EQ(inspection.patches.size(), 1u);
  const std::string& voided = inspection.patches[0].bytes;
  EXPECT_EQ(voided.size(), tags.size());
  // Eight size bytes: the marker, then n − 9 in the rest.
  EXPECT_EQ(voided.substr(0, 9), "\xEC\x01\0\0\0\0\0\0"_b + static_cast<char>(tags.size() - 9));

  const std::string dated = matroska("webm", element(0x1549A966, element(0x4461, std::string(8, '\x01'))));
  const Inspection dates = inspect(dated);
  EXPECT_EQ(dates.findings[0].label, "Recording date");
  // The date element is 2 + 8 + 8 = 18 bytes. The void that replaces it is 1 ID byte plus 8 size
  // bytes holding 9, then 9 zero bytes: 1 + 8 + 9 = 18.
  EXPECT_EQ(cleaned(dated, dates).substr(dated.size() - 18), "\xEC\x01\0\0\0\0\0\0\x09"_b + std::string(9, '\0'));
}

TEST(VideoMetadataMatroska, GpsTagReadsAsTheMovLocationDoes) {
  const auto simple = [](const std::string& name, const std::string& value) {
    return element(0x67C8, element(0x45A3, name) + element(0x4487, value));
  };
  const std::string tags =
      element(0x1254C367, element(0x7373, simple("LOCATION", "+48.8584+002.2945/") + simple("LOCATION_NAME", "Paris")));
  const Inspection inspection = inspect(matroska("matroska", tags));
  ASSERT_EQ(inspection.findings.size(), 2u);
  EXPECT_EQ(inspection.findings[0].kind, metadata::FindingKind::Location);
  EXPECT_EQ(inspection.findings[0].detail, "48.8584, 2.2945");
  EXPECT_EQ(inspection.findings[1].detail, "Paris");
}

TEST(VideoMetadataMatroska, HeaderMessagesAndSeekIndex) {
  // The header is complete but names a doc type the tool does not read.
  EXPECT_EQ(failure(element(0x1A45DFA3, element(0x4282, "avi!")) + element(0x18538067, "")),
            "The Matroska document type \"avi!\" is not supported.");
  EXPECT_EQ(failure(element(0x1A45DFA3, element(0x4282, "webm"))), "The file has no Matroska segment.");
  // The header ID is followed by the 0x01 size marker but not by the 7 size bytes after it.
  EXPECT_EQ(failure("\x1A\x45\xDF\xA3\x01"_b), "The file does not start with a valid Matroska header.");
  // A cluster of unknown size, and a seek index pointing past it at Info.
  const std::string info = element(0x1549A966, element(0x5741, "Writer"));
  // The 0x01 marker followed by seven 0xFF bytes gives an unknown size, so a linear scan cannot
  // tell where the cluster ends.
  const std::string cluster = "\x1F\x43\xB6\x75\x01\xFF\xFF\xFF\xFF\xFF\xFF\xFF"_b + "frames";
  std::string seek;
  // The seek position is measured from the start of the segment data, and it depends on the seek
  // element's own length. The first pass measures that length and the second writes the final
  // position, which stays the same because the field widths are fixed.
  for (int pass = 0; pass < 2; ++pass) {
    const auto position = static_cast<std::uint32_t>(seek.size() + cluster.size());
    seek =
        element(0x114D9B74, element(0x4DBB, element(0x53AB, "\x15\x49\xA9\x66"_b) + element(0x53AC, be32(position))));
  }
  // Info is found through the seek index, even though the scan stops at the cluster and reports
  // that in one warning.
  const Inspection inspection = inspect(matroska("matroska", seek + cluster + info));
  ASSERT_EQ(inspection.warnings.size(), 1u);
  EXPECT_NE(inspection.warnings[0].find("The scan is incomplete after an unknown-size element at byte"),
            std::string::npos);
  EXPECT_EQ(labelled(inspection, "Writing app")->detail, "Writer");
}

TEST(VideoMetadataNames, OutputNames) {
  EXPECT_EQ(videoOutputName("clip.MOV", "mov"), "clip-clean.MOV");
  EXPECT_EQ(videoOutputName("clip.avi", "mp4"), "clip-clean.mp4");
  // Nothing comes before the dot, so the base falls back to "video".
  EXPECT_EQ(videoOutputName(".mkv", "mkv"), "video-clean.mkv");
  EXPECT_EQ(videoFormatName("webm"), "WebM");
  EXPECT_EQ(videoMediaType("3gp"), "video/3gpp");
}

}  // namespace
}  // namespace brambix::video_metadata
