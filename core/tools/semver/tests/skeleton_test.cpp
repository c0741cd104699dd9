/*
 * Runs the Cargo rows of a shared twin table through checkRange and compareVersions. For checks it
 * tests each row's kind, its highest flag and the summary; for compares it tests the failing side,
 * whether an error is present, and the order.
 */
#include <string>

#include <gtest/gtest.h>

#include "core/lib/tests/twin_table.h"
#include "core/tools/semver/calculator.h"

namespace brambix::semver {
namespace {

// The view checks npm ranges with node-semver on the same skeleton; both suites run this table.
const testing::CaseTable& table() {
  // Loaded once, on first use, and shared by both tests.
  static const testing::CaseTable loaded = testing::loadTwinTable("core/tools/semver/tests/skeleton.twin.json");
  return loaded;
}

// Maps a check to the word the table uses. A check with a status gives that status's word;
// otherwise the fix-range-first error gives "fix range" and any other error gives "version".
std::string kindOf(const VersionCheck& check) {
  if (check.status) {
    switch (*check.status) {
      case Status::Match: return "match";
      case Status::Miss: return "miss";
      case Status::Prerelease: return "prerelease";
      case Status::Unstable: return "unstable";
    }
  }
  return check.error == kFixRangeFirst ? "fix range" : "version";
}

TEST(SemverSkeleton, ChecksMarkTheHighestAndSummarise) {
  table().part("checks").forEach([](const nlohmann::json& row) {
    const auto report =
        checkRange(Ecosystem::Cargo, row["range"].get<std::string>(), row["versions"].get<std::string>());
    const auto& rows = row["rows"];
    ASSERT_EQ(report.checks.size(), rows.size());
    for (std::size_t i = 0; i < rows.size(); ++i) {
      // Each expected row is a pair: the kind word, and whether this check is marked highest.
      EXPECT_EQ(kindOf(report.checks[i]), rows[i][0].get<std::string>()) << i;
      EXPECT_EQ(report.checks[i].highest, rows[i][1].get<bool>()) << i;
    }
    EXPECT_EQ(report.summary, row["summary"].get<std::string>());
  });
}

TEST(SemverSkeleton, CompareNamesTheFieldOrGivesTheOrder) {
  table().part("compares").forEach([](const nlohmann::json& row) {
    const auto report =
        compareVersions(Ecosystem::Cargo, row["first"].get<std::string>(), row["second"].get<std::string>());
    EXPECT_EQ(report.side, row["side"].get<int>());
    // A non-zero side names the input that failed to parse, so an error must be present exactly in
    // that case.
    EXPECT_EQ(report.error.has_value(), row["side"].get<int>() != 0);
    EXPECT_EQ(report.order, row["order"].get<int>());
  });
}

}  // namespace
}  // namespace brambix::semver
