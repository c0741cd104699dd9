// brambix cron <verb> LINE: the Cron Calculator on the command line. The line is
// an argument (a schedule, or a whole crontab or YAML line around one); next
// runs use the system's zoneinfo files for --zone and a CRON_TZ prefix.
#include <chrono>
#include <string>

#include "cli/registry.h"
#include "core/lib/json/json_writer.h"
#include "core/lib/json/value.h"
#include "core/lib/text/utf16.h"
#include "core/lib/time/civil.h"
#include "core/tools/cron-calculator/analysis.h"
#include "core/tools/cron-calculator/walk.h"
#include "core/tools/cron-calculator/zone_clock.h"

namespace brambix::cli {
namespace {

using namespace cron_calculator;
using text::utf16ToUtf8;
using text::utf8ToUtf16;

// Written when nextRuns returns nothing for a schedule that did parse.
constexpr char kNeverRuns[] =
    "This schedule never runs in the next 30 years. Check that the day and month can happen together. For "
    "example, February has no day 30.";

// Writes the sentence, the read-as line, then one tab-separated row per field. A failing parse
// stops before any output and reports the parser's message.
int describe(Invocation& call) {
  const auto analysis = analyzeLine(utf8ToUtf16(call.positional("LINE")));
  if (!analysis.parse.ok) return call.failure(makeError(analysis.parse.error));
  std::string out = analysis.sentence + "\n" + analysis.readAs + "\n";
  for (const auto& row : analysis.rows) {
    out += std::string(fieldLabel(row.name)) + "\t" + utf16ToUtf8(row.token) + "\t" + row.meaning + "\t" + row.values +
           "\n";
  }
  return call.write(out) ? kExitOk : kExitFailure;
}

// Returns -1 when the two characters are missing or are not both digits, and the range checks in
// readInstant then reject it. "09" gives 9.
int twoDigits(std::string_view text, std::size_t at) {
  if (at + 2 > text.size() || !std::isdigit(static_cast<unsigned char>(text[at])) ||
      !std::isdigit(static_cast<unsigned char>(text[at + 1]))) {
    return -1;
  }
  return (text[at] - '0') * 10 + (text[at + 1] - '0');
}

// YYYY-MM-DDTHH:MM[:SS[.fraction]] with Z or an offset (+01:00, +0100), in whole seconds.
std::optional<std::int64_t> readInstant(std::string_view text) {
  // Seventeen characters is the shortest form, such as 2024-03-10T09:00Z. The separators and the T
  // or space are checked by position before any digits are read.
  if (text.size() < 17 || text[4] != '-' || text[7] != '-' || (text[10] != 'T' && text[10] != ' ') || text[13] != ':') {
    return std::nullopt;
  }
  // The year is read as two digit pairs, so "2024" gives 20 * 100 + 24.
  const int century = twoDigits(text, 0), years = twoDigits(text, 2);
  WallTime wall{century * 100 + years, twoDigits(text, 5),  twoDigits(text, 8),
                twoDigits(text, 11),   twoDigits(text, 14), 0};
  // Index 16 follows the minutes. Seconds are optional, and a fraction after them is skipped, so
  // the instant keeps whole seconds.
  std::size_t at = 16;
  if (at < text.size() && text[at] == ':') {
    wall.second = twoDigits(text, at + 1);
    at += 3;
    if (at < text.size() && (text[at] == '.' || text[at] == ',')) {
      ++at;
      while (at < text.size() && std::isdigit(static_cast<unsigned char>(text[at]))) ++at;
    }
  }
  // Any -1 from twoDigits falls outside these ranges. The day is checked against the month's real
  // length, so 2023-02-29 fails.
  if (century < 0 || years < 0 || wall.month < 1 || wall.month > 12 || wall.day < 1 ||
      wall.day > civil::daysInMonth(wall.year, wall.month) || wall.hour < 0 || wall.hour > 23 || wall.minute < 0 ||
      wall.minute > 59 || wall.second < 0 || wall.second > 59) {
    return std::nullopt;
  }
  const std::int64_t seconds = secondsOf(wall);
  // Whatever remains must be exactly a zone: Z, or a sign with hours and minutes in five or six
  // characters, as in +0100 or +01:00.
  const auto zone = text.substr(at);
  if (zone == "Z" || zone == "z") return seconds;
  if (zone.size() != 6 && zone.size() != 5) return std::nullopt;
  if (zone[0] != '+' && zone[0] != '-') return std::nullopt;
  const int hours = twoDigits(zone, 1);
  const int minutes = twoDigits(zone, zone.size() == 6 ? 4 : 3);
  if (hours < 0 || minutes < 0 || (zone.size() == 6 && zone[3] != ':')) return std::nullopt;
  // A plus offset means local time is ahead of UTC, so it is subtracted: 10:00+01:00 becomes
  // seconds - 3600, which is 09:00Z.
  const std::int64_t offset = (hours * 60 + minutes) * 60;
  return zone[0] == '+' ? seconds - offset : seconds + offset;
}

// Starts from the current time in whole seconds unless --from gives an instant. A bad instant is a
// usage error rather than a failure.
int next(Invocation& call) {
  const auto analysis = analyzeLine(utf8ToUtf16(call.positional("LINE")));
  if (!analysis.parse.ok) return call.failure(makeError(analysis.parse.error));

  std::int64_t from =
      std::chrono::duration_cast<std::chrono::seconds>(std::chrono::system_clock::now().time_since_epoch()).count();
  if (const auto given = call.option("--from")) {
    const auto instant = readInstant(*given);
    if (!instant) return call.usage("--from takes an ISO 8601 instant such as 2024-03-10T09:00:00Z");
    from = *instant;
  }
  // Five runs when --count is absent.
  const auto count = static_cast<std::size_t>(call.integer("--count").value_or(5));

  // A prefix zone wins over --zone, as the view's picker gives way to it.
  auto clock =
      analysis.input.timeZone
          ? ZoneClock::open(utf16ToUtf8(*analysis.input.timeZone),
                            "Unknown time zone \"{zone}\" in the prefix. Use an IANA name such as Europe/Berlin.")
          : ZoneClock::open(call.option("--zone"),
                            "Unknown time zone \"{zone}\". Use an IANA name such as Europe/Berlin.");
  // An unknown zone fails with the message chosen above, which names the zone.
  if (!clock) return call.failure(clock.error());
  const auto runs = nextRuns(analysis.parse.schedule, from, count, clock.value());
  if (runs.empty()) return call.failure(makeError(kNeverRuns));
  std::string out;
  // Each run prints as an ISO 8601 wall time in the chosen zone, one a line.
  for (const auto run : runs) out += isoWallTime(run, clock.value()) + "\n";
  return call.write(out) ? kExitOk : kExitFailure;
}

// Reports where the schedule sits in the pasted line. Absent command or zone values become JSON
// nulls, and start and end go out as numbers.
int read(Invocation& call) {
  const auto input = readCronInput(utf8ToUtf16(call.positional("LINE")));
  json::Document document;
  const auto text = [&](const std::optional<std::u16string>& value) {
    return value ? document.addString(utf16ToUtf8(*value)) : document.addNull();
  };
  const json::Member members[] = {
      {document.addString("expression"), text(input.expression)},
      {document.addString("start"), document.addNumber(static_cast<double>(input.start))},
      {document.addString("end"), document.addNumber(static_cast<double>(input.end))},
      {document.addString("command"), text(input.command)},
      {document.addString("timeZone"), text(input.timeZone)},
      {document.addString("aws"), document.addBoolean(input.aws)},
  };
  const auto root = document.addObject(members);
  return call.write(json::formatJson(document, root, 2) + "\n") ? kExitOk : kExitFailure;
}

int replace(Invocation& call) {
  const auto& index = call.positional("INDEX");
  // Only one or two digits are allowed, so stoul below never overflows or throws.
  if (index.empty() || index.size() > 2 || index.find_first_not_of("0123456789") != std::string::npos) {
    return call.usage("INDEX is a field number from 0");
  }
  const auto line = utf8ToUtf16(call.positional("LINE"));
  const auto fields = splitWords(readCronInput(line).expression).size();
  const auto at = std::stoul(index);
  const bool macro = macroExpansion(readCronInput(line).expression).has_value();
  // A macro counts as five fields although it is one word. Otherwise the index must be below the
  // word count of the expression.
  if (at >= (macro ? 5 : fields)) return call.usage("INDEX is past the last field of the expression");
  return call.write(utf16ToUtf8(replaceCronField(line, at, utf8ToUtf16(call.positional("TEXT")))) + "\n")
             ? kExitOk
             : kExitFailure;
}

// Registers the tool as cron-calculator with the short alias cron. Each verb lists its
// description, options, positional arguments and handler.
const Tool tool{
    "cron-calculator",
    {"cron"},
    "Cron Calculator: read, explain and edit cron schedules, and list their next runs",
    {
        {"describe",
         "Writes the sentence, the \"Read as\" line, then per field: label, token, meaning and values, "
         "tab-separated.",
         {},
         {required("LINE")},
         &describe},
        {"next",
         "Writes the next run times as ISO 8601 wall times with their offset, one a line.",
         {valued("--from", "INSTANT", "Start after this ISO 8601 instant (default: now)."),
          integer("--count", 1, 1000, "", "How many runs, 1 to 1000 (default 5)."),
          valued("--zone", "NAME", "An IANA time zone (default: the machine's); a CRON_TZ prefix wins.")},
         {required("LINE")},
         &next},
        {"read",
         "Writes where the schedule is in a pasted line, as JSON (expression, start, end, command, timeZone, aws).",
         {},
         {required("LINE")},
         &read},
        {"replace",
         "Writes the line with one field of its expression replaced (INDEX from 0).",
         {},
         {required("LINE"), required("INDEX"), required("TEXT")},
         &replace},
    },
};
BRAMBIX_REGISTER_TOOL(tool);

}  // namespace
}  // namespace brambix::cli
