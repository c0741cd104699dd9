/*
 * Runs the hash command in-process against files in a per-test temporary directory. It checks the
 * checksum line format, per-file failures, name escaping, the "all" listing, output failures,
 * input spanning several read chunks, and both HMAC key sources with their errors. Expected
 * digests come either from fixed hex strings or from the digest library's own functions, so the
 * command is compared with the library.
 */
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

#include <gtest/gtest.h>

#include "cli/registry.h"
#include "cli/tests/run_command.h"
#include "core/lib/digest/digest.h"
#include "core/lib/digest/tests/table_support.h"

namespace brambix::cli {
namespace {

using testing::Outcome;
using testing::run;

// The SHA-256 of "abc", used by several tests.
const std::string kAbcSha256 = "ba7816bf8f01cfea414140de5dae2223b00361a396177a9cb410ff61f20015ad";

class HashCommand : public ::testing::Test {
 protected:
  void SetUp() override {
    // The test name in the path gives each test its own directory.
    dir_ = std::filesystem::temp_directory_path() /
           ("brambix-hash-" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()) + "-" +
            ::testing::UnitTest::GetInstance()->current_test_info()->name());
    std::filesystem::create_directories(dir_);
  }
  // remove_all also cleans up files left by a test that failed midway.
  void TearDown() override { std::filesystem::remove_all(dir_); }

  // Written in binary mode so the file holds exactly these bytes. The full path is returned
  // because the command prints it back.
  std::string write(const std::string& name, const std::string& bytes) {
    const auto path = dir_ / name;
    std::ofstream(path, std::ios::binary) << bytes;
    return path.string();
  }

