// The cron schedule model and its parser: four dialects, their field layouts,
// list items with the special day kinds, and every message a bad field gets.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace brambix::cron_calculator {

enum class Dialect { Standard, Seconds, Quartz, Aws };
enum class FieldName { Second, Minute, Hour, DayOfMonth, Month, DayOfWeek, Year };

enum class ItemKind {
  All,
  Value,
  Range,
  Step,
  Last,
  LastOffset,
  NearestWeekday,
  LastWeekday,
  LastDayOfWeek,
  NthDayOfWeek,
};

// One element of a comma-separated list. Day-of-week numbers are kept as typed
// (value, from, to) so the values can be folded after stepping; `day` of the
// weekday kinds is already 0-6, Sunday first.
struct Item {
  ItemKind kind = ItemKind::All;
  bool any = false;   // All: came from "?"
  bool star = false;  // Step: the base was "*" or "?"
  int value = 0;
  int from = 0;
  int to = 0;
  int step = 0;
  int offset = 0;
  int day = 0;
  int nth = 0;
};

struct Field {
  FieldName name = FieldName::Minute;
  std::u16string text;
  std::vector<Item> items;
  std::vector<int> values;  // sorted, distinct; day of week folded to 0-6
  bool wildcard = false;
};

struct Schedule {
  Dialect dialect = Dialect::Standard;
  std::vector<Field> fields;
  bool dayOr = false;
  std::optional<std::u16string> macro;  // as typed
  std::u16string expanded;              // the macro's five fields

  const Field* field(FieldName name) const;
};

struct ParseResult {
  bool ok = false;
  Schedule schedule;
  std::string error;
  int fieldIndex = -1;            // the failing field, for a field error
  std::optional<Dialect> layout;  // its layout, for a field error
};

const std::vector<FieldName>& layoutOf(Dialect dialect);
std::string_view dialectId(Dialect dialect);
std::string_view dialectDescription(Dialect dialect);
std::string_view fieldId(FieldName name);
std::string_view fieldLabel(FieldName name);

// The words of an expression, split at JavaScript whitespace.
std::vector<std::u16string_view> splitWords(std::u16string_view text);
// A known macro's five-field text ("@daily" -> "0 0 * * *"), matched in any case.
std::optional<std::u16string_view> macroExpansion(std::u16string_view word);

ParseResult parseCron(std::u16string_view expression, bool aws);

// The 0-6 weekday (Sunday first) of a day-of-week number as the dialect writes it.
int foldWeekday(int value, Dialect dialect);

}  // namespace brambix::cron_calculator
