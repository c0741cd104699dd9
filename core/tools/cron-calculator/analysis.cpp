/*
 * Turns one pasted cron line into what the view and the describe verb show, and applies the visual
 * builder's edits. analyzeLine reads the line, parses it, then lines the tokens up with field
 * names. It takes the layout from a successful parse, or guesses it from the token count when
 * parsing failed, so a broken expression still gets a table. applyBuilder builds one field's text
 * from the builder's mode, writes it into the line, and accepts the result only if the whole line
 * parses again.
 */
#include "core/tools/cron-calculator/analysis.h"

#include <algorithm>

#include "core/tools/cron-calculator/describe.h"

namespace brambix::cron_calculator {
namespace {

// An AWS expression must have exactly six fields. Otherwise 5, 6 and 7 tokens map to the standard,
// seconds and Quartz layouts, and any other count has no layout.
std::optional<Dialect> layoutForCount(std::size_t count, bool aws) {
  if (aws) return count == 6 ? std::optional(Dialect::Aws) : std::nullopt;
  if (count == 5) return Dialect::Standard;
  if (count == 6) return Dialect::Seconds;
  if (count == 7) return Dialect::Quartz;
  return std::nullopt;
}

bool digitsOnly(std::u16string_view text) {
  return !text.empty() && std::all_of(text.begin(), text.end(), [](char16_t c) { return c >= u'0' && c <= u'9'; });
}

// Each comma-separated item must be non-empty digits, so "1,,2", ",5" and an empty string all
// fail.
bool digitList(std::u16string_view text) {
  std::size_t start = 0;
  while (true) {
    const auto comma = text.find(u',', start);
    if (!digitsOnly(text.substr(start, comma == text.npos ? text.npos : comma - start))) return false;
    if (comma == text.npos) return true;
    start = comma + 1;
  }
}

long long numberOf(std::u16string_view digits) {
  long long value = 0;
  // The value is capped at one billion, so a digit string of any length cannot overflow. The
  // builder only compares these values.
  for (char16_t c : digits) value = std::min<long long>(value * 10 + (c - u'0'), 1'000'000'000);
  return value;
}

}  // namespace

LineAnalysis analyzeLine(std::u16string_view line) {
  LineAnalysis analysis;
  analysis.input = readCronInput(line);
  analysis.parse = parseCron(analysis.input.expression, analysis.input.aws);
  const auto& parse = analysis.parse;
  std::u16string_view expression = analysis.input.expression;
  // Macros are expanded before splitting, so a macro line yields the tokens of its expanded fields
  // for the table.
  if (const auto expansion = macroExpansion(expression)) expression = *expansion;
  const auto tokens = splitWords(expression);

  std::optional<Dialect> layout;
  if (parse.ok) {
    analysis.sentence = describeSchedule(parse.schedule);
    analysis.readAs = readAsLine(parse.schedule);
    layout = parse.schedule.dialect;
  } else {
    layout = parse.layout ? parse.layout : layoutForCount(tokens.size(), analysis.input.aws);
  }
  if (!layout) return analysis;
  auto names = layoutOf(*layout);
  // Quartz makes the year optional, so six tokens drop the last name and still match.
  if (*layout == Dialect::Quartz && tokens.size() == 6) names.pop_back();  // no year
  if (names.size() != tokens.size()) return analysis;
  for (std::size_t i = 0; i < names.size(); ++i) {
    FieldRow row{names[i], std::u16string(tokens[i]), {}, {}, false};
    if (parse.ok) {
      const Field& field = parse.schedule.fields[i];
      row.meaning = describeField(field, parse.schedule.dialect);
      if (!field.wildcard && !field.values.empty()) row.values = compactValues(field);
    } else if (parse.fieldIndex == static_cast<int>(i)) {
      row.failing = true;
      row.meaning = "See the error above.";
    }
    analysis.rows.push_back(std::move(row));
  }
  return analysis;
}

BuilderResult applyBuilder(std::u16string_view line, std::size_t index, BuilderMode mode, std::u16string_view first,
                           std::u16string_view second) {
  BuilderResult result;
  std::u16string text;
  switch (mode) {
    // Custom text is not checked here; the reparse of the whole line below is its only check.
    case BuilderMode::Custom: text = first; break;
    case BuilderMode::Every: text = u"*"; break;
    case BuilderMode::Specific:
      if (!digitList(first)) {
        result.error = "Use whole numbers, or a comma-separated list for specific values.";
        return result;
      }
      text = first;
      break;
    case BuilderMode::Range:
    case BuilderMode::Interval:
      if (!digitsOnly(first) || !digitsOnly(second)) {
        result.error = "Use whole numbers, or a comma-separated list for specific values.";
        return result;
      }
      // Start 5 with end 3 gives this error, while 3 and 5 become "3-5".
      if (mode == BuilderMode::Range && numberOf(first) > numberOf(second)) {
        result.error = "The range start must not exceed its end.";
        return result;
      }
      if (mode == BuilderMode::Interval && numberOf(second) < 1) {
        result.error = "The interval must be at least 1.";
        return result;
      }
      text = std::u16string(first) + (mode == BuilderMode::Range ? u"-" : u"/") + std::u16string(second);
      break;
  }
  auto newLine = replaceCronField(line, index, text);
  const auto input = readCronInput(newLine);
  const auto parse = parseCron(input.expression, input.aws);
  // The new field is judged in the context of the whole line, so a value out of range for its
  // field fails here with the parser's message.
  if (!parse.ok) {
    result.error = parse.error.empty() ? "Invalid schedule" : parse.error;
    return result;
  }
  result.ok = true;
  result.line = std::move(newLine);
  return result;
}

}  // namespace brambix::cron_calculator
