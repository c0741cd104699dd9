// English for a parsed schedule: one sentence, each field on its own, the
// compact value lists of the field table and the "Read as ..." line.
#pragma once

#include <string>

#include "core/tools/cron-calculator/schedule.h"

namespace brambix::cron_calculator {

// Day-of-week numbers are read in the dialect they were written for.
std::string describeField(const Field& field, Dialect dialect);
// "0-5, 7, 9, 10" with month and weekday numbers as JAN and SUN.
std::string compactValues(const Field& field);
std::string describeSchedule(const Schedule& schedule);
// "Read as Standard cron (5 fields). Same as 0 0 * * *."
std::string readAsLine(const Schedule& schedule);

}  // namespace brambix::cron_calculator
