/*
 * Runs the compression command end to end through run, which returns the status, standard output
 * and standard error. The tests cover decompressing pasted text and its three error messages,
 * round trips of compress output in each format, binary files with --view, and the output limit.
 */
#include <filesystem>
#include <fstream>
#include <string>

#include <gtest/gtest.h>

#include "cli/tests/run_command.h"
#include "core/tools/compression/texts.h"

namespace brambix::cli {
namespace {

using testing::Outcome;
using testing::run;

constexpr const char* kHelloGzip = "H4sIAAAAAAAAA8tIzcnJBwCGphA2BQAAAA==";

TEST(CompressionCommand, DecompressesTextInputAndReportsOnStandardError) {
  const Outcome r = run({"compression", "decompress"}, kHelloGzip);
  EXPECT_EQ(r.status, 0);
  EXPECT_EQ(r.out, "hello");
  // The status compares the 25 decoded input bytes with the 5 output bytes: 25 / 5 gives 500%.
  EXPECT_EQ(r.err,
            "Detected GZIP from Base64 input.\nSave as: decompressed.txt\n"
            "25 B compressed · 5 B original · 500% of original\n");

  const Outcome wrong = run({"compression", "decompress", "--format", "zlib"}, kHelloGzip);
  EXPECT_EQ(wrong.status, 1);
  EXPECT_EQ(wrong.err, "The data is not valid zlib. It is corrupt, cut short, or in a different format.\n");

  // Accepted as input but with no GZIP or zlib header, so detection falls to raw, and the raw
  // failure gives the no-format message.
  const Outcome none = run({"compression", "decompress"}, "AAAA");
  EXPECT_EQ(none.status, 1);
  EXPECT_EQ(none.err, "The data is not GZIP, zlib, or raw deflate. Check that you copied all of it.\n");

  const Outcome bad = run({"compression", "decompress"}, "%%%");
  EXPECT_EQ(bad.status, 1);
  EXPECT_EQ(bad.err, "Enter compressed data as Base64 or hex.\n");
}

TEST(CompressionCommand, CompressesAndReadsItsOwnOutputBack) {
  for (const char* format : {"gzip", "zlib", "raw"}) {
    // Raw output still reads back with auto-detection, since raw is detection's fallback.
    const Outcome packed = run({"compression", "compress", "--format", format, "--hex"}, "some text, some text");
    ASSERT_EQ(packed.status, 0) << format;
    EXPECT_TRUE(packed.err.ends_with("% of original\n")) << packed.err;
    const Outcome back = run({"compression", "decompress"}, packed.out);
    EXPECT_EQ(back.out, "some text, some text") << format;
    EXPECT_TRUE(back.err.find("from hex input.") != std::string::npos) << back.err;
  }
}

TEST(CompressionCommand, BinaryFileNamesTheSaveAndViewShowsHex) {
  // gzip -n of the bytes 00..ff, with no stored name: saved under the file's name less ".gz".
  std::string bytes;
  // 5000 bytes cycling through 0…250; 5000 / 1024 is the 4.88 KB the notice names.
  for (int i = 0; i < 5000; ++i) bytes.push_back(static_cast<char>(i % 251));
  const Outcome packed = run({"compression", "compress", "--format", "gzip"}, bytes);
  ASSERT_EQ(packed.status, 0);
  // The base64 tool turns compress's text output back into the binary file that --binary reads.
  const Outcome raw = run({"base64", "decode"}, packed.out);
  const auto path = std::filesystem::temp_directory_path() / "compression-cli-test.bin.gz";
  std::ofstream(path, std::ios::binary) << raw.out;

  const Outcome all = run({"compression", "decompress", "--binary", path.string()}, "");
  EXPECT_EQ(all.out, bytes);
  const Outcome view = run({"compression", "decompress", "--binary", "--view", path.string()}, "");
  // Three characters per shown byte for the first 4096 bytes, counting the newline decompress
  // adds.
  EXPECT_EQ(view.out.size(), 4096u * 3);
  EXPECT_TRUE(view.out.starts_with("00 01 02"));
  // The notice and save name are compared exactly; the status line is taken from the output itself
  // and so is not checked.
  EXPECT_EQ(view.err,
            "Detected GZIP in compression-cli-test.bin.gz. The output is not text. The first 4 KB show as hex. Save "
            "the file to get all 4.88 KB.\nSave as: compression-cli-test.bin\n" +
                view.err.substr(view.err.find('\n', view.err.find("Save as")) + 1));
  std::filesystem::remove(path);
}

TEST(CompressionCommand, StopsAtTheLimit) {
  const std::string big(compression::kOutputLimit + 1, 'x');
  const Outcome packed = run({"compression", "compress"}, big);
  const Outcome r = run({"compression", "decompress"}, packed.out);
  EXPECT_EQ(r.status, 1);
  EXPECT_EQ(r.out, "");
  EXPECT_EQ(r.err, std::string(compression::kLimitMessage) + "\n");
}

}  // namespace
}  // namespace brambix::cli
