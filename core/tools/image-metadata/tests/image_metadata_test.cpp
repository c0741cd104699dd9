/*
 * Exercises the image metadata engine through its public entry points. inspectImage reports
 * findings, cleanImage writes a copy without them, and parseExif, detectImageFormat,
 * sniffMetadataKinds and cleanFileName are checked directly. Every input is built in memory from
 * the byte builders, so each expected label, detail, size and byte string can be traced back to
 * the bytes that produce it. The inspect and clean helpers record a failure and return an empty
 * result rather than reading a missing value. The cleaning tests check the exact rewritten bytes
 * and also check that a clean copy cleans to itself.
 */
#include <gtest/gtest.h>

#include "core/tools/image-metadata/exif.h"
#include "core/tools/image-metadata/image_metadata.h"
#include "core/tools/image-metadata/tests/image_builders.h"
#include "core/tools/image-metadata/zlib_inflate.h"

namespace brambix::image_metadata {
namespace {

using namespace testing;
using metadata::FindingKind;

Options defaults() {
  Options options;
  // The zTXt, compressed iTXt and generator JSON cases below only decode because an inflater is
  // set here.
  options.inflate = &zlibInflate;
  return options;
}

Inspection inspect(const std::string& file, const Options& options = defaults()) {
  auto result = inspectImage(metadata::asBytes(file), options);
  EXPECT_TRUE(result.ok()) << (result.ok() ? "" : result.error().message);
  // On error an empty Inspection comes back, so the expectations that follow fail as well instead
  // of reading a missing value.
  return result.ok() ? result.value() : Inspection{};
}

CleanResult clean(const std::string& file, const Options& options = defaults()) {
  auto result = cleanImage(metadata::asBytes(file), options);
  EXPECT_TRUE(result.ok()) << (result.ok() ? "" : result.error().message);
  return result.ok() ? result.value() : CleanResult{};
}

// Returns the first finding whose label matches exactly, or nullptr; callers that dereference it
// without checking assume the label is present.
const metadata::Finding* labelled(const Inspection& inspection, std::string_view label) {
  for (const auto& finding : inspection.findings)
    if (finding.label == label) return &finding;
  return nullptr;
}

std::string phoneExif(unsigned orientation = 6) {
  // The main IFD holds three tags, the sub-IFD under tag 34665 holds date and serial, and the GPS
  // sub-IFD sits under 34853. The GPS values trace to the expected text: 48 + 51/60 + 30.24/3600 =
  // 48.858400, and 2 + 17/60 + 40/3600 = 2.294444, negated because the reference is W. The
  // altitude is 355/10 with reference byte 1, so it reads -35.5 m.
  return tiffBlock({shortValue(274, orientation), ascii(271, "Pixelphone"), ascii(272, "PX 9")},
                   {{34665, {ascii(36867, "2024:05:01 10:00:00"), ascii(42033, "SN123")}},
                    {34853,
                     {ascii(1, "N"),
                      rationals(2, {{48, 1}, {51, 1}, {3024, 100}}),
                      ascii(3, "W"),
                      rationals(4, {{2, 1}, {17, 1}, {4000, 100}}),
                      {5, 1, 1, "\x01"_b},
                      rationals(6, {{355, 10}})}}});
}

std::string iccProfile(const std::string& description) {
  // The 128-byte zeroed header is followed by a tag table with one entry pointing at a desc tag.
  // The offset 144 is 128 + 4 for the count + 12 for the entry. The size is 12 bytes of desc type,
  // reserved word and length, plus the text and its NUL.
  std::string profile(128, '\0');
  profile += be32(1) + "desc" + be32(144) + be32(static_cast<std::uint32_t>(12 + description.size() + 1));
  profile += "desc"_b + be32(0) + be32(static_cast<std::uint32_t>(description.size() + 1)) + description + '\0';
  return profile;
}

TEST(ImageMetadataExif, PhonePhotoTags) {
  metadata::FindingCollector collector;
  const std::string block = phoneExif();
  // The last argument keeps orientation, which is why the first finding is expected to be not
  // removable.
  parseExif(metadata::asBytes(block), collector, "EXIF", true);
  ASSERT_EQ(collector.orientation, 6);
  std::vector<std::pair<std::string, std::string>> seen;
  for (const auto& f : collector.findings()) seen.emplace_back(f.label, f.detail);
  // The expected order follows the block: main IFD tags, then the sub-IFD, then GPS, with the
  // orientation value 6 described as rotated or mirrored.
  const std::vector<std::pair<std::string, std::string>> expected{
      {"Orientation", "6 (rotated or mirrored)"},
      {"Camera make", "Pixelphone"},
      {"Camera model", "PX 9"},
      {"Date taken", "2024:05:01 10:00:00"},
      {"Camera serial number", "SN123"},
      {"GPS position", "48.858400, -2.294444"},
      {"GPS altitude", "-35.5 m"},
  };
  EXPECT_EQ(seen, expected);
  EXPECT_FALSE(collector.findings()[0].removable);  // kept with keepOrientation
}

TEST(ImageMetadataExif, UnreadableShortOrHostileBlocks) {
  struct Case {
    std::string block;
    std::string label;
    std::string detail;
  };
  // Only the last finding of each case is checked: a 4-byte header with no room for an IFD offset,
  // and an unknown byte-order mark. The fourth case is one 4-byte ASCII entry plus unknown tag
  // 999, and its 34 B is 8 header + 2 count + 2 × 12 entry bytes.
  const std::vector<Case> cases{
      {"MM\0*"_b, "EXIF data", "Unreadable EXIF block, 4 B"},
      {"XX\0*\0\0\0\x08\0\0"_b, "EXIF data", "Unreadable EXIF block, 10 B"},
      // An IFD that claims 65535 entries and a value of 2^32 × 8 bytes: the list stops, the value reads empty.
      {"MM\0*\0\0\0\x08\xFF\xFF"_b + be16(270) + be16(12) + be32(0xFFFFFFFF) + be32(8), "EXIF data", "1 tags, 22 B"},
      {"MM\0*\0\0\0\x08\0\x02"_b + be16(270) + be16(2) + be32(4) + "abc\0"_b + be16(999) + be16(3) + be32(1) + be32(0),
       "Other EXIF tags", "EXIF block, 34 B"},
  };
  for (const auto& c : cases) {
    metadata::FindingCollector collector;
    parseExif(metadata::asBytes(c.block), collector, "EXIF", true);
    ASSERT_FALSE(collector.findings().empty());
    EXPECT_EQ(collector.findings().back().label, c.label);
    EXPECT_EQ(collector.findings().back().detail, c.detail);
  }
}

TEST(ImageMetadataExif, UserCommentInUtf16) {
  // The 8-byte character-set header is followed by each character as a zero byte and then its
  // ASCII byte; type 7 marks the value as undefined bytes.
  std::string comment = "UNICODE\0"_b;
  for (char c : std::string("hi there")) comment += "\0"_b + c;
  metadata::FindingCollector collector;
  const std::string block = tiffBlock({}, {{34665, {{37510, 7, static_cast<std::uint32_t>(comment.size()), comment}}}});
  parseExif(metadata::asBytes(block), collector, "EXIF", true);
  EXPECT_EQ(collector.findings()[0].detail, "hi there");
}

TEST(ImageMetadataExif, OrientationBlockBytes) {
  const auto block = orientationBlock(6);
  // 26 bytes: the header with the IFD at offset 8, a count of 1, tag 0x0112 of type 3, count 1
  // with value 6, then a zero next-IFD offset.
  EXPECT_EQ(std::string(block.begin(), block.end()),
            "MM\0*\0\0\0\x08\0\x01\x01\x12\0\x03\0\0\0\x01\0\x06\0\0\0\0\0\0"_b);
  metadata::FindingCollector collector;
  // With keepOrientation false, even the orientation finding is marked removable.
  parseExif({block.data(), block.size()}, collector, "EXIF", false);
  EXPECT_EQ(collector.orientation, 6);
  EXPECT_TRUE(collector.findings()[0].removable);
}

TEST(ImageMetadataJpeg, PhonePhotoKeepsJfifImageAndProfileAndGainsOrientation) {
  // The ICC segment carries chunk 1 of 1 after its identifier.
  const std::string icc = "ICC_PROFILE\0\x01\x01"_b + iccProfile("Display P3");
  const std::string file = jpeg(jfif() + jpegSegment(0xE1, "Exif\0\0"_b + phoneExif()) + jpegSegment(0xE2, icc) +
                                jpegSegment(0xFE, "shot on a phone\0"_b));
  const CleanResult result = clean(file);
  EXPECT_EQ(result.before.orientation, 6);
  EXPECT_TRUE(result.before.hasLocation);
  EXPECT_EQ(labelled(result.before, "ICC color profile")->detail,
            "Display P3, " + metadata::engineSizeText(iccProfile("Display P3").size()));
  EXPECT_EQ(labelled(result.before, "Comment")->detail, "shot on a phone");
  // 0x22 = 34 is the segment length: 2 length bytes + 6 for the identifier + the 26-byte
  // orientation block.
  const std::string orientationSegment =
      "\xFF\xE1\0\x22"
      "Exif\0\0"_b +
      [] {
        const auto b = orientationBlock(6);
        return std::string(b.begin(), b.end());
      }();
  // The new orientation segment takes the EXIF segment's place after JFIF, the ICC segment is
  // copied unchanged, and the comment segment is gone.
  EXPECT_EQ(result.bytes, "\xFF\xD8"_b + jfif() + orientationSegment + jpegSegment(0xE2, icc) + jpegScan());
  std::vector<std::string> after;
  for (const auto& f : result.after.findings) after.push_back(f.label);
  EXPECT_EQ(after, (std::vector<std::string>{"JFIF header", "Orientation", "ICC color profile"}));
  // Every finding except the three still present after cleaning counts as removed.
  EXPECT_EQ(result.removedCount, result.before.findings.size() - 3);

  Options drop = defaults();
  drop.keepColorProfile = drop.keepOrientation = false;
  // The JFIF header stays even when neither the profile nor the orientation is kept.
  EXPECT_EQ(clean(file, drop).bytes, "\xFF\xD8"_b + jfif() + jpegScan());
}

TEST(ImageMetadataJpeg, OrientationGoesFirstWithoutJfif) {
  // Orientation 3 is not 1, so it still gets a segment of its own.
  const std::string file = jpeg(jpegSegment(0xE1, "Exif\0\0"_b + phoneExif(3)));
  const std::string cleaned = clean(file).bytes;
  // Without JFIF, that segment sits right after the 2-byte start marker.
  EXPECT_EQ(cleaned.substr(2, 4), "\xFF\xE1\0\x22"_b);
  EXPECT_EQ(cleaned.substr(cleaned.size() - jpegScan().size()), jpegScan());
}

TEST(ImageMetadataJpeg, DataAfterTheEndOfImageIsReportedAndDropped) {
  // The trailer is a whole second JPEG plus text, all after the first image's end marker.
  const std::string trailer = jpeg(jpegSegment(0xE1, "Exif\0\0"_b + phoneExif())) + "ftypmp42 video";
  const std::string file = jpeg(jfif()) + trailer;
  const CleanResult result = clean(file);
  const auto* after = labelled(result.before, "Data after the image");
  ASSERT_NE(after, nullptr);
  EXPECT_EQ(after->kind, FindingKind::Other);
  // The detail's first word is the trailer's byte count.
  EXPECT_EQ(after->detail.substr(0, after->detail.find(' ', 0)), std::to_string(trailer.size()));
  EXPECT_EQ(result.bytes, jpeg(jfif()));
  EXPECT_EQ(result.savedBytes, static_cast<std::int64_t>(trailer.size()));

  // Without an end marker the tail is kept as it is.
  const std::string cut = file.substr(0, file.size() - trailer.size() - 2);
  // Cutting the trailer and the 2 bytes before it removes the end marker too, so the output must
  // equal the input byte for byte.
  EXPECT_EQ(clean(cut).bytes, cut);
}

TEST(ImageMetadataJpeg, OtherSegmentsAndJoinedBlocks) {
  const std::string xmpId = "http://ns.adobe.com/xap/1.0/\0"_b;
  const std::string extId = "http://ns.adobe.com/xmp/extension/\0"_b + std::string(40, 'G');
  // IPTC record 2 entries: dataset 0x78 (120) is read as the caption and dataset 0x19 (25) twice
  // as keywords, joined with "; ".
  const std::string iptc =
      "\x1C\x02\x78"_b + be16(5) + "Hello" + "\x1C\x02\x19"_b + be16(1) + "a" + "\x1C\x02\x19"_b + be16(1) + "b";
  // One resource block: signature, ID 1028, an empty name padded to two bytes, the length, the
  // data, and a pad byte when the length is odd.
  const std::string photoshop = "Photoshop 3.0\0"_b + "8BIM"_b + be16(1028) + "\0\0"_b +
                                be32(static_cast<std::uint32_t>(iptc.size())) + iptc + (iptc.size() % 2 ? "\0"_b : "");
  // The two extension segments are joined before parsing, so the attribute split across them is
  // read as model "Cam".
  const std::string file = jpeg(jpegSegment(0xE1, xmpId + "<x dc:title=\"T\"/>") +
                                jpegSegment(0xE1, extId + "<y tiff:Mo") + jpegSegment(0xE1, extId + "del=\"Cam\"/>") +
                                jpegSegment(0xED, photoshop) + jpegSegment(0xEB, "JP\0\x01jumbc2pa claim"_b) +
                                jpegSegment(0xE5, "Vendor\0data"_b) + jpegSegment(0xEE, "Adobe\0\x64"_b));
  const Inspection inspection = inspect(file);
  std::vector<std::string> labels;
  for (const auto& f : inspection.findings) labels.push_back(f.label + " | " + f.detail + " | " + f.source);
  const std::vector<std::string> expected{
      "Title | T | XMP",
      "XMP packet | XML metadata, 17 B | XMP",
      "Caption | Hello | IPTC",
      "Keywords | a; b | IPTC",
      "Photoshop data | 1 resource blocks, includes IPTC, " + metadata::engineSizeText(photoshop.size() - 14) +
          " | IPTC",
      "APP5 block | Vendor, 11 B | APP5",
      "Camera model | Cam | Extended XMP",
      "XMP packet | XML metadata, 21 B | Extended XMP",
      "Content Credentials (C2PA) | C2PA manifest present, 18 B | APP11",
  };
  EXPECT_EQ(labels, expected);
}

TEST(ImageMetadataStructure, MessagesOfDamagedFiles) {
  struct Case {
    std::string file;
    std::string message;
  };
  // Length 0x10 claims more bytes than follow, and length 1 cannot even cover its own two length
  // bytes. A PNG with a chunk but no IHDR, or with only the signature, is damaged, while an IHDR
  // claiming 100 bytes is cut off. An empty WebP has no chunks, and a VP8 chunk claiming 50 bytes
  // holds only 3.
  const std::vector<Case> cases{
      {"\xFF\xD8\xFF\xE1\x00\x10"
       "Exif"_b,
       "The JPEG file is cut off."},
      {"\xFF\xD8\xFF\xE1\x00\x01"_b, "The JPEG file is cut off."},
      {"\xFF\xD8\xFF\xE0\x00\x02\x00"_b, "The JPEG structure is damaged."},
      {"\x89PNG\r\n\x1A\n"_b + pngChunk("tEXt", "a\0b"_b), "The PNG structure is damaged."},
      {"\x89PNG\r\n\x1A\n"_b, "The PNG structure is damaged."},
      {"\x89PNG\r\n\x1A\n"_b + be32(100) + "IHDR", "The PNG file is cut off."},
      {webp(""), "The WebP structure is damaged."},
      {webp("VP8 "_b + le32(50) + "abc"), "The WebP file is cut off."},
      {"GIF89a", "Only JPEG, PNG and WebP images are supported."},
  };
  for (const auto& c : cases) {
    auto result = inspectImage(metadata::asBytes(c.file), defaults());
    ASSERT_FALSE(result.ok()) << c.message;
    EXPECT_EQ(result.error().message, c.message);
  }
}

std::string zlibOf(const std::string& text) {
  // A stored (uncompressed) deflate block inside a zlib wrapper, with its Adler-32.
  std::uint32_t a = 1, b = 0;
  for (unsigned char c : text) {
    a = (a + c) % 65521;
    b = (b + a) % 65521;
  }
  const auto n = static_cast<unsigned>(text.size());
  return "\x78\x01\x01"_b + static_cast<char>(n & 0xFF) + static_cast<char>(n >> 8) + static_cast<char>(~n & 0xFF) +
         static_cast<char>((~n >> 8) & 0xFF) + text + be32(b << 16 | a);
}

TEST(ImageMetadataPng, TextChunks) {
  struct Case {
    std::string chunk;
    std::string label;
    FindingKind kind;
    std::string detail;
    std::string source;
  };
  // Only the AI-generator keys quote their keyword in the source. A newline in tEXt is expected to
  // become a space in the detail. A zTXt body that is not zlib gives "(could not decompress)". The
  // iTXt fields are keyword, compression flag, method, language, translated keyword and text. A
  // decompressed text byte 0xE9 that is not valid UTF-8 is expected as Latin-1 "é".
  const std::vector<Case> cases{
      {pngChunk("tEXt", "parameters\0a cat\nSteps: 20"_b), "Stable Diffusion parameters", FindingKind::Ai,
       "a cat Steps: 20", "PNG tEXt \"parameters\""},
      {pngChunk("zTXt", "prompt\0\0"_b + zlibOf("{\"a\":1}")), "ComfyUI prompt", FindingKind::Ai, "{\"a\":1}",
       "PNG zTXt \"prompt\""},
      {pngChunk("zTXt", "Title\0\0broken"_b), "Title", FindingKind::Text, "(could not decompress)", "PNG zTXt"},
      {pngChunk("iTXt", "Author\0\0\0en\0Autor\0J\xC3\xBCrg"_b), "Author", FindingKind::Provenance, "J\u00FCrg",
       "PNG iTXt"},
      {pngChunk("iTXt", "Comment\0\x01\0\0\0"_b + zlibOf("caf\xE9")), "Comment", FindingKind::Text, "caf\u00E9",
       "PNG iTXt"},
      {pngChunk("tEXt", "Software\0GIMP"_b), "Software", FindingKind::Other, "GIMP", "PNG tEXt"},
  };
  for (const auto& c : cases) {
    const Inspection inspection = inspect(png(c.chunk));
    ASSERT_EQ(inspection.findings.size(), 1u) << c.label;
    const auto& f = inspection.findings[0];
    EXPECT_EQ(f.label, c.label);
    EXPECT_EQ(f.kind, c.kind) << c.label;
    EXPECT_EQ(f.detail, c.detail);
    EXPECT_EQ(f.source, c.source);
  }
  // Generator JSON is shown pretty-printed.
  EXPECT_EQ(inspect(png(cases[1].chunk)).findings[0].raw, "{\n  \"a\": 1\n}");
}

TEST(ImageMetadataPng, NovelAiCommentXmpColourAndCleanCopy) {
  // The tIME payload is a 16-bit big-endian year followed by month, day, hour, minute and second
  // bytes.
  const std::string file =
      png(pngChunk("tEXt", "Comment\0{\"steps\":28}"_b) + pngChunk("tEXt", "Software\0NovelAI"_b) +
          pngChunk("gAMA", be32(45455)) + pngChunk("tIME", be16(2024) + "\x05\x01\x0A\x00\x09"_b) +
          pngChunk("iTXt", "XML:com.adobe.xmp\0\0\0\0\0<a dc:title=\"Q\"/>"_b) + pngChunk("prVt", "x"));
  const CleanResult result = clean(file);
  std::vector<std::string> labels;
  for (const auto& f : result.before.findings) labels.push_back(f.label + " | " + f.detail);
  // Color and time chunks and the private chunk are expected before the text findings, whatever
  // their order in the file.
  const std::vector<std::string> expected{
      "Color information (gAMA) | 4 B",   "Last modified | 2024-05-01 10:00:09 UTC", "Private chunk prVt | 1 B",
      "NovelAI comment | {\"steps\":28}", "Software (mentions NovelAI) | NovelAI",   "Title | Q",
      "XMP packet | XML metadata, 17 B",
  };
  EXPECT_EQ(labels, expected);
  // Only gAMA survives the clean, so cleaning again has nothing left to remove.
  EXPECT_EQ(result.bytes, png(pngChunk("gAMA", be32(45455))));
  EXPECT_EQ(clean(result.bytes).removedCount, 0u);
}

TEST(ImageMetadataPng, OrientationChunkBeforeImageData) {
  const std::string file = png(pngChunk("eXIf", phoneExif()));
  const auto block = orientationBlock(6);
  // The eXIf chunk is replaced by the orientation-only block in the same place.
  EXPECT_EQ(clean(file).bytes, png(pngChunk("eXIf", std::string(block.begin(), block.end()))));
}

TEST(ImageMetadataWebp, FlagsFollowWhatIsKept) {
  // 0x2C = 0x20 | 0x08 | 0x04, the ICC, EXIF and XMP bits.
  const std::string vp8x = riffChunk("VP8X", "\x2C\0\0\0\0\0\0\0\0\0"_b);  // ICC, EXIF and XMP flags
  const std::string image = riffChunk("VP8 ", "abc");
  const std::string exif = riffChunk("EXIF", "Exif\0\0"_b + phoneExif());
  const std::string file =
      webp(vp8x + riffChunk("ICCP", iccProfile("sRGB")) + image + exif + riffChunk("XMP ", "<x/>"));

  const CleanResult kept = clean(file);
  const auto block = orientationBlock(6);
  const std::string orientationChunk = riffChunk("EXIF", std::string(block.begin(), block.end()));
  // 0x28 keeps the ICC bit and the EXIF bit for the new orientation chunk, and the XMP bit is
  // cleared because XMP is dropped. The orientation chunk is appended after the image chunk.
  EXPECT_EQ(kept.bytes, webp(riffChunk("VP8X", "\x28\0\0\0\0\0\0\0\0\0"_b) + riffChunk("ICCP", iccProfile("sRGB")) +
                             image + orientationChunk));

  Options drop = defaults();
  drop.keepColorProfile = drop.keepOrientation = false;
  // Nothing optional is kept, so every flag bit is cleared.
  EXPECT_EQ(clean(file, drop).bytes, webp(riffChunk("VP8X", std::string(10, '\0')) + image));

  // A simple WebP cannot keep its orientation.
  EXPECT_EQ(clean(webp(image + exif)).bytes, webp(image));
  // An unknown chunk is reported by its four-character name.
  EXPECT_EQ(inspect(webp(image + riffChunk("ABCD", "xy"))).findings[0].label, "Chunk ABCD");
}

TEST(ImageMetadataClean, CleanCopyKeepsItsFormatAndCleansToItself) {
  // The three files carry different orientations (6, 8, 5), so each copy gets an orientation block
  // of its own to re-read.
  const std::vector<std::string> files{
      jpeg(jfif() + jpegSegment(0xE1, "Exif\0\0"_b + phoneExif()) + jpegSegment(0xFE, "x")),
      png(pngChunk("tEXt", "parameters\0x"_b) + pngChunk("eXIf", phoneExif(8))),
      webp(riffChunk("VP8X", std::string(10, '\0')) + riffChunk("VP8L", "abcd") + riffChunk("EXIF", phoneExif(5))),
  };
  for (const auto& file : files) {
    const CleanResult once = clean(file);
    // The copy must be detected as the same format the original was.
    EXPECT_EQ(detectImageFormat(metadata::asBytes(once.bytes)), once.before.format);
    const CleanResult twice = clean(once.bytes);
    EXPECT_EQ(twice.bytes, once.bytes);
    EXPECT_EQ(twice.removedCount, 0u);
    EXPECT_EQ(twice.savedBytes, 0);
  }
}

TEST(ImageMetadataNames, FormatsNamesAndSniffing) {
  // The extension is lower-cased, and an empty stem becomes "image". A missing extension takes the
  // format's default. A JPEG-family extension such as ".jfif" is kept, and any other format's own
  // extension replaces the old one.
  EXPECT_EQ(cleanFileName("Photo.JPG", "jpeg"), "Photo-clean.jpg");
  EXPECT_EQ(cleanFileName("scan.png", "png"), "scan-clean.png");
  EXPECT_EQ(cleanFileName("x", "jpeg"), "x-clean.jpg");
  EXPECT_EQ(cleanFileName(".jfif", "jpeg"), "image-clean.jfif");
  EXPECT_EQ(cleanFileName("a.b.jpeg", "webp"), "a.b-clean.webp");
  EXPECT_EQ(cleanFileName("pic.png", "avif"), "pic-clean.avif");

  // ISO base media files are told apart by their ftyp brand; the RIFF header below is too short to
  // be WebP.
  EXPECT_EQ(detectImageFormat(metadata::asBytes("\0\0\0\x1C"
                                                "ftypavis"_b)),
            "avif");
  EXPECT_EQ(detectImageFormat(metadata::asBytes("\0\0\0\x1C"
                                                "ftypmif1"_b)),
            "heic");
  EXPECT_EQ(detectImageFormat(metadata::asBytes("RIFF\0\0\0\0WEB"_b)), "unknown");

  const std::string avif =
      "\0\0\0\x1C"
      "ftypavif....infe\0\0\0\0\0\x01"
      "Exif....<x:xmpmeta ... c2pa"_b;
  // The markers are found in the byte stream after an ftyp header. The same bytes without one give
  // no kinds.
  EXPECT_EQ(sniffMetadataKinds(metadata::asBytes(avif)), (std::vector<std::string>{"EXIF", "XMP", "C2PA"}));
  EXPECT_TRUE(sniffMetadataKinds(metadata::asBytes("infe" + std::string(20, '.') + "Exif")).empty());
}

}  // namespace
}  // namespace brambix::image_metadata
