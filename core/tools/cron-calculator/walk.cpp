/*
 * Candidate run times of a cron-like schedule, found by walking the calendar one day at a time.
 * The CandidateWalk constructor copies the hour, minute and second value lists, marks the allowed
 * months and gathers each day field's distinct special items. next() then skips years and months
 * outside the schedule and tests each remaining day against both day fields. On a matching day it
 * counts through hours, minutes and seconds like an odometer, keeping its place between calls.
 * civilFromSeconds and secondsOf convert wall times to and from a UTC seconds count, so candidates
 * can be compared with the start.
 */
#include "core/tools/cron-calculator/walk.h"

#include <algorithm>

#include "core/lib/time/civil.h"

namespace brambix::cron_calculator {
namespace {

using civil::daysInMonth;
using civil::weekdayOf;

// The special day items of a field, each kind and day once: a list may repeat
// them any number of times, but there are only a few dozen distinct ones, so
// the day test stays cheap over thirty years of days.
std::vector<Item> distinctSpecials(const Field& field) {
  std::vector<Item> specials;
  for (const auto& item : field.items) {
    // These kinds are left out because the day tests handle them only through field.wildcard and
    // field.values.
    if (item.kind == ItemKind::All || item.kind == ItemKind::Value || item.kind == ItemKind::Range ||
        item.kind == ItemKind::Step) {
      continue;
    }
    const bool seen = std::any_of(specials.begin(), specials.end(), [&](const Item& other) {
      return other.kind == item.kind && other.offset == item.offset && other.day == item.day && other.nth == item.nth;
    });
    if (!seen) specials.push_back(item);
  }
  return specials;
}

// This is a binary search, so every values list must be in ascending order.
bool contains(const std::vector<int>& values, int value) {
  return std::binary_search(values.begin(), values.end(), value);
}

bool dayOfMonthHolds(const Field& field, const std::vector<Item>& specials, int year, int month, int day) {
  if (field.wildcard || contains(field.values, day)) return true;
  const int length = daysInMonth(year, month);
  for (const auto& item : specials) {
    switch (item.kind) {
      case ItemKind::Last:
        if (day == length) return true;
        break;
      case ItemKind::LastOffset:
        // An offset past the month's length matches no day: offset 31 in a 30-day month gives 30 -
        // 31 = -1, which is below 1.
        if (length - item.offset >= 1 && day == length - item.offset) return true;
        break;
      case ItemKind::LastWeekday: {
        // Steps back from the month's last day past any day whose weekday is 0 or 6; a month
        // ending on a 6 yields the day before it.
        int target = length;
        while (weekdayOf(year, month, target) == 0 || weekdayOf(year, month, target) == 6) --target;
        if (day == target) return true;
        break;
      }
      case ItemKind::NearestWeekday: {
        // The day is first clamped to the month's length, so day 31 in a 30-day month tests day
        // 30.
        int target = std::min(item.day, length);
        const int weekday = weekdayOf(year, month, target);
        // A 6 moves the target to the day before and a 0 to the day after, staying inside the
        // month: a 6 on day 1 jumps ahead to day 3, and a 0 on the last day goes back two days.
        if (weekday == 6) {
          target = target == 1 ? 3 : target - 1;
        } else if (weekday == 0) {
          target = target == length ? target - 2 : target + 1;
        }
        if (day == target) return true;
        break;
      }
      default: break;
    }
  }
  return false;
}

bool dayOfWeekHolds(const Field& field, const std::vector<Item>& specials, int year, int month, int day) {
  const int weekday = weekdayOf(year, month, day);
  if (field.wildcard || contains(field.values, weekday)) return true;
  for (const auto& item : specials) {
    // A LastDayOfWeek item needs no later same weekday in the month: in a 30-day month day 24
    // gives 31 > 30 and is the last one, while day 23 gives 30 and is not.
    if (item.kind == ItemKind::LastDayOfWeek && weekday == item.day && day + 7 > daysInMonth(year, month)) return true;
    // (day + 6) / 7 numbers the occurrences of a weekday: days 1-7 are the first, 8-14 the second,
    // and day 15 gives 21 / 7 = 3.
    if (item.kind == ItemKind::NthDayOfWeek && weekday == item.day && (day + 6) / 7 == item.nth) return true;
  }
  return false;
}

}  // namespace

WallTime civilFromSeconds(std::int64_t seconds) {
  // Floor division puts times before the epoch on the earlier day: -1 gives days -1 and rest
  // 86399, which is 23:59:59, and -86400 gives days -1 and rest 0.
  const std::int64_t days = seconds >= 0 ? seconds / 86400 : -((-seconds + 86399) / 86400);
  const std::int64_t rest = seconds - days * 86400;
  const auto date = civil::civilFromDays(days);
  return {date.year,
          date.month,
          date.day,
          static_cast<int>(rest / 3600),
          static_cast<int>(rest / 60 % 60),
          static_cast<int>(rest % 60)};
}

std::int64_t secondsOf(const WallTime& wall) {
  return civil::daysFromCivil(wall.year, wall.month, wall.day) * 86400 + wall.hour * 3600 + wall.minute * 60 +
         wall.second;
}

// The Hour, Minute, Month, DayOfMonth and DayOfWeek fields are dereferenced without a check and
// must exist. A schedule without a second field runs at second 0 only. The walk starts on
// `after`'s own day, and next() filters out that day's earlier times.
CandidateWalk::CandidateWalk(const Schedule& schedule, const WallTime& after, int currentYear)
    : schedule_(schedule),
      after_(after),
      hours_(schedule.field(FieldName::Hour)->values),
      minutes_(schedule.field(FieldName::Minute)->values),
      seconds_(schedule.field(FieldName::Second) ? schedule.field(FieldName::Second)->values : std::vector<int>{0}),
      lastYear_(currentYear + 30),
      year_(after.year),
      month_(after.month),
      day_(after.day) {
  for (int month : schedule.field(FieldName::Month)->values) months_[month] = true;
  domSpecials_ = distinctSpecials(*schedule.field(FieldName::DayOfMonth));
  dowSpecials_ = distinctSpecials(*schedule.field(FieldName::DayOfWeek));
  const Field* year = schedule.field(FieldName::Year);
  if (year && !year->wildcard) {
    years_ = year->values;
    // The last value is taken as the latest year, since contains() needs the list ascending. An
    // empty list sets the limit below the start year, so the walk yields nothing.
    lastYear_ = years_.empty() ? year_ - 1 : years_.back();
  }
}

bool CandidateWalk::dayMatches() const {
  const bool dom = dayOfMonthHolds(*schedule_.field(FieldName::DayOfMonth), domSpecials_, year_, month_, day_);
  const bool dow = dayOfWeekHolds(*schedule_.field(FieldName::DayOfWeek), dowSpecials_, year_, month_, day_);
  // dayOr decides whether either day field is enough or both must hold.
  return schedule_.dayOr ? dom || dow : dom && dow;
}

void CandidateWalk::nextDay() {
  if (++day_ > daysInMonth(year_, month_)) {
    day_ = 1;
    if (++month_ > 12) {
      month_ = 1;
      ++year_;
    }
  }
}

bool CandidateWalk::advanceToMatchingDay() {
  while (true) {
    if (year_ > lastYear_) return false;
    // A year outside the list is skipped whole, restarting at 1 January of the next year; the loop
    // then rechecks the year limit.
    if (!years_.empty() && !contains(years_, year_)) {
      ++year_;
      month_ = day_ = 1;
      continue;
    }
    // A month that is not allowed is skipped whole, with the day reset to 1 so the next month
    // starts at its beginning.
    if (!months_[month_]) {
      day_ = 1;
      if (++month_ > 12) {
        month_ = 1;
        ++year_;
      }
      continue;
    }
    if (dayMatches()) return true;
    nextDay();
  }
}

std::optional<WallTime> CandidateWalk::next() {
  // An empty list means no time of day can match; returning here also keeps the odometer below
  // from indexing an empty vector.
  if (hours_.empty() || minutes_.empty() || seconds_.empty()) return std::nullopt;
  while (true) {
    if (!onDay_) {
      if (!advanceToMatchingDay()) return std::nullopt;
      onDay_ = true;
      h_ = m_ = s_ = 0;
    }
    while (h_ < hours_.size()) {
      // The candidate is built before the indices advance, with seconds turning fastest, then
      // minutes, then hours. For example, hours {9}, minutes {0, 30} and seconds {0} after
      // 09:00:00 give 09:00:00 first, which is rejected as not strictly later, and then 09:30:00.
      const WallTime candidate{year_, month_, day_, hours_[h_], minutes_[m_], seconds_[s_]};
      if (++s_ == seconds_.size()) {
        s_ = 0;
        if (++m_ == minutes_.size()) {
          m_ = 0;
          ++h_;
        }
      }
      if (secondsOf(candidate) > secondsOf(after_)) return candidate;
    }
    // This day's times are used up, so the walk moves to the following day and searches again.
    onDay_ = false;
    nextDay();
  }
}

}  // namespace brambix::cron_calculator
