/*
 * Checks the compression tool's user-facing texts against exact strings: the ratio, the notice
 * above a result, the save name, both status lines and the hex preview. Each expectation pins the
 * wording, so any change to the texts must change these strings as well.
 */
#include "core/tools/compression/texts.h"

#include <string>
#include <vector>

#include <gtest/gtest.h>

namespace brambix::compression {
namespace {

TEST(CompressionTexts, RatioRoundsAsToFixedAndDropsPointZero) {
  struct Case {
    std::size_t compressed, original;
    std::string text;
  };
  for (const Case& c : {
           // Below ten percent one decimal is kept and a trailing .0 dropped, so 15/1000 gives
           // 1.5. From ten up the value is whole, so 105/1000 is 10.5 and shows as 11. An empty
           // original gives an empty text even when there are compressed bytes.
           Case{25, 5, "500% of original"},
           Case{1, 100, "1% of original"},
           Case{15, 1000, "1.5% of original"},
           Case{9995, 100000, "10% of original"},  // 9.995 rounds up past ten
           Case{9949, 100000, "9.9% of original"},
           Case{105, 1000, "11% of original"},  // ten and above: whole, the half rounded away from zero
           Case{125, 1000, "13% of original"},
           Case{0, 0, ""},
           Case{18, 0, ""},
       }) {
    EXPECT_EQ(ratioText(c.compressed, c.original), c.text) << c.compressed << "/" << c.original;
  }
}

TEST(CompressionTexts, NoticeNamesVerbFormatSourceAndExtras) {
  struct Case {
    NoticeFacts facts;
    std::string text;
  };
  for (const Case& c : {
           // Fields run format, chosen, source, fileName, originalName, text, outputSize. The hex
           // note appears only for non-text output over 4096 bytes, so 4096 adds nothing and 4097
           // adds it.
           Case{{Format::gzip, false, Source::base64, "", std::nullopt, true, 5}, "Detected GZIP from Base64 input."},
           Case{{Format::gzip, false, Source::base64Twice, "", std::nullopt, true, 5},
                "Detected GZIP from Base64 twice, as in Kubernetes Secret data."},
           Case{{Format::zlib, true, Source::hex, "", std::nullopt, true, 5}, "Read as zlib from hex input."},
           Case{{Format::raw, false, Source::base64, "", std::nullopt, true, 5},
                "No header found. Read as raw deflate from Base64 input."},
           Case{{Format::gzip, false, Source::file, "a.csv.gz", "a.csv", true, 5},
                "Detected GZIP in a.csv.gz. Original name: a.csv."},
           Case{{Format::gzip, true, Source::hex, "", std::nullopt, false, 4096}, "Read as GZIP from hex input."},
           Case{{Format::zlib, false, Source::hex, "", std::nullopt, false, 4097},
                "Detected zlib from hex input. The output is not text. The first 4 KB show as hex. Save the file "
                "to get all 4.00 KB."},
       }) {
    EXPECT_EQ(notice(c.facts), c.text);
  }
}

TEST(CompressionTexts, SaveNames) {
  EXPECT_EQ(decompressedSaveName("report.csv", "data.json.gz", true), "report.csv");
  EXPECT_EQ(decompressedSaveName(std::nullopt, "data.json.gz", true), "data.json");
  // Suffixes match in any case. A name that is only a suffix, such as .gz, keeps nothing and falls
  // back to the default for text.
  for (const char* name : {"x.GZ", "x.gzip", "x.tgz", "x.Z", "x.zz", "x.zlib", "x.DEFLATE"}) {
    EXPECT_EQ(decompressedSaveName(std::nullopt, name, false), "x") << name;
  }
  EXPECT_EQ(decompressedSaveName(std::nullopt, "archive.bin", false), "decompressed.bin");
  EXPECT_EQ(decompressedSaveName(std::nullopt, ".gz", true), "decompressed.txt");
  EXPECT_EQ(decompressedSaveName(std::nullopt, "", true), "decompressed.txt");
}

TEST(CompressionTexts, StatusLines) {
  EXPECT_EQ(decompressStatus(25, 5), "25 B compressed · 5 B original · 500% of original");
  // 100 / 2048 is about 4.88 percent, which keeps one decimal and shows as 4.9.
  EXPECT_EQ(compressStatus(2048, 100), "2.00 KB original · 100 B compressed · 4.9% of original");
}

TEST(CompressionTexts, HexDumpHasSixteenBytesALineAndStopsAt4096) {
  std::vector<std::uint8_t> bytes(5000);
  for (std::size_t i = 0; i < bytes.size(); ++i) bytes[i] = static_cast<std::uint8_t>(i);
  const std::string dump = hexDump(bytes);
  EXPECT_EQ(dump.substr(0, 48), "00 01 02 03 04 05 06 07 08 09 0a 0b 0c 0d 0e 0f\n");
  // Only 4096 of the 5000 bytes appear. 256 lines of 16 give 255 newlines, every byte but the
  // first takes two digits plus one separator, and byte 4095 is 0xff.
  EXPECT_EQ(std::count(dump.begin(), dump.end(), '\n'), 255);
  EXPECT_EQ(dump.size(), 4096u * 3 - 1);
  EXPECT_TRUE(dump.ends_with("ff"));
  EXPECT_EQ(hexDump(std::vector<std::uint8_t>{0xAB}), "ab");
  EXPECT_EQ(hexDump({}), "");
}

}  // namespace
}  // namespace brambix::compression
