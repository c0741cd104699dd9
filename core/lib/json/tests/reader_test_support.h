// Reads a text and describes the outcome compactly, so that reader tests can be
// tables of input and expected JSON, notice or located error.
#pragma once

#include <ostream>
#include <string>
#include <string_view>

#include "core/lib/json/json_writer.h"
#include "core/lib/json/reader.h"

namespace brambix::json::testing {

struct ReadOutcome {
  bool ok = false;
  std::string json;  // compact JSON of the value
  std::string notice;
  std::uint32_t largeNumbers = 0;
  std::string message;  // the error
  int line = 0;
  int column = 0;
  long long offset = -1;
};

inline ReadOutcome readOutcome(std::string_view text) {
  ReadOutcome outcome;
  const Result<ReadSuccess> result = readLenientJson(text);
  outcome.ok = result.ok();
  if (result.ok()) {
    const Document& document = result.value().document;
    outcome.json = formatJson(document, document.root(), "");
    outcome.notice = result.value().notice;
    outcome.largeNumbers = result.value().largeNumbers;
  } else {
    outcome.message = result.error().message;
    if (result.error().position) {
      outcome.line = result.error().position->line;
      outcome.column = result.error().position->column;
      outcome.offset = result.error().position->offset;
    }
  }
  return outcome;
}

inline std::ostream& operator<<(std::ostream& out, const ReadOutcome& outcome) {
  if (outcome.ok) return out << outcome.json << " notice \"" << outcome.notice << "\"";
  return out << "error \"" << outcome.message << "\" at " << outcome.line << ":" << outcome.column << " offset "
             << outcome.offset;
}

}  // namespace brambix::json::testing
