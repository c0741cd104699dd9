/*
 * Prints what a format shows for one broken-down moment. renderPreview reads the format with its
 * own dialect's reader and prints each part in turn: literal and raw text as written, fields
 * through renderField, and fractions cut from the millisecond. Day of year and ISO week are
 * derived from civil's daysFromCivil and weekdayOf. Everything else, zone names and offset
 * included, comes straight from BrokenDownTime.
 */
#include "core/tools/date-format/preview.h"

#include <array>
#include <cstdio>

#include "core/lib/time/civil.h"
#include "core/tools/date-format/readers.h"

namespace brambix::date_format {
namespace {

using enum FieldId;
using civil::daysFromCivil;
using civil::weekdayOf;

constexpr std::array<std::string_view, 12> kMonths = {"January",   "February", "March",    "April",
                                                      "May",       "June",     "July",     "August",
                                                      "September", "October",  "November", "December"};
// Sunday comes first because renderField treats weekdayOf's 0 as Sunday. The ISO weekday case maps
// 0 to 7.
constexpr std::array<std::string_view, 7> kWeekdays = {"Sunday",   "Monday", "Tuesday", "Wednesday",
                                                       "Thursday", "Friday", "Saturday"};

// The count is 1-based, so January 1 gives 1 and 29 February 2024 gives 31 + 29 = 60.
int dayOfYear(int y, int m, int d) { return static_cast<int>(daysFromCivil(y, m, d) - daysFromCivil(y, 1, 1)) + 1; }

// ISO 8601 week and its year: the week that holds the Thursday of the date's week.
std::pair<int, int> isoWeek(int y, int m, int d) {
  const std::int64_t days = daysFromCivil(y, m, d);
  const int isoWeekday = (weekdayOf(y, m, d) + 6) % 7;  // Monday 0
  // This is the Thursday of the Monday-first week. For Monday 2024-12-30, isoWeekday is 0 and the
  // Thursday is 2025-01-02, so the date falls in year 2025, week 1.
  const std::int64_t thursday = days - isoWeekday + 3;
  // The Thursday's year: step from this year's start.
  int year = y;
  if (thursday < daysFromCivil(year, 1, 1)) --year;
  if (thursday >= daysFromCivil(year + 1, 1, 1)) ++year;
  // Once year is the Thursday's year, the difference is never negative. A Thursday between January
  // 1 and 7 is week 1.
  const int week = static_cast<int>((thursday - daysFromCivil(year, 1, 1)) / 7) + 1;
  return {year, week};
}

// The magnitude is padded before the sign is added, so width counts digits only. -5 with width 2
// gives "-05", and 9 with a space fill gives " 9".
std::string padded(long long value, int width, char fill = '0') {
  std::string digits = std::to_string(value < 0 ? -value : value);
  if (static_cast<int>(digits.size()) < width) digits.insert(0, static_cast<std::size_t>(width) - digits.size(), fill);
  return (value < 0 ? "-" : "") + digits;
}

std::string offsetText(int minutes, bool colon, bool hoursOnly, bool zulu) {
  // Only the Z variants turn a zero offset into "Z". The others print "+0000" and its shorter
  // forms, since zero takes the "+" sign.
  if (zulu && minutes == 0) return "Z";
  const int magnitude = minutes < 0 ? -minutes : minutes;
  std::string out = (minutes < 0 ? "-" : "+") + padded(magnitude / 60, 2);
  if (hoursOnly) return out;
  // For -420 minutes this gives "-07" with hoursOnly, "-0700" without a colon and "-07:00" with
  // one.
  return out + (colon ? ":" : "") + padded(magnitude % 60, 2);
}

std::string floorDiv(std::int64_t value, std::int64_t by) {
  // Rounds toward negative infinity rather than toward zero. -1500 ms gives -1 - 1 = -2 seconds,
  // and -1 ms gives -1, not 0.
  const std::int64_t q = value / by - ((value % by != 0 && (value < 0) != (by < 0)) ? 1 : 0);
  return std::to_string(q);
}

std::string renderField(FieldId field, const BrokenDownTime& t) {
  const int weekday = weekdayOf(t.year, t.month, t.day);
  // Both 0 and 12 show as 12, and 13 shows as 1.
  const int hour12 = t.hour % 12 == 0 ? 12 : t.hour % 12;
  switch (field) {
    case Year: return padded(t.year, 4);
    // Keeps the result between 0 and 99 for negative years: 2024 gives "24" and -1 gives "99".
    case Year2: return padded(((t.year % 100) + 100) % 100, 2);
    case IsoWeekYear: return padded(isoWeek(t.year, t.month, t.day).first, 4);
    case IsoWeek: return padded(isoWeek(t.year, t.month, t.day).second, 2);
    // February gives (2 + 2) / 3 = 1 and December gives 4.
    case Quarter: return std::to_string((t.month + 2) / 3);
    case Month: return std::to_string(t.month);
    case Month2: return padded(t.month, 2);
    // month indexes kMonths directly, so it must be between 1 and 12.
    case MonthShort: return std::string(kMonths[t.month - 1].substr(0, 3));
    case MonthLong: return std::string(kMonths[t.month - 1]);
    case Day: return std::to_string(t.day);
    case Day2: return padded(t.day, 2);
    case DaySpace: return padded(t.day, 2, ' ');
    case DaySuffix: {
      // The 11th, 12th and 13th take "th". Otherwise the last digit decides, so 21 gives "st" and
      // 22 gives "nd".
      if (t.day >= 11 && t.day <= 13) return "th";
      const int last = t.day % 10;
      return last == 1 ? "st" : last == 2 ? "nd" : last == 3 ? "rd" : "th";
    }
    case DayOfYear: return std::to_string(dayOfYear(t.year, t.month, t.day));
    case DayOfYear3: return padded(dayOfYear(t.year, t.month, t.day), 3);
    case DayOfYearSpace: return padded(dayOfYear(t.year, t.month, t.day), 3, ' ');
    // Counts from 0, as PHP's "z" does: January 1 gives 0.
    case DayOfYear0: return std::to_string(dayOfYear(t.year, t.month, t.day) - 1);
    case WeekdayShort: return std::string(kWeekdays[weekday].substr(0, 3));
    case WeekdayLong: return std::string(kWeekdays[weekday]);
    case WeekdayIso: return std::to_string(weekday == 0 ? 7 : weekday);
    case Weekday0: return std::to_string(weekday);
    case Hour: return std::to_string(t.hour);
    case Hour2: return padded(t.hour, 2);
    case HourSpace: return padded(t.hour, 2, ' ');
    case Hour12: return std::to_string(hour12);
    case Hour12_2: return padded(hour12, 2);
    case Hour12Space: return padded(hour12, 2, ' ');
    case Minute: return std::to_string(t.minute);
    case Minute2: return padded(t.minute, 2);
    case Second: return std::to_string(t.second);
    case Second2: return padded(t.second, 2);
    case Ampm: return t.hour < 12 ? "AM" : "PM";
    case AmpmLower: return t.hour < 12 ? "am" : "pm";
    case Offset: return offsetText(t.offsetMinutes, false, false, false);
    case OffsetColon: return offsetText(t.offsetMinutes, true, false, false);
    case OffsetHour: return offsetText(t.offsetMinutes, false, true, false);
    case OffsetZ: return offsetText(t.offsetMinutes, false, false, true);
    case OffsetColonZ: return offsetText(t.offsetMinutes, true, false, true);
    case OffsetHourZ: return offsetText(t.offsetMinutes, false, true, true);
    case ZoneAbbr: return t.zoneAbbr;
    case ZoneId: return t.zoneId;
    case Unix: return floorDiv(t.epochMs, 1000);
    case UnixMs: return std::to_string(t.epochMs);
  }
  return {};
}

}  // namespace

std::string renderPreview(Dialect dialect, std::string_view format, const BrokenDownTime& time) {
  std::string out;
  for (const auto& part : readFormat(dialect, format, true).parts) {
    switch (part.kind) {
      case PartKind::Literal:
      // Raw tokens have no value computed, so they print as written. Go's "-070000" shows
      // unchanged.
      case PartKind::Raw: out += part.text; break;
      case PartKind::Field: out += renderField(part.field, time); break;
      case PartKind::Fraction: {
        // The millisecond is padded to 3 digits and then cut or zero-extended to the part's width.
        // 45 ms gives "045", "04" for 2 digits and "045000" for 6. With trim, "045000" becomes
        // "045".
        std::string digits = padded(time.millisecond, 3);
        digits.resize(static_cast<std::size_t>(part.digits), '0');
        if (part.trim) {
          while (!digits.empty() && digits.back() == '0') digits.pop_back();
        }
        // The separator belongs to the fraction, so a fraction trimmed to nothing (1 trimmed digit
        // of 045 ms) drops its dot as well.
        if (!digits.empty()) out += part.sep + digits;
        break;
      }
    }
  }
  return out;
}

}  // namespace brambix::date_format
