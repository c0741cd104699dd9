// brambix csv <verb> [FILE]: CSV to JSON and back on files and pipes.
#include <string>

#include "cli/output_sink.h"
#include "cli/registry.h"
#include "core/lib/json/reader.h"
#include "core/lib/json/strict_reader.h"
#include "core/tools/csv-json/delimiter.h"
#include "core/tools/csv-json/json_to_csv.h"

namespace brambix::cli {
namespace {

using csv_json::Delimiter;

// The --delimiter choice; "auto" guesses from the text (or takes a comma for output).
Delimiter chosenDelimiter(const Invocation& call, std::string_view text) {
  // A recognized name wins; "auto", and any other name that delimiterFromName does not map, falls
  // through to guessing from the input.
  const std::string name = call.option("--delimiter").value_or("auto");
  if (auto named = csv_json::delimiterFromName(name)) return *named;
  return csv_json::detectDelimiter(text);
}

constexpr Option delimiterOption() {
  return choice("--delimiter", "auto|comma|semicolon|tab|pipe", "auto",
                "The delimiter; auto guesses it from the first line (a comma for output).");
}

// plural(1, "row") gives "1 row", and plural(0, "row") gives "0 rows".
std::string plural(std::size_t count, const std::string& word) {
  return std::to_string(count) + " " + word + (count == 1 ? "" : "s");
}

void noticeCounts(Invocation& call, const csv_json::TableCounts& counts) {
  // Sent only after the output has been finished, for example "3 rows · 1 column".
  call.notice(plural(counts.rows, "row") + " · " + plural(counts.columns, "column"));
}

int toJson(Invocation& call) {
  auto input = call.readInput(call.positional("FILE"));
  if (!input) return call.failure(input.error());
  csv_json::CsvToJsonOptions options;
  // The guess is made from the input text, so the input has to be read before the delimiter is
  // chosen.
  options.delimiter = csv_json::delimiterChar(chosenDelimiter(call, input.value()));
  options.hasHeader = !call.flag("--no-header");
  options.typed = call.flag("--types");
  options.nest = call.flag("--nest");
  // Pretty output is the default and only --compact turns it off; likewise a header is assumed
  // unless --no-header is given.
  options.pretty = !call.flag("--compact");
  OutputSink sink(call);
  csv_json::TableCounts counts;
  if (!csv_json::writeCsvAsJson(input.value(), options, sink, counts)) return kExitFailure;
  // The trailing newline goes in before finish(), so it is part of the written output.
  sink.text.push_back('\n');
  if (!sink.finish()) return kExitFailure;
  noticeCounts(call, counts);
  return kExitOk;
}

// Strict JSON only; the lenient reader says where strict reading would fail.
Result<json::Document> readStrict(std::string text) {
  json::Document document;
  document.adoptInput(std::move(text));
  std::uint32_t exactNumbers = 0;
  // Strict reading is tried first. Only when it fails does the lenient reader run, and its message
  // and position point at the problem. If even the lenient reader accepts the text, the error
  // mentions strictness alone.
  if (json::readStrictJson(document, exactNumbers)) return document;
  auto lenient = json::readLenientJson(document.input());
  if (!lenient) return Error{"Invalid JSON: " + lenient.error().message, lenient.error().position};
  return makeError("Invalid JSON: The text is not strict JSON.");
}

int toCsv(Invocation& call) {
  auto input = call.readInput(call.positional("FILE"));
  if (!input) return call.failure(input.error());
  const std::string name = call.option("--delimiter").value_or("auto");
  csv_json::JsonToCsvOptions options;
  // Output has nothing to guess from, so "auto", or any name that does not map, becomes a comma.
  options.delimiter = csv_json::delimiterChar(csv_json::delimiterFromName(name).value_or(Delimiter::Comma));
  options.hasHeader = !call.flag("--no-header");
  options.flatten = !call.flag("--no-flatten");
  auto document = readStrict(std::move(input.value()));
  // Invalid JSON fails here, before the sink or byte order mark is set up.
  if (!document) return call.failure(document.error());
  OutputSink sink(call);
  // The byte order mark goes into the sink's text ahead of the CSV rows.
  if (call.flag("--bom")) sink.text += "\xEF\xBB\xBF";
  csv_json::TableCounts counts;
  if (!csv_json::writeJsonAsCsv(document.value(), options, sink, counts)) return kExitFailure;
  sink.text.push_back('\n');
  if (!sink.finish()) return kExitFailure;
  noticeCounts(call, counts);
  return kExitOk;
}

int detect(Invocation& call) {
  auto input = call.readInput(call.positional("FILE"));
  if (!input) return call.failure(input.error());
  // Prints the label of the guessed delimiter followed by a newline.
  call.write(std::string(csv_json::delimiterLabel(csv_json::detectDelimiter(input.value()))) + "\n");
  return call.finish(kExitOk);
}

// Registers the tool as "csv-json" with "csv" as a second name; each verb lists its options, its
// FILE argument and its handler.
const Tool tool{
    "csv-json",
    {"csv"},
    "CSV to JSON and back",
    {
        {"to-json",
         "Converts delimited text to a JSON array of records.",
         {delimiterOption(), flag("--no-header", "The first row is a record, not the column names."),
          flag("--types", "Turns numbers, true, false, null and JSON cells into JSON values."),
          flag("--nest", "Nests dot keys (user.name, tags.0) into objects and lists."),
          flag("--compact", "Writes minified JSON.")},
         {inputFile()},
         &toJson},
        {"to-csv",
         "Converts JSON to delimited text, one row per list item.",
         {delimiterOption(), flag("--no-header", "Writes no header row."),
          flag("--no-flatten", "Writes nested values as JSON text in one cell."),
          flag("--bom", "Starts the output with a UTF-8 byte order mark.")},
         {inputFile()},
         &toCsv},
        {"detect", "Names the delimiter guessed from the first line.", {}, {inputFile()}, &detect},
    },
};
BRAMBIX_REGISTER_TOOL(tool);

}  // namespace
}  // namespace brambix::cli
