// What a written format prints for one moment. The caller breaks the moment
// down (the interface from the engine's zone data, the command line from the C
// library), so this needs no time-zone database.
#pragma once

#include <cstdint>
#include <string>

#include "core/tools/date-format/model.h"

namespace brambix::date_format {

struct BrokenDownTime {
  int year = 1970;
  int month = 1;
  int day = 1;
  int hour = 0;
  int minute = 0;
  int second = 0;
  int millisecond = 0;
  int offsetMinutes = 0;  // east of UTC
  std::string zoneAbbr;   // "MST", or "UTC" with the UTC switch
  std::string zoneId;     // "America/Denver", or "UTC"
  std::int64_t epochMs = 0;
};

// The format read again by its own dialect's reader (.NET as a source), each part printed.
std::string renderPreview(Dialect dialect, std::string_view format, const BrokenDownTime& time);

}  // namespace brambix::date_format
