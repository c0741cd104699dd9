// The command line's zone clock: wall times of instants in a zone from the
// system's zoneinfo files, through the C library under TZ. Native only; the
// interface reads zones through the web engine instead.
#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "core/lib/result.h"
#include "core/tools/cron-calculator/walk.h"

namespace brambix::cron_calculator {

class ZoneClock {
 public:
  // A zone whose zoneinfo file exists, or nothing for the machine's own zone.
  // `message` words the error with the zone name in it ("{zone}").
  static Result<ZoneClock> open(const std::optional<std::string>& zone, std::string_view message);

  WallTime operator()(std::int64_t seconds) const;
  int offsetSeconds(std::int64_t seconds) const;

 private:
  explicit ZoneClock(std::optional<std::string> zone) : zone_(std::move(zone)) {}
  void select() const;
  std::optional<std::string> zone_;
};

// "2024-03-10T09:00:00+01:00": the wall time of the instant in the zone, with its offset.
std::string isoWallTime(std::int64_t seconds, const ZoneClock& clock);

}  // namespace brambix::cron_calculator
