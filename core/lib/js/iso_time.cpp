/*
 * Turns Unix milliseconds into Date.prototype.toISOString text: floorDiv splits the time into
 * whole days and milliseconds within the day, civilFromDays turns the day count into a Gregorian
 * date, and snprintf writes the fields. Flooring keeps the within-day part from 0 to kDayMs - 1
 * even before 1970.
 */
#include "core/lib/js/iso_time.h"

#include <cstdio>

namespace brambix::js {
namespace {

constexpr long long kDayMs = 86'400'000;

// Floor division, so that times before 1970 fall on the day they belong to.
long long floorDiv(long long a, long long b) { return a / b - ((a % b != 0) && ((a < 0) != (b < 0))); }

struct CivilDate {
  long long year;
  int month;
  int day;
};

// Days since 1970-01-01 to a proleptic Gregorian date (Howard Hinnant's algorithm).
CivilDate civilFromDays(long long days) {
  // Moving the origin to 0000-03-01 puts each leap day at the end of a shifted year; 146097 is the
  // number of days in a 400-year era, and flooring keeps dayOfEra from 0 to 146096.
  days += 719468;
  const long long era = floorDiv(days, 146097);
  const long long dayOfEra = days - era * 146097;
  const long long yearOfEra = (dayOfEra - dayOfEra / 1460 + dayOfEra / 36524 - dayOfEra / 146096) / 365;
  const long long dayOfYear = dayOfEra - (365 * yearOfEra + yearOfEra / 4 - yearOfEra / 100);
  const long long shifted = (5 * dayOfYear + 2) / 153;
  const int day = static_cast<int>(dayOfYear - (153 * shifted + 2) / 5 + 1);
  // Shifted years start in March, so January and February belong to the next calendar year, hence
  // the +1 below.
  const int month = static_cast<int>(shifted < 10 ? shifted + 3 : shifted - 9);
  return {yearOfEra + era * 400 + (month <= 2 ? 1 : 0), month, day};
}

}  // namespace

std::optional<std::string> isoTimeText(long long milliseconds) {
  constexpr long long kLimit = 8'640'000'000'000'000;
  if (milliseconds > kLimit || milliseconds < -kLimit) return std::nullopt;
  // Example: -1 ms gives days -1 and inDay 86'399'999, printed as 1969-12-31T23:59:59.999Z.
  const long long days = floorDiv(milliseconds, kDayMs);
  const long long inDay = milliseconds - days * kDayMs;
  const CivilDate date = civilFromDays(days);
  char year[16];
  if (date.year >= 0 && date.year <= 9999) {
    std::snprintf(year, sizeof year, "%04lld", date.year);
  } else {
    // At the limits the year is at most 275760 and at least -271821, so six digits after the sign
    // suffice.
    std::snprintf(year, sizeof year, "%c%06lld", date.year < 0 ? '-' : '+', date.year < 0 ? -date.year : date.year);
  }
  char text[48];
  std::snprintf(text, sizeof text, "%s-%02d-%02dT%02lld:%02lld:%02lld.%03lldZ", year, date.month, date.day,
                inDay / 3'600'000, inDay / 60'000 % 60, inDay / 1000 % 60, inDay % 1000);
  return std::string(text);
}

}  // namespace brambix::js
