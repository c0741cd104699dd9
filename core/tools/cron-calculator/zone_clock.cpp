/*
 * Wall times of instants in a named zone, read through the C library's local-time functions under
 * the TZ environment variable. open() checks that the name is a relative path to a regular file
 * under the zoneinfo directory. Each conversion first calls select(), which points the
 * process-wide TZ at that file. With no zone given, it restores the TZ the process started with
 * instead. tzset runs again only when the setting changes.
 */
#include "core/tools/cron-calculator/zone_clock.h"

#include <sys/stat.h>

#include <cstdio>
#include <cstdlib>
#include <ctime>

namespace brambix::cron_calculator {
namespace {

constexpr char kZoneinfo[] = "/usr/share/zoneinfo/";

// The TZ the process started with, restored for the machine's own zone.
const std::optional<std::string>& startingTz() {
  static const std::optional<std::string> tz = [] {
    const char* value = std::getenv("TZ");
    return value ? std::optional<std::string>(value) : std::nullopt;
  }();
  return tz;
}

bool safeZoneName(const std::string& name) {
  if (name.empty() || name.front() == '/') return false;
  std::size_t start = 0;
  while (start <= name.size()) {
    const auto slash = name.find('/', start);
    const auto part = name.substr(start, slash == std::string::npos ? std::string::npos : slash - start);
    // Empty parts, from "//" or a trailing slash, are refused, as are "." and ".." parts; for
    // example, "Europe/" ends with an empty part.
    if (part == ".." || part == "." || part.empty()) return false;
    if (slash == std::string::npos) break;
    start = slash + 1;
  }
  struct stat info {};
  return stat((kZoneinfo + name).c_str(), &info) == 0 && S_ISREG(info.st_mode);
}

std::tm localTm(std::int64_t seconds) {
  const auto time = static_cast<std::time_t>(seconds);
  std::tm tm{};
  localtime_r(&time, &tm);
  return tm;
}

}  // namespace

Result<ZoneClock> ZoneClock::open(const std::optional<std::string>& zone, std::string_view message) {
  // Records the starting TZ before any clock changes it, because select() later restores this
  // value for the machine's own zone.
  startingTz();
  if (zone && !safeZoneName(*zone)) {
    std::string text(message);
    const auto at = text.find("{zone}");
    // Only the first "{zone}" is replaced; 6 is its length.
    if (at != std::string::npos) text.replace(at, 6, *zone);
    return makeError(text);
  }
  return ZoneClock(zone);
}

void ZoneClock::select() const {
  // TZ is process-wide: set it for the zone in use whenever it differs.
  static std::optional<std::string> selected = startingTz();
  const std::optional<std::string> wanted = zone_ ? std::optional<std::string>(kZoneinfo + *zone_) : startingTz();
  // `selected` remembers the TZ last set, so repeated calls for the same zone skip both setenv and
  // tzset.
  if (wanted == selected) return;
  if (wanted) {
    setenv("TZ", wanted->c_str(), 1);
  } else {
    unsetenv("TZ");
  }
  // localtime_r need not reread TZ, so tzset is what makes the new zone take effect.
  tzset();
  selected = wanted;
}

WallTime ZoneClock::operator()(std::int64_t seconds) const {
  select();
  const std::tm tm = localTm(seconds);
  return {tm.tm_year + 1900, tm.tm_mon + 1, tm.tm_mday, tm.tm_hour, tm.tm_min, tm.tm_sec};
}

int ZoneClock::offsetSeconds(std::int64_t seconds) const {
  select();
  // tm_gmtoff is the zone's offset east of UTC, in seconds, at that instant.
  return static_cast<int>(localTm(seconds).tm_gmtoff);
}

std::string isoWallTime(std::int64_t seconds, const ZoneClock& clock) {
  const WallTime wall = clock(seconds);
  const int offset = clock.offsetSeconds(seconds);
  // An offset of -16200 gives magnitude 16200 and is written -04:30; any seconds in the offset are
  // dropped.
  const int magnitude = offset < 0 ? -offset : offset;
  char text[48];
  std::snprintf(text, sizeof text, "%04d-%02d-%02dT%02d:%02d:%02d%c%02d:%02d", wall.year, wall.month, wall.day,
                wall.hour, wall.minute, wall.second, offset < 0 ? '-' : '+', magnitude / 3600, magnitude / 60 % 60);
  return text;
}

}  // namespace brambix::cron_calculator
