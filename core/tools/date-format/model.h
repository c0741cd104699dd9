// The dialect-neutral model of a date format: parts (literal text, fields,
// fractional seconds, and raw tokens that only some dialects have) and the nine
// dialects that read and write them.
#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace brambix::date_format {

enum class Dialect { Go, C, Python, Ruby, Java, DateFns, Moment, Php, Dotnet };
inline constexpr std::array<Dialect, 9> kDialects = {Dialect::Go,     Dialect::C,    Dialect::Python,
                                                     Dialect::Ruby,   Dialect::Java, Dialect::DateFns,
                                                     Dialect::Moment, Dialect::Php,  Dialect::Dotnet};

std::string_view dialectId(Dialect dialect);
std::string_view dialectLabel(Dialect dialect);
std::optional<Dialect> dialectFromId(std::string_view id);
bool isStrftime(Dialect dialect);

enum class FieldId {
  Year,
  Year2,
  IsoWeekYear,
  IsoWeek,
  Quarter,
  Month,
  Month2,
  MonthShort,
  MonthLong,
  Day,
  Day2,
  DaySpace,
  DaySuffix,
  DayOfYear,
  DayOfYear3,
  DayOfYearSpace,
  DayOfYear0,
  WeekdayShort,
  WeekdayLong,
  WeekdayIso,
  Weekday0,
  Hour,
  Hour2,
  HourSpace,
  Hour12,
  Hour12_2,
  Hour12Space,
  Minute,
  Minute2,
  Second,
  Second2,
  Ampm,
  AmpmLower,
  Offset,
  OffsetColon,
  OffsetHour,
  OffsetZ,
  OffsetColonZ,
  OffsetHourZ,
  ZoneAbbr,
  ZoneId,
  Unix,
  UnixMs,
};
inline constexpr int kFieldCount = 43;

std::string_view fieldIdName(FieldId field);
std::string_view fieldMeaning(FieldId field);

enum class PartKind { Literal, Field, Fraction, Raw };

// Texts are UTF-8.
struct Part {
  PartKind kind = PartKind::Literal;
  std::string text;  // Literal: what is printed; Raw: the token as written
  std::string src;   // how it was written
  FieldId field = FieldId::Year;
  int digits = 0;  // Fraction: 1-9
  bool trim = false;
  std::string sep;                // Fraction: "." or "," before it, or empty
  Dialect dialect = Dialect::Go;  // Raw: where it came from
  std::string label;              // Raw: its meaning

  static Part literal(std::string text, std::string src) {
    Part part;
    part.text = std::move(text);
    part.src = std::move(src);
    return part;
  }
  static Part ofField(FieldId field, std::string src) {
    Part part;
    part.kind = PartKind::Field;
    part.field = field;
    part.src = std::move(src);
    return part;
  }
  static Part fraction(int digits, bool trim, std::string src) {
    Part part;
    part.kind = PartKind::Fraction;
    part.digits = digits;
    part.trim = trim;
    part.src = std::move(src);
    return part;
  }
  static Part raw(Dialect dialect, std::string text, std::string label) {
    Part part;
    part.kind = PartKind::Raw;
    part.dialect = dialect;
    part.src = text;
    part.text = std::move(text);
    part.label = std::move(label);
    return part;
  }
};

// Each text once, in order of first occurrence.
class Warnings {
 public:
  void add(std::string text);
  const std::vector<std::string>& list() const { return list_; }

 private:
  std::vector<std::string> list_;
};

struct ParsedFormat {
  std::vector<Part> parts;
  Warnings warnings;
};

// The "Meaning" column of the token table.
std::string partMeaning(const Part& part);

}  // namespace brambix::date_format
