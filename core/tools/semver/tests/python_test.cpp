/*
 * Tests the Python adapter's parseVersion, compare and parseRange, and the shared calculator
 * functions built on them. It covers how spellings are normalised, ordering across release phases,
 * specifier error messages, matching for each operator, normalised output with notes, and compare
 * and next-version results. Each table-driven loop streams its input into the failure message, so
 * a failing row names itself.
 */
#include <gtest/gtest.h>

#include "core/tools/semver/calculator.h"

namespace brambix::semver {
namespace {

// The result is dereferenced with no check, so each test relies on adapterFor returning an adapter
// for Python.
const Adapter& python() { return *adapterFor(Ecosystem::Python); }

TEST(SemverPython, NormalizesSpellings) {
  // Each pair is the raw input and its expected normalised form. Case and surrounding spaces are
  // ignored, and alpha, beta, c and preview become a, b and rc. The "-1", "rev" and "_r" forms
  // become post-releases, leading zeros and a zero epoch are dropped, and the local part is
  // lower-cased with - and _ turned into dots. A 30-digit release number parses and is kept as
  // written.
  const std::pair<const char*, const char*> cases[] = {
      {" V1.0-ALPHA ", "1.0a0"},
      {"1.0.beta.2", "1.0b2"},
      {"1.0c1", "1.0rc1"},
      {"1.0preview2", "1.0rc2"},
      {"1.0-1", "1.0.post1"},
      {"1.0.rev", "1.0.post0"},
      {"1.0_r3", "1.0.post3"},
      {"1.0-dev", "1.0.dev0"},
      {"0!01.002", "1.2"},
      {"2!1.0+Ubuntu-1_A", "2!1.0+ubuntu.1.a"},
      {"1.0a1.post2.dev3", "1.0a1.post2.dev3"},
      {"007.0+007", "7.0+7"},
      {"123456789012345678901234567890", "123456789012345678901234567890"},
  };
  for (const auto& [input, expected] : cases) {
    auto v = python().parseVersion(input);
    ASSERT_TRUE(v) << input;
    EXPECT_EQ(v.value()->normalized, expected) << input;
  }
  // Every rejected input gets the same message. The list covers empty input, a trailing dot, an
  // empty local part, an inner space, a leading letter, an empty trailing separator and doubled
  // dots.
  for (const char* bad : {"", "1.", "1.0+", "1.0 a", "a1", "1.0-", "1..0", "1.0+a..b"}) {
    EXPECT_EQ(python().parseVersion(bad).error().message,
              "Not a valid PEP 440 version, such as 1.4.2, 2.0rc1, or 1.0.post1.")
        << bad;
  }
}

TEST(SemverPython, OrdersByPhase) {
  // Each entry must compare strictly below the next. Dev releases come before pre-releases, and a
  // final release comes before its local versions, with a string label below a number and a
  // shorter label below a longer one. A post-release's dev release comes before that post-release,
  // and any epoch sorts above every plain release.
  const char* chain[] = {"1.0.dev1", "1.0a1.dev1", "1.0a1",   "1.0a1.post1",    "1.0b1",     "1.0rc1", "1.0",
                         "1.0+abc",  "1.0+1",      "1.0+1.a", "1.0.post1.dev1", "1.0.post1", "1.1",    "1!0.1"};
  for (std::size_t i = 0; i + 1 < std::size(chain); ++i) {
    EXPECT_EQ(python().compare(*python().parseVersion(chain[i]).value(), *python().parseVersion(chain[i + 1]).value()),
              -1)
        << chain[i] << " < " << chain[i + 1];
  }
  // Trailing zero release numbers do not change the order, so 1.0 equals 1.0.0.
  EXPECT_EQ(python().compare(*python().parseVersion("1.0").value(), *python().parseVersion("1.0.0").value()), 0);
}

TEST(SemverPython, SpecifierMessages) {
  // Each pair is a specifier text and its exact error. The message quotes either the whole
  // specifier, or the bad version together with the specifier it sits in.
  const std::pair<const char*, const char*> cases[] = {
      {" ", "Enter specifiers, such as >=1.4, <2 or ~=1.4.2."},
      {">=1 || <3", "PEP 440 has no OR (||). Separate specifiers with commas. All of them must match."},
      {"^1.2", "\"^1.2\": PEP 440 has no ^ or ~ operator. Use ~=, as in ~=1.4.2."},
      {"1.2", "\"1.2\" needs an operator, such as ==1.2 or >=1.2."},
      {"=== a b", "\"=== a b\" is not a valid === specifier."},
      {">=1.4.*", "\">=1.4.*\": only == and != can end with .*."},
      {"==1.4a1.*",
       "\"1.4a1.*\" in \"==1.4a1.*\" is not a valid PEP 440 version. The .* must follow the release numbers, as in "
       "==1.4.*."},
      {">=x", "\"x\" in \">=x\" is not a valid PEP 440 version."},
      {">=1.0+local", "\">=1.0+local\": only == and != accept a local version (+...)."},
      {"~=1", "\"~=1\": ~= needs at least two release numbers, as in ~=1.4."},
  };
  for (const auto& [range, message] : cases) EXPECT_EQ(python().parseRange(range).error().message, message) << range;
}

TEST(SemverPython, MatchingEachOperator) {
  struct Case {
    const char* range;
    const char* version;
    Status status;
  };
  // ~=1.4.2 allows 1.4.2.post1 but not 1.5 or 1.4.1. Exclusive bounds reject post-releases and
  // local versions of the bound itself, and <2 rejects 2.0rc1. A matching pre-release reports
  // Prerelease instead of Match unless some specifier names a pre-release. === compares the
  // strings without regard to case, so 1.0 does not match 1.0.0.
  const Case cases[] = {
      {"~=1.4.2", "1.4.2.post1", Status::Match},
      {"~=1.4.2", "1.5", Status::Miss},
      {"~=1.4.2", "1.4.1", Status::Miss},
      {"<2", "2.0rc1", Status::Miss},
      {"<2", "1.9", Status::Match},
      {"<2", "1.9rc1", Status::Prerelease},
      {">1.4", "1.4.post1", Status::Miss},
      {">1.4", "1.4+abc", Status::Miss},
      {">1.4.post1", "1.4.post2", Status::Match},
      {"<1.5", "1.5a1", Status::Miss},
      {"<1.5a2", "1.5a1", Status::Prerelease},
      {"==1.4.*", "1.4", Status::Match},
      {"==1.4.*", "1.40", Status::Miss},
      {"!=1.4.*", "1.5", Status::Match},
      {"==1.0", "1.0+local", Status::Match},
      {"==1.0+a", "1.0+b", Status::Miss},
      {"!=1.0", "1.0.0", Status::Miss},
      {"<=1.0", "1.0+local", Status::Match},
      {"===1.0A1", "1.0a1", Status::Match},
      {"===1.0", "1.0.0", Status::Miss},
      {">=2.0b1", "2.0b2", Status::Match},
      {">=2.0b1", "2.1.dev1", Status::Match},
      {">=1.2, <2, !=1.5.0", "1.5", Status::Miss},
      {">=1.2, <2, !=1.5.0", "1.9.9", Status::Match},
      {"==1.*, >=0.9", "1.0.dev0", Status::Prerelease},
  };
  for (const Case& c : cases) {
    auto range = python().parseRange(c.range);
    ASSERT_TRUE(range) << c.range;
    // The version's value is dereferenced unchecked, so every version in the table must parse.
    EXPECT_EQ(range.value()->check(*python().parseVersion(c.version).value()), c.status) << c.range << " " << c.version;
  }
}

TEST(SemverPython, NormalizedSpecifiersAndNotes) {
  // ~=1.4.2 is written out as >=1.4.2 plus ==1.4.*, which is why ==1.4.* appears twice in the
  // output. The space after != is dropped.
  auto range = python().parseRange("~=1.4.2, ==1.4.*, != 1.5.0, ===foo");
  ASSERT_TRUE(range);
  EXPECT_EQ(normalizedRange(range.value()->alternatives, range.value()->joiner),
            ">=1.4.2, ==1.4.*, ==1.4.*, !=1.5.0, ===foo");
  EXPECT_EQ(rangeSentences(Ecosystem::Python, range.value()->alternatives)[0],
            "At least 1.4.2 and any 1.4.x version and any 1.4.x version and not 1.5.0 and exactly the string foo.");
  // When a specifier names a pre-release, a note is added and pre-releases and dev releases can
  // match.
  EXPECT_EQ(python().parseRange(">=2.0b1").value()->notes[0],
            "A specifier names a pre-release, so pre-releases and dev releases can match.");
  // No final release matches >=2, so the summary names the highest pre-release: 2.1rc1, not 2.0b1.
  const auto report = checkRange(Ecosystem::Python, ">=2", "2.1rc1 2.0b1");
  EXPECT_EQ(report.summary,
            "No final release matches. PEP 440 lets an installer fall back to a pre-release then. The highest is "
            "2.1rc1.");
}

TEST(SemverPython, CompareAndNext) {
  const auto same = compareVersions(Ecosystem::Python, "1.0", "1.0.0");
  EXPECT_EQ(same.sentence, "1.0 and 1.0.0 are the same version.");
  EXPECT_EQ(same.note, kTrailingZerosNote);
  // Each triple is two versions and the field reported as their difference. Release numbers after
  // the third are named by position, as in segment 4.
  const std::tuple<const char*, const char*, const char*> changes[] = {{"1!1.0", "1.0", "epoch"},
                                                                       {"1.0", "2.0", "major"},
                                                                       {"1.0.1", "1.0.2", "micro"},
                                                                       {"1.0.0.1", "1.0", "segment 4"},
                                                                       {"1.0a1", "1.0", "pre-release"},
                                                                       {"1.0", "1.0.post1", "post-release"},
                                                                       {"1.0.dev1", "1.0.dev2", "dev release"},
                                                                       {"1.0+a", "1.0+b", "local"}};
  for (const auto& [a, b, change] : changes) EXPECT_EQ(compareVersions(Ecosystem::Python, a, b).change, change) << a;
  // An error in the second argument is the parser's message with "Second version: " in front.
  EXPECT_EQ(compareVersions(Ecosystem::Python, "1.0", "x").error,
            "Second version: Not a valid PEP 440 version, such as 1.4.2, 2.0rc1, or 1.0.post1.");
  // The suggestions for 1!2.0rc1 keep the epoch and fill the release to three numbers. The first
  // is 1!2.0.0 and the third is labelled Micro.
  auto next = nextVersions(Ecosystem::Python, "1!2.0rc1");
  ASSERT_EQ(next.size(), 3u);
  EXPECT_EQ(next[0].version, "1!2.0.0");
  EXPECT_EQ(next[2].label, "Micro");
  // From 1.2.3 the second suggestion bumps the minor number and resets micro: 1.3.0.
  EXPECT_EQ(nextVersions(Ecosystem::Python, "1.2.3")[1].version, "1.3.0");
}

}  // namespace
}  // namespace brambix::semver
