// One line as the view and the `describe` verb show it: the reading, the parse,
// the sentence, the "Read as" line and the field table; and the visual builder's
// apply step, which rewrites one field of the line.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/tools/cron-calculator/input.h"
#include "core/tools/cron-calculator/schedule.h"

namespace brambix::cron_calculator {

struct FieldRow {
  FieldName name = FieldName::Minute;
  std::u16string token;
  std::string meaning;  // the description, or "See the error above." on the failing field
  std::string values;   // the compact list; empty for a wildcard
  bool failing = false;
};

struct LineAnalysis {
  CronInput input;
  ParseResult parse;
  std::string sentence;  // when the parse succeeded
  std::string readAs;
  std::vector<FieldRow> rows;  // empty when the token count fits no layout
};

LineAnalysis analyzeLine(std::u16string_view line);

enum class BuilderMode { Custom, Every, Specific, Range, Interval };

struct BuilderResult {
  bool ok = false;
  std::u16string line;  // the whole new line
  std::string error;
};

// The builder row's field text put into the line; the line must still parse.
BuilderResult applyBuilder(std::u16string_view line, std::size_t index, BuilderMode mode, std::u16string_view first,
                           std::u16string_view second);

}  // namespace brambix::cron_calculator
