// Finding the schedule in a pasted line: crontab lines with a command, YAML keys
// and quotes from CI and cluster files, CRON_TZ prefixes and cron(...) wrappers.
// Positions count UTF-16 code units of the line as typed.
#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

namespace brambix::cron_calculator {

struct CronInput {
  std::u16string expression;
  std::size_t start = 0;  // of the expression in the line
  std::size_t end = 0;
  std::optional<std::u16string> command;
  std::optional<std::u16string> timeZone;
  bool aws = false;
};

CronInput readCronInput(std::u16string_view line);

// The line with the field at `index` (from 0) replaced by `text`: a macro is
// spelled out first, the fields are joined with single spaces, and what stood
// around the expression stays. An index past the last field changes nothing.
std::u16string replaceCronField(std::u16string_view line, std::size_t index, std::u16string_view text);

}  // namespace brambix::cron_calculator
