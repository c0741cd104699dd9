// Run times of a schedule: the calendar walk yields candidate wall times in
// order; a zone clock turns them into instants. The clock is passed in (the
// command line's reads the system's zoneinfo, the interface has its own), so the
// walk itself needs no time-zone database.
#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "core/tools/cron-calculator/schedule.h"

namespace brambix::cron_calculator {

struct WallTime {
  int year = 1970;
  int month = 1;
  int day = 1;
  int hour = 0;
  int minute = 0;
  int second = 0;
  bool operator==(const WallTime&) const = default;
};

// The wall time read as UTC, in seconds since the epoch, and back.
std::int64_t secondsOf(const WallTime& wall);
WallTime civilFromSeconds(std::int64_t seconds);

// Candidate wall times strictly after `after`, ascending: matching days, then
// hours, minutes and seconds. It ends after the last year of the year field, or
// after `currentYear` + 30 without one. Wall times that a zone skips are not
// removed here; nextRuns does that.
class CandidateWalk {
 public:
  CandidateWalk(const Schedule& schedule, const WallTime& after, int currentYear);
  std::optional<WallTime> next();

 private:
  bool dayMatches() const;
  bool advanceToMatchingDay();
  void nextDay();

  const Schedule& schedule_;
  WallTime after_;
  std::vector<int> hours_, minutes_, seconds_;
  bool months_[13] = {};
  std::vector<int> years_;  // empty: every year
  std::vector<Item> domSpecials_, dowSpecials_;
  int lastYear_;
  int year_, month_, day_;
  bool onDay_ = false;
  std::size_t h_ = 0, m_ = 0, s_ = 0;
};

// The instant (seconds) at which the zone's clock reads `wall`, or nothing for a
// wall time the zone skips. `clock(seconds)` is the zone's wall time of an instant.
template <class Clock>
std::optional<std::int64_t> wallTimeToInstant(const WallTime& wall, const Clock& clock) {
  const std::int64_t s = secondsOf(wall);
  const std::int64_t o = secondsOf(clock(s)) - s;
  std::int64_t r = s - o;
  const std::int64_t a = secondsOf(clock(r)) - r;
  if (a != o) r = s - a;
  if (clock(r) == wall) return r;
  return std::nullopt;
}

// Up to `count` run instants after `now` (seconds), each later than the one before.
template <class Clock>
std::vector<std::int64_t> nextRuns(const Schedule& schedule, std::int64_t now, std::size_t count, const Clock& clock) {
  std::vector<std::int64_t> runs;
  const WallTime today = clock(now);
  CandidateWalk walk(schedule, today, today.year);
  std::int64_t last = now;
  while (runs.size() < count) {
    const auto candidate = walk.next();
    if (!candidate) break;
    const auto instant = wallTimeToInstant(*candidate, clock);
    if (instant && *instant > last) {
      runs.push_back(*instant);
      last = *instant;
    }
  }
  return runs;
}

}  // namespace brambix::cron_calculator
