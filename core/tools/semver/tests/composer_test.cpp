/*
 * Tests the Composer adapter: version normalization to four numbers plus a stability suffix,
 * ordering of those versions, constraint normalization and its error messages, and how stability
 * flags choose between Match and Unstable. The last test covers range sentences, the change names
 * from compareVersions, and nextVersions.
 */
#include <gtest/gtest.h>

#include "core/tools/semver/calculator.h"
#include "core/tools/semver/composer.h"

namespace brambix::semver {
namespace {

const Adapter& composer() { return *adapterFor(Ecosystem::Composer); }

// Returns the normalized version or "error: " plus the message, so one EXPECT_EQ covers both
// outcomes.
std::string normalizedVersion(std::string_view text) {
  auto v = composer().parseVersion(text);
  return v ? v.value()->normalized : "error: " + v.error().message;
}

std::string normalized(std::string_view range) {
  auto parsed = composer().parseRange(range);
  if (!parsed) return "error: " + parsed.error().message;
  return normalizedRange(parsed.value()->alternatives, parsed.value()->joiner);
}

TEST(SemverComposer, NormalizesVersions) {
  // Suffixes are canonicalized (a to alpha, b to beta, pl to patch), build metadata and @ flags
  // are dropped, -stable is removed, and date-like versions keep their numbers with dashes turned
  // into dots; five numbers and branch names are rejected.
  const std::pair<const char*, const char*> cases[] = {
      {"1.2.3-beta.2", "1.2.3.0-beta2"},
      {"v2", "2.0.0.0"},
      {" 1.0-patch1 ", "1.0.0.0-patch1"},
      {"1.0pl3", "1.0.0.0-patch3"},
      {"1.0.0-RC1", "1.0.0.0-RC1"},
      {"1.0a", "1.0.0.0-alpha"},
      {"1.0b2-dev", "1.0.0.0-beta2-dev"},
      {"1.0.0-dev", "1.0.0.0-dev"},
      {"1.0.0+build.7", "1.0.0.0"},
      {"1.2@beta", "1.2.0.0"},
      {"2.0.0-stable", "2.0.0.0"},
      {"20230115", "20230115"},
      {"2023-01-15.3", "2023.01.15.3"},
      {"123456", "123456"},
      {"1.2.3.4.5", "error: Invalid version string \"1.2.3.4.5\"."},
      {"dev-main", "error: Branch versions such as dev-main or 2.x-dev are not supported here: \"dev-main\"."},
      {"master", "error: Branch versions such as dev-main or 2.x-dev are not supported here: \"master\"."},
      {"2.x-dev", "error: Branch versions such as dev-main or 2.x-dev are not supported here: \"2.x-dev\"."},
      {"1.0-foo", "error: Invalid version string \"1.0-foo\"."},
  };
  for (const auto& [input, expected] : cases) EXPECT_EQ(normalizedVersion(input), expected) << input;
}

TEST(SemverComposer, OrdersLikeVersionCompare) {
  // dev sorts below alpha, beta and RC, and patch sorts above the plain release.
  const char* chain[] = {"1.0.0-dev", "1.0.0-alpha1", "1.0.0-beta1", "1.0.0-beta2", "1.0.0-RC1",
                         "1.0.0",     "1.0.0-patch1", "1.0.1",       "1.10",        "20230115"};
  for (std::size_t i = 0; i + 1 < std::size(chain); ++i) {
    EXPECT_EQ(
        composer().compare(*composer().parseVersion(chain[i]).value(), *composer().parseVersion(chain[i + 1]).value()),
        -1)
        << chain[i];
  }
  // composerOrder works on normalized strings; an extra fifth number sorts higher and an unknown
  // suffix such as foo sorts below the release.
  EXPECT_EQ(composerOrder("1.0.0.0-dev", "1.0.0.0"), -1);
  EXPECT_EQ(composerOrder("1.0.0.0", "1.0.0.0.1"), -1);
  EXPECT_EQ(composerOrder("1.0.0.0-foo", "1.0.0.0"), -1);
}

TEST(SemverComposer, NormalizesConstraints) {
  // ~ with two numbers bounds at the next major, with three at the next minor. A hyphen range
  // whose upper end is partial becomes an exclusive bound on the next step, 2.0 to <2.1, while a
  // full upper end stays inclusive. A single | works like ||, and a flag such as @beta shows only
  // as a lower bound's suffix or not at all.
  const std::pair<const char*, const char*> cases[] = {
      {"~1.2", ">=1.2.0.0-dev <2.0.0.0-dev"},
      {"~1.2.3", ">=1.2.3.0-dev <1.3.0.0-dev"},
      {"~1", ">=1.0.0.0-dev <2.0.0.0-dev"},
      {"~1.2-beta", ">=1.2.0.0-beta <2.0.0.0-dev"},
      {"^1.2", ">=1.2.0.0-dev <2.0.0.0-dev"},
      {"^0.3", ">=0.3.0.0-dev <0.4.0.0-dev"},
      {"^0.0.3", ">=0.0.3.0-dev <0.0.4.0-dev"},
      {"^0", ">=0.0.0.0-dev <1.0.0.0-dev"},
      {"1.2.*", ">=1.2.0.0-dev <1.3.0.0-dev"},
      {"0.x", "<1.0.0.0-dev"},
      {"1.0 - 2.0", ">=1.0.0.0-dev <2.1.0.0-dev"},
      {"1.0 - 2", ">=1.0.0.0-dev <3.0.0.0-dev"},
      {"1.0 - 2.0.1", ">=1.0.0.0-dev <=2.0.1.0"},
      {"1.0-beta - 2.0-RC1", ">=1.0.0.0-beta <=2.0.0.0-RC1"},
      {">=1.0@beta", ">=1.0.0.0-beta"},
      {">= 1.0, <2.0", ">=1.0.0.0-dev <2.0.0.0-dev"},
      {"<>1.0", "!=1.0.0.0"},
      {"=1.0", "==1.0.0.0"},
      {">1.0 <=2", ">1.0.0.0 <=2.0.0.0"},
      {"^1.2 || ^2.0", ">=1.2.0.0-dev <2.0.0.0-dev || >=2.0.0.0-dev <3.0.0.0-dev"},
      {"^1.2 | ~2.0@beta", ">=1.2.0.0-dev <2.0.0.0-dev || >=2.0.0.0-dev <3.0.0.0-dev"},
      {"*", "*"},
      {"@dev", "*"},
      {"v*", ">=0.0.0.0-dev"},
      {"x.x", ">=0.0.0.0-dev"},
  };
  for (const auto& [range, expected] : cases) EXPECT_EQ(normalized(range), expected) << range;
}

TEST(SemverComposer, ConstraintMessages) {
  // A trailing || leaves an empty alternative, which fails with an empty constraint in the
  // message.
  const std::pair<const char*, const char*> cases[] = {
      {"", "Enter a constraint, such as ^1.2 or ~1.2.3."},
      {"~>1.2", "Invalid operator \"~>\" in \"~>1.2\". Use the ~ operator."},
      {"2.x-dev", "Branch constraints such as 2.x-dev are not supported here: \"2.x-dev\"."},
      {"dev-main", "Branch versions such as dev-main or 2.x-dev are not supported here: \"dev-main\"."},
      {">=foo", "Could not parse version constraint \">=foo\": Invalid version string \"foo\"."},
      {"^1.2 ||", "Could not parse version constraint \"\"."},
  };
  for (const auto& [range, message] : cases) EXPECT_EQ(normalized(range), std::string("error: ") + message) << range;
}

TEST(SemverComposer, StabilityDecidesBetweenMatchAndUnstable) {
  struct Case {
    const char* range;
    const char* version;
    Status status;
  };
  // Without a flag a beta inside the range is Unstable; @beta makes it Match but leaves an alpha
  // Unstable. A patch release counts as stable, and in ~1.2 || @dev the @dev alternative admits
  // 3.0-dev.
  const Case cases[] = {
      {"^2.0", "2.1.0-beta1", Status::Unstable},
      {"^2.0@beta", "2.1.0-beta1", Status::Match},
      {"^2.0@beta", "2.1.0-alpha1", Status::Unstable},
      {"^2.0", "2.0.0-patch1", Status::Match},
      {"^2.0", "3.0.0-RC1", Status::Miss},
      {"2.0.0-beta1", "2.0.0-beta1", Status::Match},
      {"~1.2 || @dev", "3.0-dev", Status::Match},
      {"!=1.0", "1.0.0", Status::Miss},
      {"1.0 - 2.0", "2.0.9", Status::Match},
      {"1.0 - 2.0", "2.1.0", Status::Miss},
  };
  for (const Case& c : cases) {
    auto range = composer().parseRange(c.range);
    ASSERT_TRUE(range) << c.range;
    EXPECT_EQ(range.value()->check(*composer().parseVersion(c.version).value()), c.status)
        << c.range << " " << c.version;
  }
  // The summary names the highest less stable match, 2.1.0-beta1, over 2.0.0-RC1.
  const auto report = checkRange(Ecosystem::Composer, "^2.0", "2.1.0-beta1 2.0.0-RC1");
  EXPECT_EQ(
      report.summary,
      "Only less stable versions match. The highest is 2.1.0-beta1. Add a stability flag, such as @beta, to allow "
      "it.");
  EXPECT_EQ(composer().parseRange("^2.0@beta").value()->notes[0],
            "Composer installs versions that are beta or more stable for this constraint. Less stable versions still "
            "need minimum-stability.");
}

TEST(SemverComposer, SentencesCompareAndNext) {
  auto range = composer().parseRange("~1.2");
  // For ~1.2 the lower bound admits pre-releases of 1.2.0 and the upper bound excludes those of
  // 2.0.0.
  EXPECT_EQ(rangeSentences(Ecosystem::Composer, range.value()->alternatives)[0],
            "At least 1.2.0 (1.2.0 pre-releases count) and below 2.0.0 (no 2.0.0 pre-releases).");
  // The fourth number has its own change name, a suffix difference is reported as stability, and
  // v1.0.0 equals 1.0.
  const std::tuple<const char*, const char*, const char*> changes[] = {
      {"1.0", "2.0", "major"},         {"1.0", "1.1", "minor"},
      {"1.0.1", "1.0.2", "patch"},     {"1.0.0.1", "1.0", "fourth number"},
      {"1.0-RC1", "1.0", "stability"}, {"1.0", "v1.0.0", "none"}};
  for (const auto& [a, b, change] : changes) EXPECT_EQ(compareVersions(Ecosystem::Composer, a, b).change, change) << a;
  // All three suggested next versions from 2.0.0-beta1 are the release 2.0.0 itself.
  auto next = nextVersions(Ecosystem::Composer, "2.0.0-beta1");
  ASSERT_EQ(next.size(), 3u);
  EXPECT_EQ(next[0].version, "2.0.0");
  EXPECT_EQ(next[1].version, "2.0.0");
  EXPECT_EQ(next[2].version, "2.0.0");
  // From a plain release, the third suggestion bumps the patch number.
  EXPECT_EQ(nextVersions(Ecosystem::Composer, "1.2.3")[2].version, "1.2.4");
}

}  // namespace
}  // namespace brambix::semver
