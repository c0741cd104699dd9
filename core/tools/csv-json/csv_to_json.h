// CSV to JSON: the rows of delimited text as a JSON array of records, written
// straight to a sink in column order.
#pragma once

#include <cstddef>
#include <string_view>

#include "core/lib/json/text_sink.h"

namespace brambix::csv_json {

struct CsvToJsonOptions {
  char delimiter = ',';
  bool hasHeader = true;  // the first row names the columns and is no record
  bool pretty = true;     // 2-space indentation, else minified
  bool typed = false;     // "Detect types"
  bool nest = false;      // "Nest dot keys"
};

struct TableCounts {
  std::size_t rows = 0;     // records written
  std::size_t columns = 0;  // keys of the first record
};

// Every record has every column (missing cells ""), named by the header (an
// empty name is "column{n}") or "column1" … "column{n}" for the longest row's
// length; a repeated name keeps its first place and its last value. False when
// the sink asked to stop; the sink is not finished.
bool writeCsvAsJson(std::string_view text, const CsvToJsonOptions& options, json::TextSink& sink, TableCounts& counts);

}  // namespace brambix::csv_json
