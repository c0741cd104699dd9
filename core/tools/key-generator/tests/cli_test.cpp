#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "cli/tests/run_command.h"
#include "core/tools/key-generator/tests/ssh_fixtures.h"

namespace brambix::cli {
namespace {

using testing::Outcome;
using testing::run;

TEST(KeyCommand, MaterialPrintsTheKindAndThePem) {
  const std::string pkcs1 = keygen::fixtures::kRsa1024Pkcs1;
  const Outcome pem = run({"key", "material"}, pkcs1);
  EXPECT_EQ(pem.status, 0);
  EXPECT_TRUE(pem.out.starts_with("pkcs8\n-----BEGIN PRIVATE KEY-----\n")) << pem.out;
  EXPECT_TRUE(pem.out.ends_with("\n-----END PRIVATE KEY-----\n"));
  EXPECT_EQ(run({"key", "material"}, R"({"keys":[]})").out, "jwks\n");
  EXPECT_EQ(run({"key", "material"}, "hunter2").out, "secret\n");
  const Outcome bad = run({"key", "material"}, "-----BEGIN X-----\nAA==\n-----END X-----");
  EXPECT_EQ(bad.status, 1);
  EXPECT_EQ(bad.out, "");
  EXPECT_NE(bad.err.find("PEM type \"X\" is not supported."), std::string::npos) << bad.err;
}

TEST(KeyCommand, ConvertPrintsOneOutput) {
  const std::string line = keygen::fixtures::kEd25519Public;
  struct Case {
    std::vector<std::string> words;
    std::string input;
    std::string out;
  };
  for (const Case& c : {
           Case{{"key", "convert"}, line, "Ed25519 \u00B7 public key\n"},
           Case{
               {"key", "convert", "--to", "fingerprint"}, line, "SHA256:UzsQMI5DOiolx85am2f5/dsAD15DMCVKASKIhK3aOYE\n"},
           Case{{"key", "convert", "--to", "ssh", "--comment", "other"},
                line,
                line.substr(0, line.rfind(' ')) + " other\n"},
           Case{{"key", "convert", "--to", "algs", "--use", "none"}, line, "EdDSA\nEd25519\n"},
           Case{{"key", "convert", "--to", "openssh"},
                keygen::fixtures::kEd25519Private,
                keygen::fixtures::kEd25519Private},
       }) {
    const Outcome r = run(c.words, c.input);
    EXPECT_EQ(r.status, 0) << r.err;
    if (c.words.back() == "openssh") {
      // The check integers are the tool's own, so only the length and frame match ssh-keygen's.
      EXPECT_EQ(r.out.size(), c.out.size());
      EXPECT_TRUE(r.out.starts_with("-----BEGIN OPENSSH PRIVATE KEY-----\n"));
    } else {
      EXPECT_EQ(r.out, c.out);
    }
  }
  const Outcome publicOnly = run({"key", "convert", "--to", "private-jwk"}, line);
  EXPECT_EQ(publicOnly.status, 1);
  EXPECT_NE(publicOnly.err.find("This is a public key."), std::string::npos);
}

}  // namespace
}  // namespace brambix::cli
