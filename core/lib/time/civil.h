// Proleptic Gregorian calendar arithmetic: dates to day counts and back, the
// weekday and month lengths. Plain integers, no time zones.
#pragma once

#include <cstdint>

namespace brambix::civil {

struct Date {
  int year = 1970;
  int month = 1;
  int day = 1;
};

// Days since 1970-01-01 (negative before it).
std::int64_t daysFromCivil(int year, int month, int day);
Date civilFromDays(std::int64_t days);
// 0 is Sunday.
int weekdayOf(int year, int month, int day);
bool isLeapYear(int year);
int daysInMonth(int year, int month);

}  // namespace brambix::civil
