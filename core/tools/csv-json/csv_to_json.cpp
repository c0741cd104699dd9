/*
 * Converts delimited text into a JSON array of records appended to a sink's text. writeCsvAsJson
 * reads the text twice with CsvReader. The first pass keeps the header and finds the widest row;
 * columnsOf turns these into keys. The second pass writes each record through RecordWriter, either
 * flat or through a RecordTree when nesting. With type detection, each cell becomes quoted text, a
 * literal or a reformatted JSON document. The sink is pulsed after every record and at the end,
 * and a false pulse stops the work.
 */
#include "core/tools/csv-json/csv_to_json.h"

#include <string>
#include <unordered_map>
#include <utility>
#include <vector>

#include "core/lib/js/json_quote_utf8.h"
#include "core/lib/json/json_writer.h"
#include "core/tools/csv-json/cell_types.h"
#include "core/tools/csv-json/csv_reader.h"
#include "core/tools/csv-json/record_tree.h"

namespace brambix::csv_json {
namespace {

// The records' keys: distinct names in order of first place, each taking the
// value of the last column with that name.
struct Columns {
  std::vector<std::string> names;     // per key
  std::vector<std::size_t> source;    // per key: the column its value comes from
  std::vector<NestedKey> nestedKeys;  // per key, with nesting
};

// Example: header {"a","","a"} with width 4 gives keys a (source 2), column2 (source 1) and
// column4 (source 3). A header name equal to a generated name such as "column2" merges with it,
// like any repeat.
Columns columnsOf(const std::vector<std::string>& header, std::size_t width, bool nest) {
  Columns columns;
  std::unordered_map<std::string, std::size_t> keyOf;
  for (std::size_t n = 0; n < width; ++n) {
    std::string name = n < header.size() ? header[n] : std::string();
    if (name.empty()) name = "column" + std::to_string(n + 1);
    // try_emplace keeps the first index, so a repeated name keeps its first place and only its
    // source column moves to the later one.
    auto [it, added] = keyOf.try_emplace(name, columns.names.size());
    if (added) {
      columns.names.push_back(std::move(name));
      columns.source.push_back(n);
    } else {
      columns.source[it->second] = n;
    }
  }
  // nestedKeys is filled only when nesting, and writeCsvAsJson reads it only then.
  if (nest)
    for (const std::string& name : columns.names) columns.nestedKeys.push_back(splitNestedKey(name));
  return columns;
}

// Appends JSON straight into the referenced string, which must outlive the writer; pretty_ alone
// decides whether line breaks and indentation appear.
class RecordWriter {
 public:
  RecordWriter(std::string& out, bool pretty) : out_(out), pretty_(pretty) {}

  // Minified output gets no break at all; pretty output indents two spaces per depth.
  void newline(std::size_t depth) {
    if (!pretty_) return;
    out_.push_back('\n');
    out_.append(depth * 2, ' ');
  }

  void key(std::string_view name) {
    js::appendJsonQuotedUtf8(out_, name);
    out_ += pretty_ ? ": " : ":";
  }

  // A cell's value at `depth` (the depth of the line it starts on).
  void value(std::string_view cell, const TypedCell* typed, std::size_t depth) {
    if (!typed || typed->kind == TypedCell::Kind::Text) {
      js::appendJsonQuotedUtf8(out_, cell);
    } else if (typed->kind == TypedCell::Kind::Literal) {
      out_ += typed->literal;
    } else {
      const json::Document& document = *typed->document;
      // formatJson lays out the value as if it started at depth 0, so each of its line breaks is
      // followed by this depth's indent. For example, at depth 2, {"a":[1]} has every inner line
      // moved right by four spaces, so its closing brace lines up under its key.
      const std::string text = json::formatJson(document, document.root(), pretty_ ? "  " : "");
      // Each line of the nested value moves right by the depth it stands at.
      for (const char c : text) {
        out_.push_back(c);
        if (c == '\n') out_.append(depth * 2, ' ');
      }
    }
  }

  // Records stand at depth 1 in the array, so keys go at depth 2 and the closing brace at depth 1.
  // typed holds one entry per key in key order, so typed[k] matches key k. With no keys the record
  // is "{}" with no break.
  void flatRecord(const Columns& columns, const std::vector<std::string_view>& row,
                  const std::vector<TypedCell>& typed) {
    out_.push_back('{');
    for (std::size_t k = 0; k < columns.names.size(); ++k) {
      if (k > 0) out_.push_back(',');
      newline(2);
      key(columns.names[k]);
      value(cellOf(row, columns.source[k]), typed.empty() ? nullptr : &typed[k], 2);
    }
    if (!columns.names.empty()) newline(1);
    out_.push_back('}');
  }

