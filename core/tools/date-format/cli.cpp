// brambix date-format <verb> FORMAT: read a date format into its parts, write it
// in another dialect, or print what a dialect makes of it for one moment.
#include <cstdio>
#include <ctime>
#include <string>
#include <vector>

#include "cli/registry.h"
#include "core/lib/json/json_writer.h"
#include "core/lib/json/value.h"
#include "core/lib/time/civil.h"
#include "core/tools/date-format/part_json.h"
#include "core/tools/date-format/preview.h"
#include "core/tools/date-format/readers.h"
#include "core/tools/date-format/translate.h"

namespace brambix::cli {
namespace {

using namespace date_format;

// The dialect ids, shown in the usage message whenever a dialect option is unknown or missing.
constexpr char kDialectIds[] = "go, c, python, ruby, java, datefns, moment, php or dotnet";

// Members for one JSON object, in order.
class ObjectBuilder {
 public:
  // Each value is added to the document at once. Only the member list is kept here until finish,
  // so the document must outlive the builder.
  explicit ObjectBuilder(json::Document& document) : document_(document) {}
  ObjectBuilder& text(std::string_view key, std::string_view value) { return add(key, document_.addString(value)); }
  ObjectBuilder& count(std::string_view key, int value) { return add(key, document_.addNumber(value)); }
  ObjectBuilder& flag(std::string_view key, bool value) { return add(key, document_.addBoolean(value)); }
  // The key is stored as a string value in the document. Every method returns the builder so that
  // calls can be chained.
  ObjectBuilder& add(std::string_view key, json::ValueId value) {
    members_.push_back({document_.addString(key), value});
    return *this;
  }
  // Builds the object from the members gathered so far, in the order they were added.
  json::ValueId finish() { return document_.addObject(members_); }