  std::filesystem::path dir_;
};

TEST_F(HashCommand, DigestVerbsPrintChecksumLines) {
  // With no FILE, standard input is hashed and named "-".
  Outcome r = run({"hash", "sha256"}, "abc");
  EXPECT_EQ(r.status, kExitOk);
  EXPECT_EQ(r.out, kAbcSha256 + "  -\n");

  const std::string a = write("a.txt", "abc");
  const std::string b = write("b.txt", "");
  // The empty file still gets a line, holding the digest of the empty message.
  r = run({"hash", "md5", a, b});
  EXPECT_EQ(r.status, kExitOk);
  EXPECT_EQ(r.out, "900150983cd24fb0d6963f7d28e17f72  " + a + "\nd41d8cd98f00b204e9800998ecf8427e  " + b + "\n");

  // The tool is reachable by its full name too, and "-" names standard input explicitly.
  r = run({"hash-generator", "keccak256", "-"}, "abc");
  EXPECT_EQ(r.out, "4e03657aea45a94fc7d47ba826c8d667c0d1e6e33a64a036ec44f58fa12d6c45  -\n");
}

// Like sha256sum: an unreadable file is reported and the others are still hashed.
TEST_F(HashCommand, UnreadableFileFailsAlone) {
  const std::string a = write("a.txt", "abc");
  const std::string missing = (dir_ / "missing").string();
  // The missing file comes first, yet a is still hashed. Only the failed file's report goes to
  // stderr, and the overall status is failure.
  Outcome r = run({"hash", "sha256", missing, a});
  EXPECT_EQ(r.status, kExitFailure);
  EXPECT_EQ(r.out, kAbcSha256 + "  " + a + "\n");
  EXPECT_EQ(r.err, "Cannot read " + missing + ": No such file or directory\n");

  r = run({"hash", "sha1", dir_.string()});
  EXPECT_EQ(r.status, kExitFailure);
  EXPECT_EQ(r.err, "Cannot read " + dir_.string() + ": Is a directory\n");
}

TEST_F(HashCommand, NameWithLineBreakIsEscaped) {
  // The name holds a backslash and a line break. The line gains a leading backslash, the backslash
  // is doubled and the break becomes \n.
  const std::string odd = write("a\\b\nc", "abc");
  const Outcome r = run({"hash", "sha256", odd});
  EXPECT_EQ(r.out, "\\" + kAbcSha256 + "  " + dir_.string() + "/a\\\\b\\nc\n");
}

TEST_F(HashCommand, AllPrintsEveryDigestInOrder) {
  const Outcome r = run({"hash", "all"}, "abc");
  EXPECT_EQ(r.status, kExitOk);
  std::string expected;
  for (const auto& info : digest::digestTable())
    expected += std::string(info.name) + ": " + digest::digestHex(info.type, "abc") + "\n";
  EXPECT_EQ(r.out, expected);
  EXPECT_NE(r.out.find("sha256: " + kAbcSha256 + "\n"), std::string::npos);

  // "all" takes at most one file.
  EXPECT_EQ(run({"hash", "all", "a", "b"}).status, kExitUsage);
}

// A failed output stops the hashing with one report, however many files are left.
TEST_F(HashCommand, FailedOutputStopsWithOneReport) {
  const std::string a = write("a.txt", "abc");
  for (const auto& words : std::vector<std::vector<std::string>>{
           {"hash", "sha256", a, a, a, a}, {"hash", "all", a}, {"hash", "md5", "-", "-"}}) {
    // The third argument to run makes the output fail, as the expected message shows. Four files,
    // one file and standard input twice each produce a single report.
    const Outcome r = run(words, "abc", 70);
    EXPECT_EQ(r.status, kExitFailure) << words[1];
    EXPECT_EQ(r.err, "Failed to write the output.\n") << words[1];
  }
}

// Input longer than several read chunks, cut at places that do not fall on block
// boundaries, gives the digests of the whole.
TEST_F(HashCommand, InputAcrossReadChunks) {
  // (5 << 20) / 2 + 333 = 2,621,773 bytes, which is more than two of the command's 1 MiB read
  // chunks. The chunk edge at 1,048,576 leaves 16 bytes past a 136-byte Keccak block.
  const std::string input = digest::testing::tableMessage((5 << 20) / 2 + 333);
  const std::string path = write("big.bin", input);
  for (const auto& info : digest::digestTable()) {
    const std::string expected = digest::digestHex(info.type, input);
    EXPECT_EQ(run({"hash", std::string(info.name), path}).out, expected + "  " + path + "\n") << info.name;
    // The same input also goes through standard input, which is read by the same chunked loop.
    EXPECT_EQ(run({"hash", std::string(info.name)}, input).out, expected + "  -\n") << info.name;
  }
}

TEST_F(HashCommand, HmacKeyFromFileOrEnvironment) {
  const std::string key = write("key", "Jefe");
  const std::string message = "what do ya want for nothing?";
  const std::string expected = "5bdcc146bf60754e6a042426089575c75a003f089d2739839dec58b964ec3843  -\n";
  // The key file holds "Jefe" with no trailing line break, so the key is exactly four bytes. Both
  // the separate and the "=" option forms are checked.
  EXPECT_EQ(run({"hash", "hmac-sha256", "--key-file", key}, message).out, expected);
  EXPECT_EQ(run({"hash", "hmac-sha256", "--key-file=" + key}, message).out, expected);

  // The last argument 1 overwrites any earlier value.
  setenv("BRAMBIX_TEST_HMAC_KEY", "Jefe", 1);
  const std::string file = write("message", message);
  Outcome r = run({"hash", "hmac-sha512", "--key-env", "BRAMBIX_TEST_HMAC_KEY", file});
  EXPECT_EQ(r.status, kExitOk);
  EXPECT_EQ(r.out,
            "164b7a7bfcf819e2e395fbe73b56e0a387bd64222e831fd610270cd7ea2505549758bf75c05a994a6d034f65f8f0e6fdcaeab1a34d"
            "4a6b4b636e070a38bce737  " +
                file + "\n");

  // An empty key is a key.
  setenv("BRAMBIX_TEST_HMAC_KEY", "", 1);
  r = run({"hash", "hmac-sha384", "--key-env=BRAMBIX_TEST_HMAC_KEY"}, message);
  EXPECT_EQ(r.status, kExitOk);
  // The expected value comes from the library's hmacHex with an empty key, so the command must
  // pass the empty value through rather than treat it as missing.
  EXPECT_EQ(r.out, digest::hmacHex(digest::DigestType::Sha384, "", message) + "  -\n");
  // Unset so later tests do not see the variable.
  unsetenv("BRAMBIX_TEST_HMAC_KEY");
}

// Every case must fail with the given status, print nothing on stdout and mention the expected
// text on stderr.
TEST_F(HashCommand, HmacKeyProblems) {
  struct Case {
    std::vector<std::string> words;
    int status;
    std::string err;
  };
  const std::string key = write("key", "k");
  // Ensures the variable is absent for the "not set" case.
  unsetenv("BRAMBIX_TEST_UNSET_KEY");
  // "--key-file -" with no FILE would read both the key and the message from standard input, which
  // is refused.
  const std::vector<Case> cases = {
      {{"hash", "hmac-sha256"}, kExitUsage, "give the key with --key-file PATH or --key-env VAR"},
      {{"hash", "hmac-sha256", "--key", "secret"}, kExitUsage, "a key on the command line can be read by other users"},
      {{"hash", "hmac-sha256", "--key-file"}, kExitUsage, "--key-file needs a value"},
      {{"hash", "hmac-sha256", "--key-file="}, kExitUsage, "--key-file needs a value"},
      {{"hash", "hmac-sha256", "--key-file", key, "--key-env", "HOME"}, kExitUsage, "give one key"},
      {{"hash", "hmac-sha256", "--key-file", "-"}, kExitUsage, "cannot both come from standard input"},
      {{"hash", "hmac-sha256", "--key-env", "BRAMBIX_TEST_UNSET_KEY"},
       kExitFailure,
       "The environment variable BRAMBIX_TEST_UNSET_KEY is not set."},
      {{"hash", "hmac-sha256", "--key-file", (dir_ / "none").string()}, kExitFailure, "No such file or directory"},
      {{"hash", "hmac-sha256", "--key-file", key, "a", "b"}, kExitUsage, "unexpected argument 'b'"},
      {{"hash", "hmac-sha256", "--key-file=" + key, "--key=secret"},
       kExitUsage,
       "a key on the command line can be read by other users"},
      {{"hash", "sha256", "--text"}, kExitUsage, "unknown option '--text'"},
  };
  for (const Case& c : cases) {
    const Outcome r = run(c.words, "message");
    EXPECT_EQ(r.status, c.status) << c.err;
    // The check is for a substring, so the command may add a prefix or extra text around each
    // message.
    EXPECT_NE(r.err.find(c.err), std::string::npos) << r.err;
    EXPECT_EQ(r.out, "") << c.err;
  }
}

}  // namespace
}  // namespace brambix::cli
