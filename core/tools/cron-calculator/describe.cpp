/*
 * Turns a parsed Schedule into English. describeSchedule gathers phrases in a fixed order (time of
 * day, day fields, month, year), joins them with commas and capitalises the first letter.
 * describeFieldIn words one field in one of two ways. When every item is a plain value it words
 * the expanded values list. Otherwise it words the items one by one through describeItem. Weekday
 * numbers are folded so that index 0 of kDayNames is Sunday in every dialect. compactValues
 * separately shortens the sorted values for a table, and readAsLine names the dialect and notes
 * macro expansion and the either-day rule.
 */
#include "core/tools/cron-calculator/describe.h"

#include <algorithm>
#include <array>
#include <vector>

#include "core/lib/text/utf16.h"

namespace brambix::cron_calculator {
namespace {

// Indexed by month number minus one, so the value 1 reads as January.
constexpr std::array<std::string_view, 12> kMonthNames = {"January",   "February", "March",    "April",
                                                          "May",       "June",     "July",     "August",
                                                          "September", "October",  "November", "December"};
// Indexed by a folded weekday, where 0 is Sunday whatever the dialect.
constexpr std::array<std::string_view, 7> kDayNames = {"Sunday",   "Monday", "Tuesday", "Wednesday",
                                                       "Thursday", "Friday", "Saturday"};
// Short labels used only by compactValues.
constexpr std::array<std::string_view, 12> kMonthShort = {"JAN", "FEB", "MAR", "APR", "MAY", "JUN",
                                                          "JUL", "AUG", "SEP", "OCT", "NOV", "DEC"};
constexpr std::array<std::string_view, 7> kDayShort = {"SUN", "MON", "TUE", "WED", "THU", "FRI", "SAT"};
// Indexed by nth minus one; the parser accepts only nth from 1 to 5, so the index stays within the
// five entries.
constexpr std::array<std::string_view, 5> kOrdinals = {"first", "second", "third", "fourth", "fifth"};

// Singular and plural unit words for a field; describeItem picks one by count or by step size.
struct Units {
  std::string_view one;
  std::string_view many;
};

// The empty pair is returned only for a FieldName value outside the switch.
Units unitsOf(FieldName name) {
  switch (name) {
    case FieldName::Second: return {"second", "seconds"};
    case FieldName::Minute: return {"minute", "minutes"};
    case FieldName::Hour: return {"hour", "hours"};
    case FieldName::DayOfMonth: return {"day", "days"};
    case FieldName::Month: return {"month", "months"};
    case FieldName::DayOfWeek: return {"day of the week", "days of the week"};
    case FieldName::Year: return {"year", "years"};
  }
  return {"", ""};
}

// "a", "a and b", "a, b and c".
std::string joinList(const std::vector<std::string>& items) {
  std::string out;
  for (std::size_t i = 0; i < items.size(); ++i) {
    // Only the gap before the last item is " and ", so three items give "a, b and c" and an empty
    // list gives an empty string.
    if (i > 0) out += i + 1 == items.size() ? " and " : ", ";
    out += items[i];
  }
  return out;
}

// Month and weekday values read as names; every other field reads as a number with a unit word.
bool named(FieldName name) { return name == FieldName::Month || name == FieldName::DayOfWeek; }

// A number as the description reads it; day-of-week numbers arrive folded.
std::string nameOf(FieldName name, int value) {
  // A month outside 1 to 12 falls through to the plain number.
  if (name == FieldName::Month && value >= 1 && value <= 12) return std::string(kMonthNames[value - 1]);
  // The double modulo keeps negatives in 0 to 6: -1 becomes 6 (Saturday) and 7 becomes 0 (Sunday).
  if (name == FieldName::DayOfWeek) return std::string(kDayNames[((value % 7) + 7) % 7]);
  return std::to_string(value);
}

// True for a field with no items, since all_of holds on an empty range.
bool allOf(const Field& field, auto test) { return std::all_of(field.items.begin(), field.items.end(), test); }
// True for a plain list such as 5,10,15, which lets describeFieldIn word the expanded values
// instead of the items.
bool allValues(const Field& field) {
  return allOf(field, [](const Item& item) { return item.kind == ItemKind::Value; });
}

// Words one item. describeFieldIn uses it only when a field mixes kinds, and joins the results
// with joinList.
std::string describeItem(const Field& field, const Item& item, Dialect dialect) {
  const auto units = unitsOf(field.name);
  // Value, range and step numbers in a weekday field are stored as typed, so they are folded here;
  // a Quartz 1 becomes Sunday 0 before nameOf sees it.
  const auto fold = [&](int value) { return field.name == FieldName::DayOfWeek ? foldWeekday(value, dialect) : value; };
  const auto value = [&](int v) {
    return named(field.name) ? nameOf(field.name, fold(v)) : std::string(units.one) + " " + std::to_string(v);
  };
  switch (item.kind) {
    // The any flag comes only from "?", which the parser allows only in the day fields, hence "any
    // day".
    case ItemKind::All: return item.any ? "any day" : "every " + std::string(units.one);
    case ItemKind::Value: return value(item.value);
    case ItemKind::Range:
      if (named(field.name))
        return nameOf(field.name, fold(item.from)) + " through " + nameOf(field.name, fold(item.to));
      // A range in a numbered field reads as, for example, "hours 9 through 17".
      return std::string(units.many) + " " + std::to_string(item.from) + " through " + std::to_string(item.to);
    case ItemKind::Step: {
      std::string text =
          "every " + std::to_string(item.step) + " " + std::string(item.step == 1 ? units.one : units.many);
      // A bounded step names its span; minute "5/10" has its end set by the parser to the star
      // maximum and reads "every 10 minutes from 5 through 59".
      if (!item.star) {
        text += " from " + nameOf(field.name, fold(item.from)) + " through " + nameOf(field.name, fold(item.to));
      }
      return text;
    }
    case ItemKind::Last: return "the last day of the month";
    case ItemKind::LastOffset:
      return std::to_string(item.offset) + (item.offset == 1 ? " day" : " days") + " before the last day of the month";
    case ItemKind::NearestWeekday: return "the weekday nearest day " + std::to_string(item.day) + " of the month";
    case ItemKind::LastWeekday: return "the last weekday of the month";
    // The day of L and # items was already folded at parse time, so it goes straight to nameOf.
    case ItemKind::LastDayOfWeek: return "the last " + nameOf(FieldName::DayOfWeek, item.day) + " of the month";
    case ItemKind::NthDayOfWeek:
      return "the " + std::string(kOrdinals[item.nth - 1]) + " " + nameOf(FieldName::DayOfWeek, item.day) +
             " of the month";
  }
  return "";
}

// Plain lists use the sorted, de-duplicated values: minute "30,0" reads "minutes 0 and 30" and a
// single value reads "minute 0". Named fields and Year get no unit word, for example "Monday and
// Friday".
std::string describeFieldIn(const Field& field, Dialect dialect) {
  std::vector<std::string> parts;
  if (allValues(field)) {
    for (int v : field.values) parts.push_back(nameOf(field.name, v));
    if (named(field.name) || field.name == FieldName::Year) return joinList(parts);
    const auto units = unitsOf(field.name);
    return std::string(field.values.size() == 1 ? units.one : units.many) + " " + joinList(parts);
  }
  // Mixed fields are worded item by item in the order written.
  for (const auto& item : field.items) parts.push_back(describeItem(field, item, dialect));
  return joinList(parts);
}

// Zero-pads single digits for clock times, so 7 becomes "07".
std::string twoDigits(int value) { return (value < 10 ? "0" : "") + std::to_string(value); }

// "on day 13 of the month", "on the last day of the month".
std::string dayOfMonthPhrase(const Field& field, Dialect dialect) {
  // The suffix is added only for values and ranges, because the L, W and # phrases already end in
  // "of the month" and steps read without it.
  const bool plain =
      allOf(field, [](const Item& item) { return item.kind == ItemKind::Value || item.kind == ItemKind::Range; });
  return "on " + describeFieldIn(field, dialect) + (plain ? " of the month" : "");
}

// True only for a field written as the single value 0, such as seconds "0", which the sentence
// leaves unsaid.
bool onlyZero(const Field& field) {
  return field.items.size() == 1 && field.items[0].kind == ItemKind::Value && field.items[0].value == 0;
}

}  // namespace

std::string describeField(const Field& field, Dialect dialect) { return describeFieldIn(field, dialect); }

// Walks the sorted values in runs of consecutive numbers. A run of three or more becomes
// "first-last", and shorter runs stay as separate labels. For example, months 1,2,3,6 give
// "JAN-MAR, JUN".
std::string compactValues(const Field& field) {
  const auto label = [&](int value) -> std::string {
    if (field.name == FieldName::Month && value >= 1 && value <= 12) return std::string(kMonthShort[value - 1]);
    if (field.name == FieldName::DayOfWeek) return std::string(kDayShort[value % 7]);
    return std::to_string(value);
  };
  std::vector<std::string> parts;
  const auto& values = field.values;
  for (std::size_t i = 0; i < values.size();) {
    std::size_t j = i;
    while (j + 1 < values.size() && values[j + 1] == values[j] + 1) ++j;
    // j - i is the run length minus one, so 2 means three values.
    if (j - i >= 2) {
      parts.push_back(label(values[i]) + "-" + label(values[j]));
    } else {
      for (std::size_t k = i; k <= j; ++k) parts.push_back(label(values[k]));
    }
    i = j + 1;
  }
  std::string out;
  for (std::size_t i = 0; i < parts.size(); ++i) out += (i ? ", " : "") + parts[i];
  return out;
}

std::string describeSchedule(const Schedule& schedule) {
  const auto describe = [&](const Field& field) { return describeFieldIn(field, schedule.dialect); };
  // Second and Year are kept as pointers because some layouts lack them. Every layout has the
  // other five fields, so those are dereferenced directly.
  const Field* second = schedule.field(FieldName::Second);
  const Field& minute = *schedule.field(FieldName::Minute);
  const Field& hour = *schedule.field(FieldName::Hour);
  const Field& dom = *schedule.field(FieldName::DayOfMonth);
  const Field& month = *schedule.field(FieldName::Month);
  const Field& dow = *schedule.field(FieldName::DayOfWeek);
  const Field* year = schedule.field(FieldName::Year);
  std::vector<std::string> phrases;

  // A missing seconds field counts as one value (second 0), so it leaves the product unchanged.
  const std::size_t secondCount = second ? second->values.size() : 1;
  // Clock times are listed when seconds and minutes are plain lists, the hour is not "*" and there
  // are at most six combinations. For example, "0,30 9,17 * * *" gives "at 09:00, 09:30, 17:00 and
  // 17:30".
  const bool listTimes = (!second || allValues(*second)) && allValues(minute) && !hour.wildcard &&
                         secondCount * minute.values.size() * hour.values.size() <= 6 && hour.values.size() <= 6;
  if (listTimes) {
    std::vector<std::string> times;
    const std::vector<int> seconds = second ? second->values : std::vector<int>{0};
    for (int h : hour.values) {
      for (int m : minute.values) {
        // Hours form the outer loop, so the times come out in clock order. A second is appended
        // only when it is nonzero, so 9:00:00 reads "09:00".
        for (int s : seconds) times.push_back(twoDigits(h) + ":" + twoDigits(m) + (s ? ":" + twoDigits(s) : ""));
      }
    }
    phrases.push_back("at " + joinList(times));
    // "every day" is said only when no day or month field narrows the days.
    if (dom.wildcard && dow.wildcard && month.wildcard) phrases.push_back("every day");
  } else {
    std::string secondPhrase;
    // Seconds of exactly 0 add nothing to the sentence.
    if (second && !onlyZero(*second)) {
      if (second->wildcard) {
        secondPhrase = "every second";
      } else if (allOf(*second, [](const Item& item) { return item.kind == ItemKind::Step && item.star; })) {
        secondPhrase = describe(*second);
      } else {
        // "of every minute" qualifies a fixed second only when the minute field is unrestricted.
        secondPhrase = "at " + describe(*second) + (minute.wildcard ? " of every minute" : "");
      }
    }
    std::string timePhrase = secondPhrase;
    // A wildcard minute is dropped when a seconds phrase exists, because a phrase such as "every
    // 10 seconds" already spans every minute.
    if (!minute.wildcard || secondPhrase.empty()) {
      std::string minutePhrase;
      if (minute.wildcard) {
        minutePhrase = "every minute";
      } else if (allValues(minute)) {
        minutePhrase = "at " + describe(minute) + (hour.wildcard ? " of every hour" : "");
      } else {
        minutePhrase = describe(minute);
      }
      timePhrase += (timePhrase.empty() ? "" : ", ") + minutePhrase;
    }
    phrases.push_back(timePhrase);
    if (!hour.wildcard) {
      // A single hour range reads as a clock window, so 9-17 gives "between 09:00 and 17:59".
      if (hour.items.size() == 1 && hour.items[0].kind == ItemKind::Range) {
        phrases.push_back("between " + twoDigits(hour.items[0].from) + ":00 and " + twoDigits(hour.items[0].to) +
                          ":59");
      } else if (allOf(hour, [](const Item& item) { return item.kind == ItemKind::Step; })) {
        phrases.push_back(describe(hour));
      } else {
        phrases.push_back("during " + describe(hour));
      }
    }
  }

  // When both day fields are set, dayOr (standard cron only) joins them with "or on", as in "on
  // day 1 of the month or on Monday"; otherwise "if it is a" says both must hold.
  if (!dom.wildcard && !dow.wildcard) {
    phrases.push_back(dayOfMonthPhrase(dom, schedule.dialect) + (schedule.dayOr ? " or on " : " if it is a ") +
                      describe(dow));
  } else if (!dom.wildcard) {
    phrases.push_back(dayOfMonthPhrase(dom, schedule.dialect));
  } else if (!dow.wildcard) {
    phrases.push_back("on " + describe(dow));
  }
  if (!month.wildcard) {
    // Month steps read as "every 3 months", without "in".
    const bool steps = allOf(month, [](const Item& item) { return item.kind == ItemKind::Step; });
    phrases.push_back((steps ? "" : "in ") + describe(month));
  }
  if (year && !year->wildcard) phrases.push_back("in " + describe(*year));

  std::string sentence;
  for (std::size_t i = 0; i < phrases.size(); ++i) sentence += (i ? ", " : "") + phrases[i];
  // Only an ASCII lowercase first letter changes; subtracting 32 maps 'a' to 'z' onto 'A' to 'Z'.
  if (!sentence.empty() && sentence[0] >= 'a' && sentence[0] <= 'z') sentence[0] = static_cast<char>(sentence[0] - 32);
  return sentence;
}

std::string readAsLine(const Schedule& schedule) {
  std::string line = "Read as " + std::string(dialectDescription(schedule.dialect));
  // Only a schedule parsed from a macro gets the spelled-out fields, such as "0 0 * * *" for
  // @daily.
  if (schedule.macro) line += ". Same as " + text::utf16ToUtf8(schedule.expanded);
  if (schedule.dayOr) line += ". A day runs when it matches either day field";
  return line + ".";
}

}  // namespace brambix::cron_calculator
