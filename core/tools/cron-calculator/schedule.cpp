/*
 * Parses a cron expression into a Schedule of Fields. parseCron trims the input, expands @ macros
 * by parsing their five-field text, and picks a dialect from the word count, the aws flag and any
 * "?". It then runs one FieldParse per word with that field's bounds. Each FieldParse splits its
 * word on commas and turns every piece into an Item through element. It expands values, ranges,
 * steps and "*" into a sorted, de-duplicated values list with weekdays folded so 0 is Sunday. L, W
 * and # items are kept only as items. The first failing word stops parsing and reports its message
 * and index.
 */
#include "core/tools/cron-calculator/schedule.h"

#include <algorithm>
#include <array>
#include <set>

#include "core/lib/js/whitespace.h"
#include "core/lib/text/utf16.h"

namespace brambix::cron_calculator {
namespace {

using text::utf16ToUtf8;

struct Bounds {
  int min;  // accepted as typed
  int max;
  int starMin;  // what "*" covers
  int starMax;
  std::string_view hint;
  std::string_view range;  // in "is out of range" messages
};

Bounds boundsOf(FieldName name, Dialect dialect) {
  // Quartz and AWS number the week from Sunday 1 to Saturday 7.
  const bool sundayOne = dialect == Dialect::Quartz || dialect == Dialect::Aws;
  switch (name) {
    case FieldName::Second:
    case FieldName::Minute: return {0, 59, 0, 59, "0 to 59", "0 to 59"};
    case FieldName::Hour: return {0, 23, 0, 23, "0 to 23", "0 to 23"};
    case FieldName::DayOfMonth: return {1, 31, 1, 31, "1 to 31", "1 to 31"};
    case FieldName::Month: return {1, 12, 1, 12, "JAN to DEC, or 1 to 12", "1 to 12"};
    case FieldName::Year: return {1970, 2099, 1970, 2099, "1970 to 2099", "1970 to 2099"};
    case FieldName::DayOfWeek:
      if (sundayOne) return {1, 7, 1, 7, "SUN to SAT, or 1 to 7 (1 is Sunday)", "1 to 7 (1 is Sunday)"};
      // Standard and seconds-first accept 7 as typed, but "*" covers only 0 to 6.
      return {0, 7, 0, 6, "SUN to SAT, or 0 to 7 (0 and 7 are Sunday)", "0 to 7 (0 and 7 are Sunday)"};
  }
  return {0, 0, 0, 0, "", ""};
}

constexpr std::array<std::string_view, 12> kMonths = {"JAN", "FEB", "MAR", "APR", "MAY", "JUN",
                                                      "JUL", "AUG", "SEP", "OCT", "NOV", "DEC"};
constexpr std::array<std::string_view, 7> kDays = {"SUN", "MON", "TUE", "WED", "THU", "FRI", "SAT"};

// ASCII-only uppercasing; every other character passes through unchanged.
char16_t upper(char16_t c) { return c >= u'a' && c <= u'z' ? static_cast<char16_t>(c - 32) : c; }

// Exact-length, case-insensitive comparison against an uppercase ASCII word.
bool sameAscii(std::u16string_view text, std::string_view word) {
  if (text.size() != word.size()) return false;
  for (std::size_t i = 0; i < text.size(); ++i) {
    if (upper(text[i]) != static_cast<char16_t>(word[i])) return false;
  }
  return true;
}

bool allDigits(std::u16string_view text) {
  return !text.empty() && std::all_of(text.begin(), text.end(), [](char16_t c) { return c >= u'0' && c <= u'9'; });
}

// Digits as a number, held at a ceiling so long runs stay out of range without overflow.
int digitsValue(std::u16string_view digits) {
  long long value = 0;
  // For example, "99999999999" stops at 1000000000, which is outside every field's bounds.
  for (char16_t c : digits) value = std::min<long long>(value * 10 + (c - u'0'), 1'000'000'000);
  return static_cast<int>(value);
}

// Zero-based position of a name in the list, or -1; "JAN" gives 0.
int nameIndex(std::u16string_view text, const auto& names) {
  for (std::size_t i = 0; i < names.size(); ++i) {
    if (sameAscii(text, names[i])) return static_cast<int>(i);
  }
  return -1;
}

// Parses one word of the expression. Each method returns false once fail has stored error with the
// field label in front, such as "Minute: 75 is out of range. Use 0 to 59."
struct FieldParse {
  FieldName name;
  Dialect dialect;
  Bounds bounds;
  std::string label;
  std::string error;

  bool fail(std::string message) {
    error = label + ": " + std::move(message);
    return false;
  }
  static std::string quoted(std::u16string_view item) { return "\"" + utf16ToUtf8(item) + "\""; }

  // Digits are checked against the typed bounds. Names map into the dialect's own numbering, so
  // "MON" gives 1 in standard cron and 2 in Quartz or AWS. Any other text fails.
  bool single(std::u16string_view text, int& out) {
    if (allDigits(text)) {
      out = digitsValue(text);
      if (out < bounds.min || out > bounds.max) {
        return fail(utf16ToUtf8(text) + " is out of range. Use " + std::string(bounds.range) + ".");
      }
      return true;
    }
    if (name == FieldName::Month) {
      const int index = nameIndex(text, kMonths);
      if (index < 0) return fail(quoted(text) + " is not a month name. Use JAN to DEC, or 1 to 12.");
      out = index + 1;
      return true;
    }
    if (name == FieldName::DayOfWeek) {
      const int index = nameIndex(text, kDays);
      if (index < 0) return fail(quoted(text) + " is not a day name. Use " + std::string(bounds.hint) + ".");
      out = bounds.min == 1 ? index + 1 : index;
      return true;
    }
    return fail(quoted(text) + " is not a number. Use " + std::string(bounds.hint) + ".");
  }

  // Splits at the first dash. An empty side or a second dash fails, as in "1-" or "1-2-3". "5-1"
  // fails as backward, so ranges never wrap.
  bool range(std::u16string_view text, std::u16string_view item, int& from, int& to) {
    const auto dash = text.find(u'-');
    const auto start = text.substr(0, dash);
    const auto end = text.substr(dash + 1);
    if (start.empty() || end.empty() || end.find(u'-') != std::u16string_view::npos) {
      return fail(quoted(item) + " is not a valid range. Write it as start-end, as in 1-5.");
    }
    if (!single(start, from) || !single(end, to)) return false;
    if (from > to) {
      return fail("the range " + utf16ToUtf8(start) + "-" + utf16ToUtf8(end) +
                  " goes backward. Write the smaller value first, or split it into two ranges.");
    }
    return true;
  }

  // Leaves out empty when no special form matches, so element goes on with ordinary parsing. "L-3"
  // becomes LastOffset 3, and "15W" becomes the weekday nearest day 15, with the day checked by
  // single.
  bool dayOfMonthSpecial(std::u16string_view item, std::optional<Item>& out) {
    if (sameAscii(item, "L")) {
      out = Item{.kind = ItemKind::Last};
    } else if (sameAscii(item, "LW")) {
      out = Item{.kind = ItemKind::LastWeekday};
    } else if (item.size() > 2 && upper(item[0]) == u'L' && item[1] == u'-' && allDigits(item.substr(2))) {
      const int offset = digitsValue(item.substr(2));
      if (offset < 1 || offset > 30) return fail("the offset in " + quoted(item) + " must be 1 to 30.");
      out = Item{.kind = ItemKind::LastOffset, .offset = offset};
    } else if (item.size() > 1 && upper(item.back()) == u'W' && allDigits(item.substr(0, item.size() - 1))) {
      int day = 0;
      if (!single(item.substr(0, item.size() - 1), day)) return false;
      out = Item{.kind = ItemKind::NearestWeekday, .day = day};
    }
    return true;
  }

  // A bare "L" is Saturday stored as a plain value: 7 in Quartz and AWS, 6 otherwise. "5L" and
  // "2#1" store their day already folded, so standard "2#1" is the first Monday.
  bool dayOfWeekSpecial(std::u16string_view item, std::optional<Item>& out) {
    if (sameAscii(item, "L")) {
      out = Item{.kind = ItemKind::Value, .value = bounds.min == 1 ? 7 : 6};
      return true;
    }
    if (item.size() > 1 && upper(item.back()) == u'L') {
      int day = 0;
      if (!single(item.substr(0, item.size() - 1), day)) return false;
      out = Item{.kind = ItemKind::LastDayOfWeek, .day = foldWeekday(day, dialect)};
      return true;
    }
    const auto hash = item.find(u'#');
    // A "#" with nothing before it, or a non-digit after it, falls through to ordinary parsing.
    if (hash != std::u16string_view::npos && hash > 0 && allDigits(item.substr(hash + 1))) {
      int day = 0;
      if (!single(item.substr(0, hash), day)) return false;
      const int nth = digitsValue(item.substr(hash + 1));
      if (nth < 1 || nth > 5) return fail("the number after \"#\" in " + quoted(item) + " must be 1 to 5.");
      out = Item{.kind = ItemKind::NthDayOfWeek, .day = foldWeekday(day, dialect), .nth = nth};
    }
    return true;
  }

  // Checks run in a set order: "*" and "?", then the day specials, then rejection of L, W and #
  // elsewhere, then step, range and single value.
  bool element(std::u16string_view item, Item& out) {
    const bool dayField = name == FieldName::DayOfMonth || name == FieldName::DayOfWeek;
    if (item == u"*") {
      out = Item{.kind = ItemKind::All};
      return true;
    }
    if (item == u"?") {
      if (!dayField) return fail("\"?\" only works in the day-of-month and day-of-week fields.");
      out = Item{.kind = ItemKind::All, .any = true};
      return true;
    }
    // An empty item comes from a leading, doubled or trailing comma, such as ",5" or "5,,6".
    if (item.empty()) return fail("a list has an empty item. Remove the extra comma.");
    std::optional<Item> special;
    if (name == FieldName::DayOfMonth && !dayOfMonthSpecial(item, special)) return false;
    if (name == FieldName::DayOfWeek && !dayOfWeekSpecial(item, special)) return false;
    if (special) {
      out = *special;
      return true;
    }
    // Month is exempt because month names such as JUL and NOV contain L or W.
    if (!dayField && name != FieldName::Month && std::any_of(item.begin(), item.end(), [](char16_t c) {
          return upper(c) == u'L' || upper(c) == u'W' || c == u'#';
        })) {
      return fail(quoted(item) + " uses L, W, or #. These only work in the day-of-month and day-of-week fields.");
    }
    const auto slash = item.find(u'/');
    if (slash != std::u16string_view::npos) {
      if (item.find(u'/', slash + 1) != std::u16string_view::npos)
        return fail(quoted(item) + " has more than one \"/\".");
      const auto base = item.substr(0, slash);
      const auto stepText = item.substr(slash + 1);
      if (!allDigits(stepText) || digitsValue(stepText) < 1) {
        return fail("the step in " + quoted(item) + " must be a whole number of 1 or more.");
      }
      out = Item{.kind = ItemKind::Step, .step = digitsValue(stepText)};
      if (base == u"*" || base == u"?") {
        out.star = true;
        out.from = bounds.starMin;
        out.to = bounds.starMax;
        return true;
      }
      // "10-30/5" steps within the range and carries the range's own checks.
      if (base.find(u'-') != std::u16string_view::npos) return range(base, item, out.from, out.to);
      // "5/15" runs from 5 to the star maximum: minutes 5, 20, 35 and 50.
      out.to = bounds.starMax;
      return single(base, out.from);
    }
    if (item.find(u'-') != std::u16string_view::npos) {
      out = Item{.kind = ItemKind::Range};
      return range(item, item, out.from, out.to);
    }
    out = Item{.kind = ItemKind::Value};
    return single(item, out.value);
  }

  // L, W and # items add no values, only items. A day field made only of them has an empty values
  // list.
  bool parse(std::u16string_view text, Field& field) {
    field.name = name;
    field.text = std::u16string(text);
    std::set<int> values;
    const auto add = [&](int value) {
      // Weekdays are folded before insertion, so in standard cron 0 and 7 both store Sunday 0
      // once.
      values.insert(name == FieldName::DayOfWeek ? foldWeekday(value, dialect) : value);
    };
    std::size_t start = 0;
    while (true) {
      const auto comma = text.find(u',', start);
      const auto piece =
          text.substr(start, comma == std::u16string_view::npos ? std::u16string_view::npos : comma - start);
      Item item;
      if (!element(piece, item)) return false;
      switch (item.kind) {
        case ItemKind::All:
          for (int v = bounds.starMin; v <= bounds.starMax; ++v) add(v);
          break;
        case ItemKind::Value: add(item.value); break;
        case ItemKind::Range:
          for (int v = item.from; v <= item.to; ++v) add(v);
          break;
        case ItemKind::Step:
          for (int v = item.from; v <= item.to; v += item.step) add(v);
          break;
        default: break;
      }
      field.items.push_back(item);
      if (comma == std::u16string_view::npos) break;
      start = comma + 1;
    }
    field.values.assign(values.begin(), values.end());
    field.wildcard = field.items.size() == 1 && field.items[0].kind == ItemKind::All;
    return true;
  }
};

bool beginsWithAny(std::u16string_view text) { return !text.empty() && (text[0] == u'*' || text[0] == u'?'); }

}  // namespace

// A six-word Quartz expression uses only the first six entries of the quartz layout, leaving out
// Year.
const std::vector<FieldName>& layoutOf(Dialect dialect) {
  using enum FieldName;
  static const std::vector<FieldName> standard = {Minute, Hour, DayOfMonth, Month, DayOfWeek};
  static const std::vector<FieldName> seconds = {Second, Minute, Hour, DayOfMonth, Month, DayOfWeek};
  static const std::vector<FieldName> quartz = {Second, Minute, Hour, DayOfMonth, Month, DayOfWeek, Year};
  static const std::vector<FieldName> aws = {Minute, Hour, DayOfMonth, Month, DayOfWeek, Year};
  switch (dialect) {
    case Dialect::Standard: return standard;
    case Dialect::Seconds: return seconds;
    case Dialect::Quartz: return quartz;
    case Dialect::Aws: return aws;
  }
  return standard;
}

std::string_view dialectId(Dialect dialect) {
  switch (dialect) {
    case Dialect::Standard: return "standard";
    case Dialect::Seconds: return "seconds";
    case Dialect::Quartz: return "quartz";
    case Dialect::Aws: return "aws";
  }
  return "";
}

std::string_view dialectDescription(Dialect dialect) {
  switch (dialect) {
    case Dialect::Standard: return "Standard cron (5 fields)";
    case Dialect::Seconds: return "Seconds first (6 fields, as in Spring and node-cron)";
    case Dialect::Quartz: return "Quartz (seconds first, 1 is Sunday)";
    case Dialect::Aws: return "AWS EventBridge (with year, 1 is Sunday)";
  }
  return "";
}

std::string_view fieldId(FieldName name) {
  constexpr std::array<std::string_view, 7> ids = {"second", "minute",    "hour", "dayOfMonth",
                                                   "month",  "dayOfWeek", "year"};
  // Indexed by the numeric value of name.
  return ids[static_cast<int>(name)];
}

std::string_view fieldLabel(FieldName name) {
  constexpr std::array<std::string_view, 7> labels = {"Second", "Minute",      "Hour", "Day of month",
                                                      "Month",  "Day of week", "Year"};
  return labels[static_cast<int>(name)];
}

// A linear search that returns nullptr when the layout lacks the field, such as Second in standard
// cron.
const Field* Schedule::field(FieldName name) const {
  for (const auto& f : fields) {
    if (f.name == name) return &f;
  }
  return nullptr;
}

// Quartz and AWS move 1 to 7 down to 0 to 6, so 1 (Sunday) becomes 0 and 7 (Saturday) becomes 6.
// Other dialects map 7 to 0.
int foldWeekday(int value, Dialect dialect) {
  if (dialect == Dialect::Quartz || dialect == Dialect::Aws) return ((value - 1) % 7 + 7) % 7;
  return value % 7;
}

// The returned views point into text, so text must outlive them.
std::vector<std::u16string_view> splitWords(std::u16string_view text) {
  std::vector<std::u16string_view> words;
  std::size_t i = 0;
  while (i < text.size()) {
    while (i < text.size() && js::isJsWhitespace(text[i])) ++i;
    const std::size_t start = i;
    while (i < text.size() && !js::isJsWhitespace(text[i])) ++i;
    if (i > start) words.push_back(text.substr(start, i - start));
  }
  return words;
}

// Matching ignores case, so "@Daily" expands. The returned view points at a static literal.
std::optional<std::u16string_view> macroExpansion(std::u16string_view word) {
  static constexpr std::array<std::pair<std::string_view, std::u16string_view>, 7> macros = {{
      {"@YEARLY", u"0 0 1 1 *"},
      {"@ANNUALLY", u"0 0 1 1 *"},
      {"@MONTHLY", u"0 0 1 * *"},
      {"@WEEKLY", u"0 0 * * 0"},
      {"@DAILY", u"0 0 * * *"},
      {"@MIDNIGHT", u"0 0 * * *"},
      {"@HOURLY", u"0 * * * *"},
  }};
  for (const auto& [name, expansion] : macros) {
    if (sameAscii(word, name)) return expansion;
  }
  return std::nullopt;
}

ParseResult parseCron(std::u16string_view expression, bool aws) {
  ParseResult result;
  const auto text = js::trimJs(expression);
  if (text.empty()) {
    result.error = "Enter a cron expression, such as 0 9 * * 1-5 or @daily.";
    return result;
  }
  if (text[0] == u'@') {
    if (sameAscii(text, "@REBOOT")) {
      result.error = "@reboot runs once when cron starts. It has no time schedule, so there are no next runs to show.";
      return result;
    }
    const auto expansion = macroExpansion(text);
    if (!expansion) {
      result.error = "Unknown macro \"" + utf16ToUtf8(text) +
                     "\". Use @yearly, @annually, @monthly, @weekly, @daily, @midnight, or @hourly.";
      return result;
    }
    // Expansions are five-field standard text, so they are parsed with aws off. macro and expanded
    // then record the word as typed and its fields.
    result = parseCron(*expansion, false);
    result.schedule.macro = std::u16string(text);
    result.schedule.expanded = std::u16string(*expansion);
    return result;
  }
  const auto words = splitWords(text);
  const auto count = words.size();
  Dialect dialect = Dialect::Standard;
  if (aws) {
    // AWS input needs exactly six words, with the year last.
    if (count != 6) {
      result.error = "AWS cron expressions have 6 fields (minute hour day-of-month month day-of-week year). Found " +
                     std::to_string(count) + ".";
      return result;
    }
    dialect = Dialect::Aws;
  } else if (count == 5) {
    dialect = Dialect::Standard;
  } else if (count == 6) {
    // A "?" anywhere in six words means Quartz without a year; otherwise the six words are
    // seconds-first.
    const bool question = std::any_of(words.begin(), words.end(), [](auto w) { return w.find(u'?') != w.npos; });
    dialect = question ? Dialect::Quartz : Dialect::Seconds;
  } else if (count == 7) {
    dialect = Dialect::Quartz;
  } else {
    result.error =
        "Expected 5 fields (minute hour day-of-month month day-of-week), or 6 to 7 with seconds first. Found " +
        std::to_string(count) + ".";
    return result;
  }
  // Quartz's year may be absent: the layout is as long as the words.
  const auto& layout = layoutOf(dialect);
  result.schedule.dialect = dialect;
  for (std::size_t i = 0; i < count; ++i) {
    // The label becomes the prefix of every error message from this word.
    FieldParse parser{layout[i], dialect, boundsOf(layout[i], dialect), std::string(fieldLabel(layout[i])), {}};
    Field field;
    if (!parser.parse(words[i], field)) {
      result.error = parser.error;
      // fieldIndex and layout let the caller point at the word that failed.
      result.fieldIndex = static_cast<int>(i);
      result.layout = dialect;
      return result;
    }
    result.schedule.fields.push_back(std::move(field));
  }
  const auto* dom = result.schedule.field(FieldName::DayOfMonth);
  const auto* dow = result.schedule.field(FieldName::DayOfWeek);
  result.schedule.dayOr = dialect == Dialect::Standard && !beginsWithAny(dom->text) && !beginsWithAny(dow->text);
  result.ok = true;
  return result;
}

}  // namespace brambix::cron_calculator
