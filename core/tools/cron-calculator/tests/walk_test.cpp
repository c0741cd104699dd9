/*
 * Tests nextRuns, which walks a parsed schedule forward from an instant and returns up to count
 * run times as epoch seconds, converting through a clock that maps instants to wall times. Fixed
 * cases cover W, L, # and dayOr at month edges, year fields, and the 30-year search limit. A
 * seeded random sweep compares the walk with an independent minute-by-minute scan, and a shared
 * JSON table checks daylight-saving gaps and overlaps through ZoneClock. The last test shows that
 * zone names are accepted only when they name real zoneinfo entries.
 */
#include "core/tools/cron-calculator/walk.h"

#include <gtest/gtest.h>

#include <random>
#include <string>
#include <vector>

#include "core/lib/tests/twin_table.h"
#include "core/lib/text/utf16.h"
#include "core/lib/time/civil.h"
#include "core/tools/cron-calculator/zone_clock.h"

namespace brambix::cron_calculator {
namespace {

using civil::daysFromCivil;
using civil::daysInMonth;

// A UTC clock: wall time is just the civil breakdown of the epoch seconds.
const auto utc = [](std::int64_t seconds) { return civilFromSeconds(seconds); };

// Parse failures are reported through EXPECT but still return the (unusable) schedule, so callers
// must pass only valid expressions.
Schedule schedule(std::string_view expression) {
  auto result = parseCron(text::utf8ToUtf16(expression), false);
  EXPECT_TRUE(result.ok) << expression << ": " << result.error;
  return result.schedule;
}

std::vector<WallTime> runsUtc(std::string_view expression, WallTime from, std::size_t count) {
  std::vector<WallTime> walls;
  for (auto run : nextRuns(schedule(expression), secondsOf(from), count, utc)) walls.push_back(civilFromSeconds(run));
  return walls;
}

TEST(CronWalk, SpecialDaysAtMonthEdges) {
  // 2022-10-15 and 2022-10-01 are Saturdays; 2023-04-30 is a Sunday (last day).
  EXPECT_EQ(runsUtc("0 0 15W * *", {2022, 10, 1, 0, 0, 0}, 1)[0], (WallTime{2022, 10, 14}));
  // 1W: 1 October is a Saturday, and the nearest weekday cannot leave the month, so the run is
  // Monday the 3rd rather than Friday 30 September.
  EXPECT_EQ(runsUtc("0 0 1W * *", {2022, 9, 30, 0, 0, 0}, 1)[0], (WallTime{2022, 10, 3}));
  // 30W: 30 April is a Sunday, and 1 May is outside the month, so the run goes back to Friday the
  // 28th.
  EXPECT_EQ(runsUtc("0 0 30W * *", {2023, 4, 1, 0, 0, 0}, 1)[0], (WallTime{2023, 4, 28}));
  // 31W in February: the target is clamped to the 28th, which is a Tuesday.
  EXPECT_EQ(runsUtc("0 0 31W * *", {2023, 2, 1, 0, 0, 0}, 1)[0], (WallTime{2023, 2, 28}));  // held to the month
  EXPECT_EQ(runsUtc("0 0 LW * *", {2023, 9, 1, 0, 0, 0}, 1)[0], (WallTime{2023, 9, 29}));   // 30th is a Saturday
  EXPECT_EQ(runsUtc("0 0 L * *", {2024, 2, 1, 0, 0, 0}, 1)[0], (WallTime{2024, 2, 29}));
  // L-30 lands on day 1 only in 31-day months. December's run has already passed at 12:00,
  // February 2024 (29 days) and April (30 days) give day 0 or less and are skipped, which leaves 1
  // January, 1 March and 1 May.
  const auto offsets = runsUtc("0 0 L-30 * *", {2023, 12, 31, 12, 0, 0}, 3);
  EXPECT_EQ(offsets[0], (WallTime{2024, 1, 1}));  // a 31-day month's first
  EXPECT_EQ(offsets[1], (WallTime{2024, 3, 1}));
  EXPECT_EQ(offsets[2], (WallTime{2024, 5, 1}));
  EXPECT_EQ(runsUtc("0 0 * * 5L", {2024, 3, 1, 0, 0, 0}, 1)[0], (WallTime{2024, 3, 29}));
  // 1 January 2024 is a Monday, so the fifth Monday falls on the 29th.
  EXPECT_EQ(runsUtc("0 0 * * MON#5", {2024, 1, 1, 0, 0, 0}, 1)[0], (WallTime{2024, 1, 29}));
  EXPECT_EQ(runsUtc("0 0 13 * 5", {2024, 9, 1, 0, 0, 0}, 2)[1], (WallTime{2024, 9, 13}));  // dayOr: Fri 6th, 13th
  // Not dayOr: an odd day that is a Monday (2024-01-01 is a Monday, so after it the 15th).
  EXPECT_EQ(runsUtc("0 0 */2 * 1", {2024, 1, 1, 0, 0, 0}, 1)[0], (WallTime{2024, 1, 15}));
}

TEST(CronWalk, YearSetsAndSchedulesThatNeverRun) {
  EXPECT_TRUE(runsUtc("0 0 30 2 *", {2024, 1, 1, 0, 0, 0}, 5).empty());
  const auto quartz = parseCron(u"0 0 0 1 1 ? 2031,2040", false).schedule;
  const auto runs = nextRuns(quartz, secondsOf({2024, 6, 1, 0, 0, 0}), 5, utc);
  ASSERT_EQ(runs.size(), 2u);
  EXPECT_EQ(civilFromSeconds(runs[1]), (WallTime{2040, 1, 1}));
  // The last year searched is the current one + 30 without a year field.
  EXPECT_EQ(runsUtc("0 0 29 2 1", {2024, 3, 1, 0, 0, 0}, 1).size(), 1u);
  // Six fields without "?" read as the Seconds dialect, which ANDs the day fields, so the run
  // needs a 29 February that is a Monday.
  const auto leapMonday =
      nextRuns(parseCron(u"0 0 0 29 2 MON", false).schedule, secondsOf({2024, 3, 1, 0, 0, 0}), 2, utc);
  ASSERT_EQ(leapMonday.size(), 1u);  // 2044-02-29; the next is 2072, past the limit
  EXPECT_EQ(civilFromSeconds(leapMonday[0]).year, 2044);
}

// The walk against a plain scan of every minute of the days that match a
// separately written day test, on random standard expressions.
bool scanDay(const Schedule& s, int y, int m, int d) {
  const int length = daysInMonth(y, m);
  // Days are counted from the Unix epoch, whose day 0 was a Thursday, 4. Adding 11 rather than 4
  // keeps the result from going negative for days before 1970.
  const auto weekday = [&](int day) { return static_cast<int>((daysFromCivil(y, m, day) % 7 + 11) % 7); };
  const auto isWeekday = [&](int day) { return weekday(day) >= 1 && weekday(day) <= 5; };
  // Only the special kinds that the random options can produce are modelled: Last, NearestWeekday
  // and NthDayOfWeek.
  const Field& dom = *s.field(FieldName::DayOfMonth);
  const Field& dow = *s.field(FieldName::DayOfWeek);
  bool domHolds = dom.wildcard;
  for (const auto& item : dom.items) {
    for (int v : dom.values) domHolds |= v == d;
    if (item.kind == ItemKind::Last) domHolds |= d == length;
    if (item.kind == ItemKind::NearestWeekday) {
      // The weekday closest to the target inside the month; ties cannot happen.
      const int target = std::min(item.day, length);
      int best = -1;
      for (int day = 1; day <= length; ++day) {
        if (isWeekday(day) && (best < 0 || std::abs(day - target) < std::abs(best - target))) best = day;
      }
      domHolds |= d == best;
    }
  }
  bool dowHolds = dow.wildcard;
  for (const auto& item : dow.items) {
    for (int v : dow.values) dowHolds |= v == weekday(d);
    if (item.kind == ItemKind::NthDayOfWeek && weekday(d) == item.day) {
      int nth = 0;
      // Counting this weekday's occurrences from day 1 up to d gives d's position, so FRI#5 holds
      // only on a month's fifth Friday.
      for (int day = 1; day <= d; ++day) nth += weekday(day) == item.day;
      dowHolds |= nth == item.nth;
    }
  }
  return s.dayOr ? domHolds || dowHolds : domHolds && dowHolds;
}

TEST(CronWalk, MatchesAMinuteScanOnRandomExpressions) {
  // The fixed seed makes all 150 rounds the same on every run.
  std::mt19937 random(2024);
  const auto pick = [&](std::initializer_list<const char*> options) {
    return std::string(*(options.begin() + random() % options.size()));
  };
  for (int round = 0; round < 150; ++round) {
    const std::string expression =
        pick({"*", "0", "*/7", "5,35", "10-12", "50/4"}) + " " + pick({"*", "3", "*/5", "9-11", "0,23"}) + " " +
        pick({"*", "1", "15W", "L", "1W", "31", "*/10", "29-31", "?"}) + " " +
        pick({"*", "2", "*/4", "JAN,DEC", "FEB-APR"}) + " " + pick({"*", "0", "MON-FRI", "SUN#1", "FRI#5", "6,7", "?"});
    const auto parsed = parseCron(text::utf8ToUtf16(expression), false);
    if (!parsed.ok) continue;  // "?" only where allowed
    // Days 1 to 28 exist in every month, so any month can be chosen for the start.
    const WallTime from{2023,
                        static_cast<int>(random() % 12 + 1),
                        static_cast<int>(random() % 28 + 1),
                        static_cast<int>(random() % 24),
                        static_cast<int>(random() % 60),
                        0};
    const auto runs = nextRuns(parsed.schedule, secondsOf(from), 6, utc);

    std::vector<std::int64_t> scanned;
    const auto has = [](const Field& f, int v) {
      return std::find(f.values.begin(), f.values.end(), v) != f.values.end();
    };
    // The scan stops at 2054, about 30 years after 2023, to match the walk's search limit; a
    // schedule with no runs in that window gives empty lists on both sides.
    for (std::int64_t day = daysFromCivil(from.year, from.month, from.day);
         scanned.size() < 6 && day < daysFromCivil(2054, 1, 1); ++day) {
      const WallTime date = civilFromSeconds(day * 86400);
      if (!has(*parsed.schedule.field(FieldName::Month), date.month) ||
          !scanDay(parsed.schedule, date.year, date.month, date.day))
        continue;
      for (int minute = 0; minute < 1440 && scanned.size() < 6; ++minute) {
        const std::int64_t at = day * 86400 + minute * 60;
        // Runs must be strictly later than from, as nextRuns returns. The scan only checks minutes
        // and hours because every generated expression has five fields.
        if (at > secondsOf(from) && has(*parsed.schedule.field(FieldName::Hour), minute / 60) &&
            has(*parsed.schedule.field(FieldName::Minute), minute % 60)) {
          scanned.push_back(at);
        }
      }
    }
    EXPECT_EQ(runs, scanned) << expression;
  }
}

// "2024-03-31T02:30:00" (and a trailing "Z" or offset, ignored) as fields.
WallTime wallOf(const std::string& text) {
  // Fields are read from fixed offsets, so the text must be zero-padded as in the example, and
  // anything after the seconds is ignored.
  return {std::stoi(text.substr(0, 4)),  std::stoi(text.substr(5, 2)),  std::stoi(text.substr(8, 2)),
          std::stoi(text.substr(11, 2)), std::stoi(text.substr(14, 2)), std::stoi(text.substr(17, 2))};
}

// The view maps wall times with the engine's zone data and runs the same table
// (ui/tools/cron-calculator/runs.test.ts).
TEST(CronWalk, DaylightSavingGapsAndOverlapsWithTheZoneinfoClock) {
  const auto table = testing::loadTwinTable("core/tools/cron-calculator/tests/daylight_saving.twin.json");
  table.part("wallTimes").forEach([](const nlohmann::json& row) {
    // The second argument is the error template, with {zone} replaced by the name.
    auto clock = ZoneClock::open(row["zone"].get<std::string>(), "{zone}");
    ASSERT_TRUE(clock.ok());
    const auto instant = wallTimeToInstant(wallOf(row["wall"]), clock.value());
    // A null instant marks a wall time that falls in a spring-forward gap and therefore has no
    // instant.
    if (row["instant"].is_null()) {
      EXPECT_FALSE(instant) << *instant;
    } else {
      ASSERT_TRUE(instant);
      EXPECT_EQ(*instant, secondsOf(wallOf(row["instant"])));
    }
  });
  table.part("runs").forEach([](const nlohmann::json& row) {
    auto clock = ZoneClock::open(row["zone"].get<std::string>(), "{zone}");
    ASSERT_TRUE(clock.ok());
    const auto parsed = parseCron(text::utf8ToUtf16(row["expression"].get<std::string>()), false);
    const auto want = row["runs"].get<std::vector<std::string>>();
    std::vector<std::string> got;
    // Runs are compared as ISO wall times with offsets, so the same table can check both the time
    // and its offset.
    for (const auto run : nextRuns(parsed.schedule, secondsOf(wallOf(row["from"])), want.size(), clock.value()))
      got.push_back(isoWallTime(run, clock.value()));
    EXPECT_EQ(got, want);
  });
}

TEST(CronWalk, ZoneNamesMustBeZoneinfoFiles) {
  const char* message = "Unknown time zone \"{zone}\".";
  EXPECT_TRUE(ZoneClock::open(std::string("UTC"), message).ok());
  // Relative paths, absolute paths, ".." segments, unknown names and a bare region directory are
  // all rejected with the template filled in.
  for (const char* bad : {"../etc/passwd", "/etc/localtime", "Europe/../Europe/Berlin", "Mars/Olympus", "Europe"}) {
    const auto clock = ZoneClock::open(std::string(bad), message);
    ASSERT_FALSE(clock.ok()) << bad;
    EXPECT_EQ(clock.error().message, "Unknown time zone \"" + std::string(bad) + "\".");
  }
}

}  // namespace
}  // namespace brambix::cron_calculator
