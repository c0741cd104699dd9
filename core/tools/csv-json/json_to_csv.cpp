/*
 * Converts a JSON document into delimited text. writeJsonAsCsv treats the root list's items, or a
 * non-list root, as rows. It runs visitRowCells over every row once to collect column names in
 * order of first appearance, then writes an optional header line. It then visits each row again to
 * place its cells into columns, writing them with appendCellText and appendCsvCell. Counts follow
 * what reading the output back would give, so a line that would read as a blank row is not
 * counted. The sink is pulsed after each row and at the end.
 */
#include "core/tools/csv-json/json_to_csv.h"

#include <string>
#include <unordered_map>
#include <utility>
#include <vector>

#include "core/lib/js/number_to_text.h"
#include "core/lib/js/whitespace.h"
#include "core/lib/json/json_writer.h"

namespace brambix::csv_json {
namespace {

using json::Document;
using json::Kind;
using json::ValueId;

// Marks a column the current row does not have; such a column is written as an empty field.
constexpr ValueId kAbsent = static_cast<ValueId>(-1);

// Empty containers count as plain values, so flattening writes them whole as "{}" or "[]" instead
// of dropping their key.
bool isNonEmptyContainer(const Document& document, ValueId id) {
  const Kind kind = document.kind(id);
  return (kind == Kind::Object && !document.members(id).empty()) ||
         (kind == Kind::Array && !document.items(id).empty());
}

// Calls visit(key, value) for each cell of one row, in order; repeated keys may
// come more than once (the last one wins). With `flatten`, nested non-empty
// containers give dot keys, walked with an explicit stack.
template <class Visit>
void visitRowCells(const Document& document, ValueId item, bool flatten, std::string& key, Visit&& visit) {
  // A row that is neither an object nor a list becomes the single cell "value".
  const Kind kind = document.kind(item);
  if (kind != Kind::Object && kind != Kind::Array) {
    key = "value";
    visit(key, item);
    return;
  }
  struct Frame {
    ValueId container;
    std::size_t next;
    std::size_t keyLength;  // the path's length before this container's keys
  };
  // key is one shared buffer: before each entry it is cut back to the frame's keyLength, so
  // sibling paths replace each other. For example, {"a":{"b":1,"c":2}} gives "a.b" and then "a.c".
  std::vector<Frame> stack{{item, 0, 0}};
  key.clear();
  while (!stack.empty()) {
    Frame& frame = stack.back();
    const bool isArray = document.kind(frame.container) == Kind::Array;
    const std::size_t size =
        isArray ? document.items(frame.container).size() : document.members(frame.container).size();
    if (frame.next == size) {
      stack.pop_back();
      continue;
    }
    // frame.next is advanced before the push below, since push_back may move the stack and
    // invalidate frame.
    const std::size_t index = frame.next++;
    key.resize(frame.keyLength);
    const bool top = stack.size() == 1;
    if (!top) key.push_back('.');
    ValueId value;
    if (isArray) {
      // Top-level list items are named column1, column2 and so on, while nested list items keep
      // 0-based indexes. For example, the row [1,[2,3]] gives column1, column2.0 and column2.1.
      if (top) key += "column";
      key += std::to_string(top ? index + 1 : index);
      value = document.items(frame.container)[index];
    } else {
      const json::Member member = document.members(frame.container)[index];
      key += document.text(member.key);
      value = member.value;
    }
    // Without flatten, a container reaches visit whole and is later written as minified JSON.
    if (flatten && isNonEmptyContainer(document, value)) {
      stack.push_back({value, 0, key.size()});
    } else {
      visit(key, value);
    }
  }
}

void appendCellText(std::string& out, const Document& document, ValueId id) {
  switch (document.kind(id)) {
    // Null writes nothing, so it looks the same as an absent cell.
    case Kind::Null: break;
    case Kind::Boolean: out += document.boolean(id) ? "true" : "false"; break;
    case Kind::Number: js::appendJsNumber(out, document.number(id)); break;
    case Kind::ExactNumber:
    // An ExactNumber keeps its original text.
    case Kind::String: out += document.text(id); break;
    default: out += json::formatJson(document, id, ""); break;
  }
}

}  // namespace

void appendCsvCell(std::string& out, std::string_view cell, char delimiter) {
  // Quoting applies when the cell holds the delimiter, LF, CR or a quote, or when JavaScript
  // trimming would shorten it. For example, a"b becomes "a""b".
  const bool quote = cell.find_first_of(std::string{delimiter, '\n', '\r', '"'}) != std::string_view::npos ||
                     js::trimJsUtf8(cell).size() != cell.size();
  if (!quote) {
    out += cell;
    return;
  }
  out.push_back('"');
  for (const char c : cell) {
    if (c == '"') out.push_back('"');
    out.push_back(c);
  }
  out.push_back('"');
}

bool writeJsonAsCsv(const Document& document, const JsonToCsvOptions& options, json::TextSink& sink,
                    TableCounts& counts) {
  counts = {};
  const ValueId root = document.root();
  // A root that is not a list becomes a one-item view of itself, giving one row.
  const bool list = document.kind(root) == Kind::Array;
  const std::span<const ValueId> items = list ? document.items(root) : std::span<const ValueId>(&root, 1);
  // An empty list writes no text and leaves the counts at zero.
  if (items.empty()) return sink.pulse();

  std::unordered_map<std::string, std::size_t> columnOf;
  std::vector<std::string> names;
  std::string key;
  for (const ValueId item : items) {
    // Only names are collected here; a repeated name keeps its first column.
    visitRowCells(document, item, options.flatten, key, [&](const std::string& name, ValueId) {
      if (columnOf.try_emplace(name, names.size()).second) names.push_back(name);
    });
  }

  // Reading the output back skips a line that is one blank, unquoted field.
  std::size_t linesRead = 0;
  std::string cell;
  bool firstLine = true;
  auto endLine = [&](std::size_t lineStart) {
    // A line reads back as skipped when there are no columns (every line is empty), or when there
    // is one column and nothing was written for it, such as an absent, null or empty-string value.
    const bool blank = names.size() == 0 || (names.size() == 1 && sink.text.size() == lineStart);
    if (!blank) ++linesRead;
  };
  if (options.hasHeader) {
    const std::size_t start = sink.text.size();
    for (std::size_t c = 0; c < names.size(); ++c) {
      if (c > 0) sink.text.push_back(options.delimiter);
      appendCsvCell(sink.text, names[c], options.delimiter);
    }
    endLine(start);
    // After a header line, the first row is preceded by a line break.
    firstLine = false;
  }
  std::vector<ValueId> cells(names.size(), kAbsent);
  for (const ValueId item : items) {
    std::fill(cells.begin(), cells.end(), kAbsent);
    visitRowCells(document, item, options.flatten, key,
                  [&](const std::string& name, ValueId value) { cells[columnOf.find(name)->second] = value; });
    // Lines are joined with LF, with no break after the last line.
    if (!firstLine) sink.text.push_back('\n');
    firstLine = false;
    const std::size_t start = sink.text.size();
    for (std::size_t c = 0; c < cells.size(); ++c) {
      if (c > 0) sink.text.push_back(options.delimiter);
      // Absent cells still get their delimiter, so every line has names.size() fields.
      if (cells[c] == kAbsent) continue;
      cell.clear();
      appendCellText(cell, document, cells[c]);
      appendCsvCell(sink.text, cell, options.delimiter);
    }
    endLine(start);
    if (!sink.pulse()) return false;
  }
  const std::size_t header = options.hasHeader ? 1 : 0;
  // Example: [[1,2],[3]] with a header reads back as 3 lines, giving 2 rows and 2 columns. [{}]
  // reads back as no lines, giving 0 and 0.
  counts.rows = linesRead > header ? linesRead - header : 0;
  counts.columns = linesRead > 0 ? names.size() : 0;
  return sink.pulse();
}

}  // namespace brambix::csv_json
