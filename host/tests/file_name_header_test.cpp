#include "host/app/file_name_header.h"

#include <gtest/gtest.h>

namespace brambix::host {
namespace {

TEST(SuggestedFileName, DecodesThePercentEncodedName) {
  const std::pair<std::optional<std::string>, std::string> cases[] = {
      {"%E2%9C%93%20report.json", "\u2713 report.json"},
      {"a%2Fb%20c.txt", "b c.txt"},  // a path keeps its last part only
      {"../../home/x/.bashrc", ".bashrc"},
      {"%2Fetc%2Fpasswd", "passwd"},
      {"dir/", "download"},
      {"a/..", "download"},
      {"%2E%2E", "download"},
      {".", "download"},
      {"  spaced  .txt", "  spaced  .txt"},  // untrimmed
      {"tab\there", "tab\there"},
      {"100%.txt", "100%.txt"},  // a "%" that starts no escape stays
      {"%zz%4", "%zz%4"},
      // Falls back to "download":
      {std::nullopt, "download"},
      {"", "download"},
      {"%20%09", "download"},        // white space only
      {"%E3%80%80", "download"},     // an ideographic space only
      {"\xc3\xa9.txt", "download"},  // a raw non-ASCII byte in the header
      {"a\x7f", "download"},         // a control character
      {"%C3%28.txt", "download"},    // invalid UTF-8 after decoding
      {"%ED%A0%80", "download"},     // an encoded surrogate
      {"%C0%AF", "download"},        // an overlong form
  };
  for (const auto& [header, expected] : cases) {
    EXPECT_EQ(suggestedFileName(header), expected) << header.value_or("<none>");
  }
}

}  // namespace
}  // namespace brambix::host
