/*
 * Checks that parseSemVer and compareSemVer follow semantic versioning. Pre-releases sort before
 * their release, and numeric identifiers compare as numbers, even past 64 bits. A lowercase "v"
 * prefix and build metadata are accepted but do not affect equality. The tests list the malformed
 * texts that are refused and set the length limit at 256 characters.
 */
#include "host/update/version_order.h"

#include <gtest/gtest.h>

#include <string>

namespace brambix::host::update {
namespace {

TEST(VersionOrder, OrdersReleasesAndPreReleasesBySemanticVersioning) {
  // Each version comes before the next (the semantic versioning example chain
  // and numeric parts compared as numbers, not texts).
  const char* const ascending[] = {
      "1.0.0-alpha", "1.0.0-alpha.1", "1.0.0-alpha.beta",
      "1.0.0-beta",  "1.0.0-beta.2",  "1.0.0-beta.11",
      "1.0.0-rc.1",  "1.0.0",         "1.0.1",
      "1.2.0",       "1.10.0",        "2.11.0",
      "v2.11.1",     "10.0.0",        "99999999999999999999.0.0",
  };
  // Each adjacent pair is compared both ways, so a comparison that always returns the same sign
  // fails.
  for (std::size_t i = 0; i + 1 < std::size(ascending); ++i) {
    const auto a = parseSemVer(ascending[i]);
    const auto b = parseSemVer(ascending[i + 1]);
    ASSERT_TRUE(a && b) << ascending[i] << " / " << ascending[i + 1];
    EXPECT_LT(compareSemVer(*a, *b), 0) << ascending[i] << " < " << ascending[i + 1];
    EXPECT_GT(compareSemVer(*b, *a), 0) << ascending[i + 1] << " > " << ascending[i];
  }
}

TEST(VersionOrder, EqualsIgnoreTheVPrefixAndBuildMetadata) {
  const std::pair<const char*, const char*> same[] = {
      {"v2.11.0", "2.11.0"},
      {"1.0.0+build.5", "1.0.0+other"},
      {"1.0.0-rc.1+x", "v1.0.0-rc.1"},
  };
  for (const auto& [a, b] : same) {
    EXPECT_EQ(compareSemVer(*parseSemVer(a), *parseSemVer(b)), 0) << a << " = " << b;
  }
  // text() drops both the "v" prefix and the build metadata.
  EXPECT_EQ(parseSemVer("v1.2.3-rc.1+build")->text(), "1.2.3-rc.1");
}

TEST(VersionOrder, RefusesTextsThatAreNotSemanticVersions) {
  for (const char* text :
       {"", "v", "1", "1.2", "1.2.3.4", "01.2.3", "1.02.3", "1.2.03", "1.2.3-", "1.2.3-01", "1.2.3-a..b", "1.2.3+",
        "1.2.3+a_b", "1.2.3-é", "V1.2.3", " 1.2.3", "1.2.3 ", "-1.2.3", "1.2.x"}) {
    EXPECT_FALSE(parseSemVer(text)) << '"' << text << '"';
  }
  // Leading zeros are fine in alphanumeric identifiers.
  EXPECT_TRUE(parseSemVer("1.2.3-0a"));
  // Length: 256 characters is the most a manifest may offer.
  EXPECT_TRUE(parseSemVer("1.2.3-" + std::string(250, 'a')));
  EXPECT_FALSE(parseSemVer("1.2.3-" + std::string(251, 'a')));
  // A very long text is simply refused.
  EXPECT_FALSE(parseSemVer("1.2.3-" + std::string(1'000'000, 'a')));
}

}  // namespace
}  // namespace brambix::host::update