 private:
  json::Document& document_;
  std::vector<json::Member> members_;
};

json::ValueId stringList(json::Document& document, const std::vector<std::string>& texts) {
  std::vector<json::ValueId> items;
  for (const auto& text : texts) items.push_back(document.addString(text));
  return document.addArray(items);
}

// The dialect an option names, or nothing (with `bad` set) for an unknown id.
std::optional<Dialect> dialectOption(Invocation& call, std::string_view name, bool& bad) {
  // When the option is absent, the result is nullopt and `bad` is left as it was. This lets
  // callers tell a missing option from an unknown id.
  const auto value = call.option(name);
  if (!value) return std::nullopt;
  const auto dialect = dialectFromId(*value);
  bad = !dialect;
  return dialect;
}

int read(Invocation& call) {
  bool bad = false;
  const auto from = dialectOption(call, "--from", bad);
  if (bad) return call.usage(std::string("--from takes ") + kDialectIds);
  // Without --from, translate receives no dialect, and the reply's detected flag reports how the
  // source was chosen.
  const auto translation = translate(call.positional("FORMAT"), from);
  json::Document document;
  std::vector<json::ValueId> parts;
  for (const auto& part : translation.parsed.parts) {
    ObjectBuilder object(document);
    writePartMembers(object, part);
    parts.push_back(object.finish());
  }
  ObjectBuilder root(document);
  root.text("dialect", dialectId(translation.source))
      .flag("detected", translation.detected)
      .add("parts", document.addArray(parts))
      .add("warnings", stringList(document, translation.parsed.warnings.list()));
  // The exit status reports whether the output could be written.
  return call.write(json::formatJson(document, root.finish(), 2) + "\n") ? kExitOk : kExitFailure;
}

int write(Invocation& call) {
  bool bad = false;
  const auto to = dialectOption(call, "--to", bad);
  // --to is required: if it is missing or unknown, the usage text is shown.
  if (bad || !to) return call.usage(std::string("--to takes ") + kDialectIds);
  const auto from = dialectOption(call, "--from", bad);
  if (bad) return call.usage(std::string("--from takes ") + kDialectIds);
  const auto& format = call.positional("FORMAT");
  // When --from is absent, the dialect is guessed from the format text itself.
  const Dialect source = from ? *from : detectDialect(format);
  const auto parsed = readFormat(source, format, true);
  // Warnings go through notice, so standard output holds only the written format.
  for (const auto& warning : parsed.warnings.list()) call.notice(warning);
  const auto written = writeFormat(parsed.parts, *to);
  for (const auto& warning : written.warnings) call.notice(warning);
  return call.write(written.text + "\n") ? kExitOk : kExitFailure;
}

int preview(Invocation& call) {
  bool bad = false;
  const auto dialect = dialectOption(call, "--dialect", bad);
  if (bad || !dialect) return call.usage(std::string("--dialect takes ") + kDialectIds);
  // A missing --at becomes "", which fails the parse below and leads to the usage message.
  const auto at = call.option("--at").value_or("");
  int year = 0, month = 0, day = 0, hour = 0, minute = 0, second = 0, consumed = 0;
  int millisecond = 0;
  // The widths cap the digits, but sscanf would also accept short fields such as "1-2-3T4:5:6". %n
  // records how many characters were read, so checking for 19 keeps the fixed YYYY-MM-DDTHH:MM:SS
  // layout.
  const bool fields = std::sscanf(at.c_str(), "%4d-%2d-%2dT%2d:%2d:%2d%n", &year, &month, &day, &hour, &minute, &second,
                                  &consumed) == 6;
  bool valid = fields && at.size() >= 19 && consumed == 19;
  if (valid && at.size() > 19) {
    // A fraction must be exactly '.' followed by three digits, 23 characters in all. So ".5" or
    // ".5000" are rejected.
    valid = at[19] == '.' && at.size() == 23 && std::sscanf(at.c_str() + 20, "%3d", &millisecond) == 1;
  }
  // The day is checked against daysInMonth for that year and month, so February 29 passes only in
  // leap years.
  if (!valid || month < 1 || month > 12 || day < 1 || day > civil::daysInMonth(year, month) || hour > 23 ||
      minute > 59 || second > 59) {
    return call.usage("--at takes a date and time as YYYY-MM-DDTHH:MM:SS[.mmm]");
  }
  // The UTC defaults are offset 0, "UTC" as both the abbreviation and the zone id, and an epoch
  // filled in below.
  BrokenDownTime time{year, month, day, hour, minute, second, millisecond, 0, "UTC", "UTC", 0};
  std::tm tm{};
  tm.tm_year = year - 1900;
  tm.tm_mon = month - 1;
  tm.tm_mday = day;
  tm.tm_hour = hour;
  tm.tm_min = minute;
  tm.tm_sec = second;
  // -1 lets mktime decide by itself whether daylight saving time applies.
  tm.tm_isdst = -1;
  std::time_t seconds = 0;
  if (call.flag("--utc")) {
    // timegm reads the fields as UTC, so the fields in `time` stay as they were given.
    seconds = timegm(&tm);
  } else {
    // Local time through the C library: mktime settles the offset and the zone's abbreviation.
    seconds = std::mktime(&tm);
    // tm_gmtoff is in seconds east of UTC, so 3600 becomes an offset of 60 minutes.
    time.offsetMinutes = static_cast<int>(tm.tm_gmtoff / 60);
    time.zoneAbbr = tm.tm_zone ? tm.tm_zone : "";
    const char* tz = std::getenv("TZ");
    // A leading ':' in TZ is dropped. An unset or empty TZ gives "localtime".
    time.zoneId = tz && *tz ? (*tz == ':' ? tz + 1 : tz) : "localtime";
    // mktime may normalize the fields. Copying them back keeps the shown wall time in step with
    // the epoch worked out from it.
    time.year = tm.tm_year + 1900;
    time.month = tm.tm_mon + 1;
    time.day = tm.tm_mday;
    time.hour = tm.tm_hour;
    time.minute = tm.tm_min;
    time.second = tm.tm_sec;
  }
  // The epoch is the whole seconds in milliseconds plus the parsed millisecond field.
  time.epochMs = static_cast<std::int64_t>(seconds) * 1000 + millisecond;
  return call.write(renderPreview(*dialect, call.positional("FORMAT"), time) + "\n") ? kExitOk : kExitFailure;
}

// The tool's name and three verbs. Each verb carries a help line, its options, a required FORMAT
// and the handler the registry calls.
const Tool tool{
    "date-format",
    {},
    "Date Format Translator: date format strings across Go, strftime, Java, date-fns, Moment.js, PHP and .NET",
    {
        {"read",
         "Writes the format's parts and warnings as JSON; without --from the dialect is detected.",
         {valued("--from", "DIALECT",
                 "The format's dialect (go, c, python, ruby, java, datefns, moment, php, dotnet).")},
         {required("FORMAT")},
         &read},
        {"write",
         "Writes the format in another dialect; warnings go to standard error, one a line.",
         {valued("--to", "DIALECT", "The dialect to write."),
          valued("--from", "DIALECT", "The format's dialect; detected when left out.")},
         {required("FORMAT")},
         &write},
        {"preview",
         "Writes what the dialect prints for the format at a moment (local time, or UTC with --utc).",
         {valued("--dialect", "DIALECT", "The format's dialect."),
          valued("--at", "YYYY-MM-DDTHH:MM:SS[.mmm]", "The moment, as a wall time."),
          flag("--utc", "Reads the moment as UTC (offset 0, zone UTC).")},
         {required("FORMAT")},
         &preview},
    },
};
// Adds the tool to the command registry.
BRAMBIX_REGISTER_TOOL(tool);

}  // namespace
}  // namespace brambix::cli
