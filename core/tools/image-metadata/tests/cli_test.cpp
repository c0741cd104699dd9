/*
 * Runs the "image-meta strip" command against small images built in the test. It checks that the
 * written file equals the engine's `cleanImage` bytes, with default options and with both drop
 * flags, and also when the output overwrites the input. It also checks that a cut-off file or an
 * unwritable path fails with status 1 and an error message, without leaving a file behind. Each
 * test gets a temporary folder that is removed when it ends.
 */
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include <gtest/gtest.h>

#include "cli/tests/run_command.h"
#include "core/tools/image-metadata/image_metadata.h"
#include "core/tools/image-metadata/tests/image_builders.h"
#include "core/tools/image-metadata/zlib_inflate.h"

namespace brambix::image_metadata {
namespace {

using namespace testing;
namespace fs = std::filesystem;

// Reads every byte in binary mode, so the comparison with the engine's bytes is exact.
std::string readFile(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}

// The stream is temporary and closes at the end of the statement, so the bytes are flushed before
// the command runs.
void writeFile(const fs::path& path, const std::string& bytes) { std::ofstream(path, std::ios::binary) << bytes; }

class ImageMetaStrip : public ::testing::Test {
 protected:
  void SetUp() override {
    // The process id in the name keeps test processes running at the same time from sharing a
    // folder.
    folder_ = fs::temp_directory_path() / ("brambix-image-meta-" + std::to_string(::getpid()));
    fs::create_directories(folder_);
  }
  void TearDown() override { fs::remove_all(folder_); }
  fs::path folder_;
};

// The copy written piece by piece is the engine's clean copy, with or without the
// options, and writing it over the input itself gives the same bytes.
TEST_F(ImageMetaStrip, WritesTheEnginesCleanCopy) {
  // Orientation 6 is not 1, so with orientation kept the clean copy gets a made orientation
  // segment.
  const std::string exif = tiffBlock({shortValue(274, 6), ascii(271, "Pixelphone")}, {});
  const std::string file =
      jpeg(jfif() + jpegSegment(0xE1, "Exif\0\0"_b + exif) +
           jpegSegment(0xE2, "ICC_PROFILE\0\x01\x01"_b + std::string(132, '\0')) + jpegSegment(0xFE, "a comment")) +
      "appended video";
  const fs::path input = folder_ / "photo.jpg", output = folder_ / "clean.jpg";
  writeFile(input, file);
  for (const bool drop : {false, true}) {
    Options options;
    options.inflate = &zlibInflate;
    // One switch covers both options, matching the two drop flags passed to the command.
    options.keepColorProfile = options.keepOrientation = !drop;
    const auto expected = cleanImage(metadata::asBytes(file), options);
    ASSERT_TRUE(expected.ok());
    std::vector<std::string> words{"image-meta", "strip", input.string(), "-o", output.string()};
    if (drop) words.insert(words.end(), {"--drop-color-profile", "--drop-orientation"});
    const auto outcome = cli::testing::run(words);
    EXPECT_EQ(outcome.status, 0) << outcome.err;
    EXPECT_EQ(readFile(output), expected.value().bytes) << "drop " << drop;
  }

  Options defaults;
  defaults.inflate = &zlibInflate;
  // Computed from the in-memory bytes before the command overwrites the input.
  const std::string clean = cleanImage(metadata::asBytes(file), defaults).value().bytes;
  const auto inPlace = cli::testing::run({"image-meta", "strip", input.string(), "-o", input.string()});
  EXPECT_EQ(inPlace.status, 0) << inPlace.err;
  EXPECT_EQ(readFile(input), clean);
}

TEST_F(ImageMetaStrip, FailuresLeaveNoOutput) {
  const fs::path input = folder_ / "photo.png", output = folder_ / "clean.png";
  // After the signature only 3 bytes remain, fewer than a chunk header's 8, so the engine reports
  // the file as cut off.
  writeFile(input, "\x89PNG\r\n\x1A\n"_b + "cut");
  auto outcome = cli::testing::run({"image-meta", "strip", input.string(), "-o", output.string()});
  EXPECT_EQ(outcome.status, 1);
  EXPECT_FALSE(outcome.err.empty());
  EXPECT_FALSE(fs::exists(output));

  writeFile(input, png(""));
  // The missing folder makes the write fail, and the expected message names the exact path.
  const fs::path nowhere = folder_ / "missing" / "clean.png";
  outcome = cli::testing::run({"image-meta", "strip", input.string(), "-o", nowhere.string()});
  EXPECT_EQ(outcome.status, 1);
  EXPECT_EQ(outcome.err, "Cannot write " + nowhere.string() + ".\n");
}

}  // namespace
}  // namespace brambix::image_metadata
