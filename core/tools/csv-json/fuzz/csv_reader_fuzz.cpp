// The CSV reader and both conversions on arbitrary bytes: no crash, and the
// record count never exceeds the rows the reader finds.
#include <cstddef>
#include <cstdint>
#include <string_view>
#include <vector>

#include "core/lib/json/strict_reader.h"
#include "core/tools/csv-json/csv_reader.h"
#include "core/tools/csv-json/json_to_csv.h"

using namespace brambix;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (size == 0) return 0;
  const std::string_view text(reinterpret_cast<const char*>(data) + 1, size - 1);
  const char delimiters[] = {',', ';', '\t', '|'};
  csv_json::CsvToJsonOptions options;
  options.delimiter = delimiters[data[0] & 3];
  options.typed = (data[0] & 4) != 0;
  options.nest = (data[0] & 8) != 0;
  options.hasHeader = (data[0] & 16) != 0;
  options.pretty = (data[0] & 32) != 0;
  std::size_t rows = 0;
  {
    csv_json::CsvReader reader(text, options.delimiter);
    std::vector<std::string_view> fields;
    while (reader.next(fields))
      if (fields.empty())
        __builtin_trap();
      else
        ++rows;
  }
  json::CollectingSink sink;
  csv_json::TableCounts counts;
  if (!csv_json::writeCsvAsJson(text, options, sink, counts) || counts.rows > rows) __builtin_trap();
  // What was written is JSON, and converts back.
  json::Document document;
  document.adoptInput(sink.text);
  std::uint32_t exact = 0;
  if (!json::readStrictJson(document, exact)) __builtin_trap();
  json::CollectingSink csv;
  csv_json::TableCounts back;
  if (!csv_json::writeJsonAsCsv(document, {options.delimiter, true, true}, csv, back)) __builtin_trap();
  return 0;
}
