/*
 * Tables give each dialect its id and label and each field its name and meaning. Each table is
 * indexed by its enum's numeric value, so the row order of kFields and kDialectInfo must follow
 * the FieldId and Dialect declarations in model.h. dialectFromId maps an id back by scanning
 * kDialects. Warnings keeps each warning text once. partMeaning builds the "Meaning" text of a
 * single part from these tables.
 */
#include "core/tools/date-format/model.h"

#include <algorithm>

namespace brambix::date_format {
namespace {

struct FieldInfo {
  std::string_view name;
  std::string_view meaning;
};

// Rows follow FieldId's order, and kFieldCount sizes the array. Adding a field therefore means
// changing the enum, the count and this table together. The names are what part_json writes as
// "field".
constexpr std::array<FieldInfo, kFieldCount> kFields = {{
    {"year", "Year, 4 digits"},
    {"year2", "Year, 2 digits"},
    {"isoWeekYear", "ISO week-numbering year"},
    {"isoWeek", "ISO week number, 2 digits"},
    {"quarter", "Quarter (1 to 4)"},
    {"month", "Month (1 to 12)"},
    {"month2", "Month, 2 digits"},
    {"monthShort", "Month name, short (Jan)"},
    {"monthLong", "Month name (January)"},
    {"day", "Day of month (1 to 31)"},
    {"day2", "Day of month, 2 digits"},
    {"daySpace", "Day of month, padded with a space"},
    {"daySuffix", "Ordinal suffix (st, nd, rd, th)"},
    {"dayOfYear", "Day of year (1 to 366)"},
    {"dayOfYear3", "Day of year, 3 digits"},
    {"dayOfYearSpace", "Day of year, padded with spaces"},
    {"dayOfYear0", "Day of year from 0 (0 to 365)"},
    {"weekdayShort", "Weekday name, short (Mon)"},
    {"weekdayLong", "Weekday name (Monday)"},
    {"weekdayIso", "Weekday number, Monday is 1"},
    {"weekday0", "Weekday number, Sunday is 0"},
    {"hour", "Hour, 24-hour (0 to 23)"},
    {"hour2", "Hour, 24-hour, 2 digits"},
    {"hourSpace", "Hour, 24-hour, padded with a space"},
    {"hour12", "Hour, 12-hour (1 to 12)"},
    {"hour12_2", "Hour, 12-hour, 2 digits"},
    {"hour12Space", "Hour, 12-hour, padded with a space"},
    {"minute", "Minute (0 to 59)"},
    {"minute2", "Minute, 2 digits"},
    {"second", "Second (0 to 59)"},
    {"second2", "Second, 2 digits"},
    {"ampm", "AM or PM"},
    {"ampmLower", "am or pm"},
    {"offset", "UTC offset (-0700)"},
    {"offsetColon", "UTC offset (-07:00)"},
    {"offsetHour", "UTC offset, hours only (-07)"},
    {"offsetZ", "UTC offset, Z for UTC (-0700)"},
    {"offsetColonZ", "UTC offset, Z for UTC (-07:00)"},
    {"offsetHourZ", "UTC offset, Z for UTC (-07)"},
    {"zoneAbbr", "Time zone abbreviation (MST)"},
    {"zoneId", "Time zone ID (America/Denver)"},
    {"unix", "Unix time in seconds"},
    {"unixMs", "Unix time in milliseconds"},
}};

struct DialectInfo {
  std::string_view id;
  std::string_view label;
};

// Rows follow Dialect's order. The ids are the only strings dialectFromId accepts.
constexpr std::array<DialectInfo, 9> kDialectInfo = {{
    {"go", "Go"},
    {"c", "C strftime"},
    {"python", "Python strftime"},
    {"ruby", "Ruby strftime"},
    {"java", "Java / Kotlin / Swift"},
    {"datefns", "date-fns"},
    {"moment", "Moment.js / Day.js"},
    {"php", "PHP date()"},
    {"dotnet", ".NET"},
}};

}  // namespace

std::string_view dialectId(Dialect dialect) { return kDialectInfo[static_cast<int>(dialect)].id; }
std::string_view dialectLabel(Dialect dialect) { return kDialectInfo[static_cast<int>(dialect)].label; }

// A linear scan with exact, case-sensitive comparison. An unknown id, including an empty one,
// gives nullopt.
std::optional<Dialect> dialectFromId(std::string_view id) {
  for (Dialect dialect : kDialects) {
    if (dialectId(dialect) == id) return dialect;
  }
  return std::nullopt;
}

// These are exactly the three dialects that readFormat sends to the strftime reader.
bool isStrftime(Dialect dialect) {
  return dialect == Dialect::C || dialect == Dialect::Python || dialect == Dialect::Ruby;
}

std::string_view fieldIdName(FieldId field) { return kFields[static_cast<int>(field)].name; }
std::string_view fieldMeaning(FieldId field) { return kFields[static_cast<int>(field)].meaning; }

void Warnings::add(std::string text) {
  // A text already present is dropped, so a warning raised by several tokens shows once, at its
  // first position.
  if (std::find(list_.begin(), list_.end(), text) == list_.end()) list_.push_back(std::move(text));
}

std::string partMeaning(const Part& part) {
  switch (part.kind) {
    case PartKind::Literal: return "Text";
    case PartKind::Field: return std::string(fieldMeaning(part.field));
    case PartKind::Raw: return part.label;
    case PartKind::Fraction:
      // With 3 digits and trim this gives "Fractional seconds, 3 digits, trailing zeros removed".
      // With 1 digit it says "1 digit".
      return "Fractional seconds, " + std::to_string(part.digits) + (part.digits == 1 ? " digit" : " digits") +
             (part.trim ? ", trailing zeros removed" : "");
  }
  // Reached only for a kind value outside the four enumerators.
  return "";
}

}  // namespace brambix::date_format
