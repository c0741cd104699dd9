// CSV to JSON's routines as the interface calls them (ui/tools/csv-json/csvJsonCore.ts).
//
//   csvJsonToJson(utf8, length, delimiter, flags)  -> bytes: rows, columns (two little-endian
//                                                     32-bit words), then the JSON as UTF-8
//   csvJsonToCsv(utf8, length, delimiter, flags)   -> the same with the CSV, or the message
//                                                     "Invalid JSON" (the view words it)
//   csvJsonDetect(utf8, length)                    -> the detected delimiter's name
// `delimiter` is the character's code; the flags are the bits below.
#include <cstdint>
#include <string>
#include <string_view>

#include <emscripten/bind.h>

#include "core/lib/json/strict_reader.h"
#include "core/tools/csv-json/delimiter.h"
#include "core/tools/csv-json/json_to_csv.h"
#include "core/wasm/boundary.h"

namespace brambix::wasm {
namespace {

constexpr std::uint32_t kHeader = 1;    // first row is the header / write a header row
constexpr std::uint32_t kPretty = 2;    // to JSON
constexpr std::uint32_t kTyped = 4;     // to JSON
constexpr std::uint32_t kNest = 8;      // to JSON
constexpr std::uint32_t kFlatten = 16;  // to CSV

// Room for the two counts at the front of the output.
constexpr std::size_t kCountsBytes = 8;

Pointer withCounts(json::CollectingSink& sink, const csv_json::TableCounts& counts) {
  for (std::size_t i = 0; i < 4; ++i) {
    sink.text[i] = static_cast<char>((counts.rows >> (8 * i)) & 0xFF);
    sink.text[4 + i] = static_cast<char>((counts.columns >> (8 * i)) & 0xFF);
  }
  return bytesResult(std::move(sink.text));
}

Pointer csvJsonToJson(Pointer utf8, std::uint32_t length, std::uint32_t delimiter, std::uint32_t flags) {
  const std::string_view text(reinterpret_cast<const char*>(utf8), length);
  csv_json::CsvToJsonOptions options;
  options.delimiter = static_cast<char>(delimiter);
  options.hasHeader = (flags & kHeader) != 0;
  options.pretty = (flags & kPretty) != 0;
  options.typed = (flags & kTyped) != 0;
  options.nest = (flags & kNest) != 0;
  json::CollectingSink sink;
  sink.text.assign(kCountsBytes, '\0');
  csv_json::TableCounts counts;
  if (!csv_json::writeCsvAsJson(text, options, sink, counts) || !sink.finish())
    return errorResult(makeError("The output is too large."));
  return withCounts(sink, counts);
}

Pointer csvJsonToCsv(Pointer utf8, std::uint32_t length, std::uint32_t delimiter, std::uint32_t flags) {
  json::Document document;
  document.adoptInput(std::string(reinterpret_cast<const char*>(utf8), length));
  std::uint32_t exactNumbers = 0;
  if (!json::readStrictJson(document, exactNumbers)) return errorResult(makeError("Invalid JSON"));
  csv_json::JsonToCsvOptions options;
  options.delimiter = static_cast<char>(delimiter);
  options.hasHeader = (flags & kHeader) != 0;
  options.flatten = (flags & kFlatten) != 0;
  json::CollectingSink sink;
  sink.text.assign(kCountsBytes, '\0');
  csv_json::TableCounts counts;
  if (!csv_json::writeJsonAsCsv(document, options, sink, counts) || !sink.finish())
    return errorResult(makeError("The output is too large."));
  return withCounts(sink, counts);
}

Pointer csvJsonDetect(Pointer utf8, std::uint32_t length) {
  const std::string_view text(reinterpret_cast<const char*>(utf8), length);
  static constexpr const char* kNames[] = {"comma", "semicolon", "tab", "pipe"};
  return textResult(std::string(kNames[static_cast<int>(csv_json::detectDelimiter(text))]));
}

EMSCRIPTEN_BINDINGS(brambix_csv_json) {
  emscripten::function("csvJsonToJson", &csvJsonToJson);
  emscripten::function("csvJsonToCsv", &csvJsonToCsv);
  emscripten::function("csvJsonDetect", &csvJsonDetect);
}

}  // namespace
}  // namespace brambix::wasm