  // The tree walked with a stack of (node, next child) pairs.
  void nestedRecord(const RecordTree& tree, const Columns& columns, const std::vector<std::string_view>& row,
                    const std::vector<TypedCell>& typed) {
    // Each stack entry is a node and the index of its next child to write. With only the root on
    // the stack, depth is 2, matching flatRecord's keys.
    std::vector<std::pair<std::uint32_t, std::size_t>> stack{{RecordTree::kRoot, 0}};
    out_.push_back(tree.node(RecordTree::kRoot).kind == RecordTree::Kind::List ? '[' : '{');
    while (!stack.empty()) {
      auto& [id, next] = stack.back();
      const RecordTree::Node& node = tree.node(id);
      const std::size_t depth = stack.size() + 1;  // records stand at depth 1 in the list
      // A container is closed once all of its children are written; an empty one is closed with no
      // break inside, as "{}" or "[]".
      if (next == node.children.size()) {
        if (!node.children.empty()) newline(depth - 1);
        out_.push_back(node.kind == RecordTree::Kind::List ? ']' : '}');
        stack.pop_back();
        continue;
      }
      const RecordTree::Node& child = tree.node(node.children[next]);
      // next is advanced here, before any push below, because emplace_back may move the stack's
      // storage and leave id and next dangling.
      if (next++ > 0) out_.push_back(',');
      newline(depth);
      // List children are written without keys.
      if (node.kind != RecordTree::Kind::List) key(child.key);
      if (child.kind == RecordTree::Kind::Leaf) {
        // A leaf's value is the key index k given to RecordTree::set, which selects both the
        // source column and the typed entry.
        value(cellOf(row, columns.source[child.value]), typed.empty() ? nullptr : &typed[child.value], depth);
      } else {
        out_.push_back(child.kind == RecordTree::Kind::List ? '[' : '{');
        // next was already advanced, so next - 1 is the child just opened.
        stack.emplace_back(node.children[next - 1], 0);
      }
    }
  }

 private:
  // A row shorter than the width yields empty cells, written as "".
  static std::string_view cellOf(const std::vector<std::string_view>& row, std::size_t column) {
    return column < row.size() ? row[column] : std::string_view();
  }

  std::string& out_;
  bool pretty_;
};

}  // namespace

bool writeCsvAsJson(std::string_view text, const CsvToJsonOptions& options, json::TextSink& sink, TableCounts& counts) {
  // counts starts at zero, so any early return still reports only what was written.
  counts = {};
  // A first pass finds the longest row (and keeps the header), since every record has every column.
  std::vector<std::string_view> row;
  // The header is copied into strings because the reader's field views last only until its next
  // call.
  std::vector<std::string> header;
  std::size_t width = 0;
  bool any = false;
  {
    CsvReader reader(text, options.delimiter);
    while (reader.next(row)) {
      if (!any && options.hasHeader) header.assign(row.begin(), row.end());
      any = true;
      width = std::max(width, row.size());
    }
  }
  // Empty text, or text holding only blank lines, gives "[]".
  if (!any) {
    sink.text += "[]";
    return sink.pulse();
  }
  const Columns columns = columnsOf(header, width, options.nest);
  RecordWriter writer(sink.text, options.pretty);
  RecordTree tree;
  std::vector<TypedCell> typed;
  // A fresh reader starts over from the beginning of the text.
  CsvReader reader(text, options.delimiter);
  bool skipHeader = options.hasHeader;
  sink.text.push_back('[');
  while (reader.next(row)) {
    if (skipHeader) {
      skipHeader = false;
      continue;
    }
    // counts.rows counts the records written so far, so every record after the first is preceded
    // by a comma.
    if (counts.rows > 0) sink.text.push_back(',');
    writer.newline(1);
    // typed is rebuilt for each row and stays empty when types are off; the writer then gets null
    // and quotes every cell.
    typed.clear();
    if (options.typed)
      for (const std::size_t column : columns.source)
        typed.push_back(detectCellType(column < row.size() ? row[column] : std::string_view()));
    std::size_t keys = columns.names.size();
    if (options.nest) {
      tree.clear();
      for (std::size_t k = 0; k < columns.names.size(); ++k) {
        const std::size_t column = columns.source[k];
        const bool empty = column >= row.size() || row[column].empty();
        // An indexed key whose cell is empty or missing is left out, so its list gets shorter. For
        // example, tags.0 = "a" with an empty tags.1 gives ["a"].
        if (columns.nestedKeys[k].hasIndexSegment && empty) continue;
        tree.set(columns.nestedKeys[k], static_cast<std::uint32_t>(k));
      }
      // Collapsing runs only after every key is set, since whether an object becomes a list
      // depends on all of its keys.
      tree.collapseLists();
      writer.nestedRecord(tree, columns, row, typed);
      // With nesting, the count is the root's children. For example, user.name, tags.0 and tags.1
      // give 2.
      keys = tree.node(RecordTree::kRoot).children.size();
    } else {
      writer.flatRecord(columns, row, typed);
    }
    // The column count is taken from the first record only.
    if (counts.rows++ == 0) counts.columns = keys;
    // On a false pulse the array is left unclosed.
    if (!sink.pulse()) return false;
  }
  // A header-only text writes "[" and "]" with no break, giving "[]".
  if (counts.rows > 0) writer.newline(0);
  sink.text.push_back(']');
  return sink.pulse();
}

}  // namespace brambix::csv_json
