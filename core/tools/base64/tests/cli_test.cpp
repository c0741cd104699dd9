/*
 * Drives the base64 command through run, which takes the words and standard input and returns the
 * status, output and error text. The tables check that each verb prints exactly the expected text,
 * and that each failure prints one message with the right exit status. A large random file then
 * checks the streaming path against whole-buffer encoding. It also covers decoding the text
 * wrapped in lines, the data URL form, Base32 without padding, and output that stops part way.
 */
#include <fstream>
#include <random>
#include <string>

#include <gtest/gtest.h>

#include "cli/registry.h"
#include "cli/tests/run_command.h"
#include "core/lib/codec/base64.h"

namespace brambix::cli {
namespace {

using testing::Outcome;
using testing::run;

TEST(Base64Command, EncodesAndDecodesStandardInput) {
  struct Case {
    std::vector<std::string> words;
    std::string input;
    std::string out;
  };
  for (const Case& c : {
           // Encoding ends with a newline even for empty input. Decoding writes the raw bytes with
           // no newline, skipping whitespace and accepting the URL-safe alphabet and a data URL
           // header.
           Case{{"base64", "encode"}, "Hello", "SGVsbG8=\n"},
           Case{{"base64", "encode", "--url-safe"}, "?\?>?", "Pz8-Pw\n"},
           Case{{"base64", "encode", "-"}, "", "\n"},
           Case{{"base64", "decode"}, "SGVs bG8\n", "Hello"},
           Case{{"base64", "decode"}, "-_-_", "\xfb\xff\xbf"},
           Case{{"base64", "decode"}, " data:text/plain;charset=utf-8;base64,SGk=\n", "Hi"},
           Case{{"base64", "base32"}, "f", "MY======\n"},
           Case{{"base64", "base32", "--no-padding"}, "f", "MY\n"},
           Case{{"base64", "base32", "--hex"}, "f", "CO======\n"},
           Case{{"base64", "base32", "--decode"}, "my\n", "f"},
           Case{{"base64", "base32", "--decode", "--hex"}, "CPNMUOJ1E8======", "foobar"},
           Case{{"base64", "data-url"}, "\x89PNG\r\n", "data:image/png;base64,iVBORw0K\n"},
           Case{{"base64", "data-url"}, "plain", "data:application/octet-stream;base64,cGxhaW4=\n"},
           Case{{"base64", "data-url", "--type", "text/plain"}, "Hi", "data:text/plain;base64,SGk=\n"},
           Case{{"base64", "data-url", "--type=text/csv"}, "", "data:text/csv;base64,\n"},
       }) {
    const Outcome r = run(c.words, c.input);
    EXPECT_EQ(r.status, kExitOk) << c.words[1] << r.err;
    EXPECT_EQ(r.out, c.out) << c.words[1] << " " << c.input;
    EXPECT_EQ(r.err, "");
  }
}

TEST(Base64Command, FailsWithTheMessageOnStandardError) {
  struct Case {
    std::vector<std::string> words;
    std::string input;
    int status;
    std::string err;
  };
  for (const Case& c : {
           // Whitespace alone, or a data URL with no payload, counts as empty input. A data URL
           // without ";base64" is read as plain text and fails the format check.
           Case{{"base64", "decode"}, " \n", kExitFailure, "Please enter Base64 to decode.\n"},
           Case{{"base64", "decode"}, "data:image/png;base64,", kExitFailure, "Please enter Base64 to decode.\n"},
           Case{{"base64", "decode"}, "QUJDR", kExitFailure, "Invalid Base64 format\n"},
           Case{{"base64", "decode"}, "data:text/plain,SGk=", kExitFailure, "Invalid Base64 format\n"},
           Case{
               {"base64", "base32", "--decode"}, "M1", kExitFailure, "Invalid Base32 character \"1\" at position 2.\n"},
           Case{{"base64", "base32", "--decode"},
                "M",
                kExitFailure,
                "Invalid Base32 length. Check for missing or extra characters.\n"},
           Case{{"base64", "encode", "--wrap"},
                "",
                kExitUsage,
                "brambix base64: unknown option '--wrap'. Run 'brambix base64 --help' for usage.\n"},
           Case{{"base64", "encode", "a", "b"},
                "",
                kExitUsage,
                "brambix base64: unexpected argument 'b'. Run 'brambix base64 --help' for usage.\n"},
           Case{{"base64", "data-url", "--type"},
                "",
                kExitUsage,
                "brambix base64: --type needs a value (MIME). Run 'brambix base64 --help' for usage.\n"},
           Case{{"base64", "base32", "--decode", "--no-padding"},
                "",
                kExitUsage,
                "brambix base64: --no-padding is for encoding. Run 'brambix base64 --help' for usage.\n"},
       }) {
    const Outcome r = run(c.words, c.input);
    EXPECT_EQ(r.status, c.status) << c.input;
    EXPECT_EQ(r.err, c.err) << c.input;
  }
  // A missing file fails when it is opened, and the message carries the system's errno text.
  const Outcome missing = run({"base64", "encode", "/nonexistent/brambix-file"});
  EXPECT_EQ(missing.status, kExitFailure);
  EXPECT_EQ(missing.err, "Cannot read /nonexistent/brambix-file: No such file or directory\n");
}

// Inputs larger than the command's read pieces, from a file: the output is the same
// as one pass over the whole would give, across every piece boundary.
TEST(Base64Command, RoundTripsAFileLargerThanItsPieces) {
  // A fixed seed keeps the file the same from run to run.
  std::mt19937 random(3);
  // 9 MiB plus 7 bytes spans several read pieces. 9 MiB is a multiple of three, so one byte is
  // left over and padding appears only at the very end.
  std::string bytes(9 * 1024 * 1024 + 7, '\0');
  for (auto& byte : bytes) byte = static_cast<char>(random());
  const std::string path = ::testing::TempDir() + "brambix-base64-cli.bin";
  std::ofstream(path, std::ios::binary) << bytes;

  const Outcome encoded = run({"base64", "encode", path});
  ASSERT_EQ(encoded.status, kExitOk) << encoded.err;
  const auto* data = reinterpret_cast<const std::uint8_t*>(bytes.data());
  // EXPECT_TRUE on the comparison keeps a failure from printing both multi-megabyte strings.
  EXPECT_TRUE(encoded.out == codec::encodeBase64({data, bytes.size()}) + "\n");
  // Line breaks every 76 characters, as mail and PEM wrap it, are ignored.
  std::string wrapped;
  // The condition stops before the encoded output's trailing newline can form a line of its own;
  // each 76-character slice is followed by CRLF.
  for (std::size_t at = 0; at + 1 < encoded.out.size(); at += 76) wrapped += encoded.out.substr(at, 76) + "\r\n";
  const Outcome decoded = run({"base64", "decode"}, wrapped);
  ASSERT_EQ(decoded.status, kExitOk) << decoded.err;
  EXPECT_TRUE(decoded.out == bytes);

  const Outcome asDataUrl = run({"base64", "data-url", path});
  ASSERT_EQ(asDataUrl.status, kExitOk);
  // The data URL is the same encoded text after the default octet-stream header, and decode strips
  // that header again.
  EXPECT_EQ(asDataUrl.out, "data:application/octet-stream;base64," + encoded.out);
  const Outcome back = run({"base64", "decode"}, asDataUrl.out);
  EXPECT_TRUE(back.out == bytes);

  const Outcome base32 = run({"base64", "base32", "--no-padding", path});
  ASSERT_EQ(base32.status, kExitOk);
  EXPECT_TRUE(run({"base64", "base32", "--decode"}, base32.out).out == bytes);

  // An output that fails part way stops the stream with one report.
  for (const auto& words : std::vector<std::vector<std::string>>{
           {"base64", "encode", path}, {"base64", "data-url", path}, {"base64", "base32", path}}) {
    // The third argument makes output fail after that many bytes. 6 MiB falls in the middle of
    // each of these encoded streams.
    const Outcome failed = run(words, "", 6 * 1024 * 1024);
    EXPECT_EQ(failed.status, kExitFailure) << words[1];
    EXPECT_EQ(failed.err, "Failed to write the output.\n") << words[1];
  }
  // Decoding writes 9 MiB, so a 5 MiB limit cuts it off. The bytes written before the failure must
  // be exactly the input's first 5 MiB.
  const Outcome failedDecode = run({"base64", "decode"}, encoded.out, 5 * 1024 * 1024);
  EXPECT_EQ(failedDecode.status, kExitFailure);
  EXPECT_EQ(failedDecode.err, "Failed to write the output.\n");
  EXPECT_TRUE(failedDecode.out == bytes.substr(0, 5 * 1024 * 1024));
}

}  // namespace
}  // namespace brambix::cli
