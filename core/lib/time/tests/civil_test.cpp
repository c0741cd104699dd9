/*
 * Tests the calendar functions against fixed dates and against a round trip through civilFromDays
 * and daysFromCivil over a wide range of day counts. It also checks them against a JSON table of
 * dates that is shared with another implementation.
 */
#include "core/lib/time/civil.h"

#include <array>

#include <gtest/gtest.h>

#include "core/lib/tests/twin_table.h"

namespace brambix::civil {
namespace {

TEST(Civil, DayCountsWeekdaysAndMonthLengths) {
  EXPECT_EQ(daysFromCivil(1970, 1, 1), 0);
  EXPECT_EQ(daysFromCivil(2000, 3, 1), 11017);
  EXPECT_EQ(daysFromCivil(1969, 12, 31), -1);
  EXPECT_EQ(weekdayOf(2024, 2, 29), 4);  // Thursday
  EXPECT_EQ(weekdayOf(1900, 1, 1), 1);   // Monday
  EXPECT_EQ(daysInMonth(2024, 2), 29);
  EXPECT_EQ(daysInMonth(2100, 2), 28);
  EXPECT_EQ(daysInMonth(2000, 2), 29);
  EXPECT_EQ(daysInMonth(2023, 4), 30);
  // Back and forth over four centuries, across the epoch.
  for (std::int64_t days = -200000; days <= 200000; days += 37) {
    const Date date = civilFromDays(days);
    ASSERT_EQ(daysFromCivil(date.year, date.month, date.day), days);
    ASSERT_GE(date.day, 1);
    ASSERT_LE(date.day, daysInMonth(date.year, date.month));
  }
}

// ui/lib/time/civil.ts runs the same dates.
TEST(Civil, AgreesWithTheInterfacesTable) {
  testing::loadTwinTable("core/lib/time/tests/civil.twin.json").part("dates").forEach([](const nlohmann::json& row) {
    const int year = row["year"], month = row["month"], day = row["day"];
    // Each row checks the day count in both directions, plus the weekday.
    EXPECT_EQ(daysFromCivil(year, month, day), row["days"].get<std::int64_t>());
    const Date date = civilFromDays(row["days"].get<std::int64_t>());
    // Comparing the parts as arrays reports all three of them on a mismatch.
    EXPECT_EQ((std::array{date.year, date.month, date.day}), (std::array{year, month, day}));
    EXPECT_EQ(weekdayOf(year, month, day), row["weekday"].get<int>());
  });
}

}  // namespace
}  // namespace brambix::civil
