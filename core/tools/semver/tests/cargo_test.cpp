/*
 * Tests the Cargo adapter: how requirements normalize into comparator lists, the messages for
 * malformed requirements and versions, SemVer precedence between versions, and range status under
 * the pre-release rule. A final test runs checkRange over a version list and checks the report's
 * per-version errors, summary and notes.
 */
#include <gtest/gtest.h>

#include "core/tools/semver/calculator.h"

namespace brambix::semver {
namespace {

const Adapter& cargo() { return *adapterFor(Ecosystem::Cargo); }

// Returns the printed normalized range, or "error: " plus the message, so one EXPECT_EQ covers
// both outcomes.
std::string normalized(std::string_view range) {
  auto parsed = cargo().parseRange(range);
  if (!parsed) return "error: " + parsed.error().message;
  return normalizedRange(parsed.value()->alternatives, parsed.value()->joiner);
}

TEST(SemverCargo, NormalizesEachOperator) {
  // A bare requirement acts as a caret: 1.2 and ^1.2 share bounds, and on 0.x the minor bounds the
  // range. Partial versions after > and <= round to the next step, so >1.2 becomes >=1.3.0. The
  // last case shows numbers beyond 64 bits carried as digits and incremented.
  const std::pair<const char*, const char*> cases[] = {
      {"1.2", ">=1.2.0, <2.0.0"},
      {"0.3", ">=0.3.0, <0.4.0"},
      {"1", ">=1.0.0, <2.0.0"},
      {">1", ">=2.0.0"},
      {"<=1", "<2.0.0"},
      {">1.2", ">=1.3.0"},
      {"<=1.2", "<1.3.0"},
      {"~1.2", ">=1.2.0, <1.3.0"},
      {"~0.3.1", ">=0.3.1, <0.4.0"},
      {"^0.0.3", ">=0.0.3, <0.0.4"},
      {"^0.3.1", ">=0.3.1, <0.4.0"},
      {"^1.2.3-beta.1", ">=1.2.3-beta.1, <2.0.0"},
      {"=1.2.3+build", "=1.2.3"},
      {"1.*", ">=1.0.0, <2.0.0"},
      {">=1.2, <1.5", ">=1.2.0, <1.5.0"},
      {"*", "*"},
      {"^99999999999999999999.0", ">=99999999999999999999.0.0, <100000000000000000000.0.0"},
  };
  for (const auto& [range, expected] : cases) EXPECT_EQ(normalized(range), expected) << range;
}

TEST(SemverCargo, RequirementMessages) {
  const std::pair<const char*, const char*> cases[] = {
      {"  ", "Enter a version requirement, such as 1.2 or >=1.2, <1.5."},
      {"1.2 || 2",
       "Cargo does not support ||. A requirement is one list of comparators, separated by commas, that must all "
       "match."},
      {"*, 1.2", "A * wildcard must be the only comparator in a Cargo requirement."},
      {"* 1", "Unexpected text after the * wildcard."},
      {">=1, *", "A * wildcard must be the only comparator in a Cargo requirement."},
      {"1.*.3", "A number cannot follow a wildcard, as in 1.*.3."},
      {"01.2", "The major version 01 has a leading zero."},
      {"1.02", "The minor version 02 has a leading zero."},
      {"1.a", "Expected a number for the minor version, found \"a\"."},
      {"1.é", "Expected a number for the minor version, found \"é\"."},
      {"1.2.", "Expected a number for the patch version."},
      {"1.2.3-", "The pre-release has an empty part."},
      {"1.2.3+a..b", "The build metadata has an empty part."},
      {"1.2.3-01", "A numeric pre-release part cannot have a leading zero."},
      {"1.2-beta", "A pre-release needs a full version, such as 1.2.0-beta."},
      {"1+b", "A build needs a full version, such as 1.2.0-beta."},
      {"1.2 3", "Expected a comma after the minor, found \"3\". Cargo separates comparators with commas."},
      {"1.2.3-a b", "Expected a comma after the pre-release, found \"b\". Cargo separates comparators with commas."},
  };
  for (const auto& [range, message] : cases) EXPECT_EQ(normalized(range), std::string("error: ") + message) << range;
  // One plus 32 more gives 33 comparators, one over the limit of 32.
  std::string many = "1";
  for (int i = 0; i < 32; ++i) many += ", 1";
  EXPECT_EQ(normalized(many), "error: Cargo allows at most 32 comparators.");
}

TEST(SemverCargo, VersionsAndOrder) {
  // Surrounding spaces are trimmed and build metadata is dropped from the normalized form.
  EXPECT_EQ(cargo().parseVersion(" 1.2.3-rc.1+build ").value()->normalized, "1.2.3-rc.1");
  EXPECT_EQ(cargo().parseVersion("v1.2.3").error().message,
            "Not a valid Cargo version. Cargo versions have no v or = prefix.");
  // Each of these fails with the same general message, whatever its fault.
  for (const char* bad : {"1.2", "01.2.3", "1.2.3-", "1.2.3-01", "1.2.3+", "1.2.3 x"}) {
    EXPECT_EQ(cargo().parseVersion(bad).error().message,
              "Not a valid Cargo version. Use MAJOR.MINOR.PATCH, such as 1.4.2.")
        << bad;
  }
  // Each entry must compare strictly below the next and compare must return exactly -1; the chain
  // follows SemVer precedence and ends with a major beyond 64 bits.
  const char* chain[] = {"1.0.0-alpha",
                         "1.0.0-alpha.1",
                         "1.0.0-alpha.beta",
                         "1.0.0-beta",
                         "1.0.0-beta.2",
                         "1.0.0-beta.11",
                         "1.0.0-rc.1",
                         "1.0.0",
                         "1.0.10",
                         "2.0.0",
                         "10000000000000000000000.0.0"};
  for (std::size_t i = 0; i + 1 < std::size(chain); ++i) {
    EXPECT_EQ(cargo().compare(*cargo().parseVersion(chain[i]).value(), *cargo().parseVersion(chain[i + 1]).value()), -1)
        << chain[i];
  }
}

TEST(SemverCargo, MatchingAndPreReleases) {
  struct Case {
    const char* range;
    const char* version;
    Status status;
  };
  // ^0.0.3 admits only 0.0.3, and 0.0.3-alpha is a Miss because it sorts below the lower bound. A
  // pre-release inside the bounds whose version no comparator names, as 1.3.0-beta under 1.2 or
  // 1.2.4-beta.2 under >=1.2.3-beta.1, reports Prerelease rather than Match.
  const Case cases[] = {
      {"~0.3.1", "0.3.9", Status::Match},
      {"~0.3.1", "0.4.0", Status::Miss},
      {"^0.0.3", "0.0.3", Status::Match},
      {"^0.0.3", "0.0.4", Status::Miss},
      {"^0.0.3", "0.0.3-alpha", Status::Miss},
      {"1.2", "1.9.0", Status::Match},
      {"1.2", "2.0.0", Status::Miss},
      {"1.2", "1.3.0-beta", Status::Prerelease},
      {"0.3", "0.4.0", Status::Miss},
      {">=1.2.3-beta.1", "1.2.3-beta.2", Status::Match},
      {">=1.2.3-beta.1", "1.2.4-beta.2", Status::Prerelease},
      {"=1.2", "1.2.7", Status::Match},
      {"=1.2", "1.3.0", Status::Miss},
      {">1.2", "1.2.9", Status::Miss},
      {"<1.2", "1.1.9", Status::Match},
      {"<=1.2.3", "1.2.3", Status::Match},
      {"~1", "1.9.9", Status::Match},
      {"1.*", "1.5.0", Status::Match},
      {"*", "3.0.0-rc.1", Status::Prerelease},
  };
  for (const Case& c : cases) {
    auto range = cargo().parseRange(c.range);
    ASSERT_TRUE(range) << c.range;
    EXPECT_EQ(range.value()->check(*cargo().parseVersion(c.version).value()), c.status) << c.range << " " << c.version;
  }
}

TEST(SemverCargo, CheckReportNamesTheHighestExcludedPreRelease) {
  // The list mixes newline, comma and space separators into four entries; the fourth, oops, fails
  // to parse.
  const auto report = checkRange(Ecosystem::Cargo, ">=1.2, <1.5", "1.3.0-beta.1\n1.4.0-rc.1, 2.0.0 oops");
  ASSERT_EQ(report.checks.size(), 4u);
  EXPECT_EQ(report.checks[3].error, "Not a valid Cargo version. Use MAJOR.MINOR.PATCH, such as 1.4.2.");
  EXPECT_EQ(report.summary,
            "Only pre-releases fall inside the bounds, and the pre-release rule excludes them. The highest is "
            "1.4.0-rc.1.");
  EXPECT_EQ(report.explanation.notes[0],
            "Pre-releases such as 1.3.0-beta.1 never match. Cargo matches a pre-release only when a comparator names a "
            "pre-release of the same version.");
  // With an invalid range, the first version's check carries kFixRangeFirst, the second carries a
  // different error, and no summary is written.
  const auto broken = checkRange(Ecosystem::Cargo, "1.2 || 2", "1.0.0 x");
  EXPECT_EQ(broken.checks[0].error, kFixRangeFirst);
  EXPECT_NE(broken.checks[1].error, kFixRangeFirst);
  EXPECT_TRUE(broken.summary.empty());
}

}  // namespace
}  // namespace brambix::semver
