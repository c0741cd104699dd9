// JSON to CSV: a JSON value as delimited text, one row per list item.
#pragma once

#include "core/lib/json/text_sink.h"
#include "core/lib/json/value.h"
#include "core/tools/csv-json/csv_to_json.h"

namespace brambix::csv_json {

struct JsonToCsvOptions {
  char delimiter = ',';
  bool hasHeader = true;  // "Write header row"
  bool flatten = true;    // nested non-empty objects and lists as dot keys
};

// A list gives one row per item, any other value one row; a list item becomes
// columns column1 …, a value that is no object the column "value". Columns are
// all keys in order of first appearance; lines are joined with LF, with no final
// line break; an empty list gives no text. `counts` are what reading the output
// back gives (the header line not counted). False when the sink asked to stop.
bool writeJsonAsCsv(const json::Document& document, const JsonToCsvOptions& options, json::TextSink& sink,
                    TableCounts& counts);

// The CSV form of one cell: quoted ("…" with inner quotes doubled) when it holds
// the delimiter, a line break, a quote, or leading or trailing whitespace.
void appendCsvCell(std::string& out, std::string_view cell, char delimiter);

}  // namespace brambix::csv_json
