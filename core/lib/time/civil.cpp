/*
 * Converts between proleptic Gregorian dates and day counts from 1970-01-01 using integer-only era
 * arithmetic. The weekday is derived from the day count, and the leap-year rule feeds the month
 * lengths.
 */
#include "core/lib/time/civil.h"

namespace brambix::civil {

// Howard Hinnant's days_from_civil: eras of 400 years, years starting in March.
std::int64_t daysFromCivil(int year, int month, int day) {
  const int y = year - (month <= 2 ? 1 : 0);
  // Floors the division for negative years: y = -1 gives era -1 and yoe 399.
  const int era = (y >= 0 ? y : y - 399) / 400;
  const int yoe = y - era * 400;
  const int doy = (153 * (month + (month > 2 ? -3 : 9)) + 2) / 5 + day - 1;
  const int doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
  // 1970-01-01 runs with y 1969, era 4, yoe 369 and doy 306, so doe is 135080, and 4 * 146097 +
  // 135080 is exactly 719468, which gives 0.
  return static_cast<std::int64_t>(era) * 146097 + doe - 719468;
}

Date civilFromDays(std::int64_t days) {
  days += 719468;
  const std::int64_t era = (days >= 0 ? days : days - 146096) / 146097;
  const auto doe = static_cast<int>(days - era * 146097);
  const int yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;
  const int doy = doe - (365 * yoe + yoe / 4 - yoe / 100);
  const int mp = (5 * doy + 2) / 153;
  const int day = doy - (153 * mp + 2) / 5 + 1;
  // mp counts months from March, so 10 and 11 are January and February, which belong to the
  // following year (the +1 below).
  const int month = mp + (mp < 10 ? 3 : -9);
  return {static_cast<int>(yoe + era * 400) + (month <= 2 ? 1 : 0), month, day};
}

int weekdayOf(int year, int month, int day) {
  // % can be negative for days before the epoch, and adding 11 keeps the sum non-negative. Day 0,
  // a Thursday, maps to 4, and day -1 gives (-1 + 11) % 7 = 3.
  return static_cast<int>(((daysFromCivil(year, month, day) % 7) + 11) % 7);
}

bool isLeapYear(int year) { return (year % 4 == 0 && year % 100 != 0) || year % 400 == 0; }

int daysInMonth(int year, int month) {
  if (month == 2) return isLeapYear(year) ? 29 : 28;
  return month == 4 || month == 6 || month == 9 || month == 11 ? 30 : 31;
}

}  // namespace brambix::civil
