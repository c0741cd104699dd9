// brambix json <verb> [options] [FILE]: the JSON Viewer's outputs on files and
// pipes. Notices go to standard error; output is written in chunks, so a large
// document's output never exists in memory whole.
#include <cstdint>
#include <optional>
#include <string>

#include "cli/output_sink.h"
#include "cli/registry.h"
#include "core/lib/json/json_writer.h"
#include "core/lib/json/paths.h"
#include "core/lib/json/reader.h"
#include "core/lib/json/stats.h"
#include "core/lib/json/streamed_json.h"
#include "core/tools/json-viewer/render.h"

namespace brambix::cli {
namespace {

using json::OutputMode;

void noticeLargeNumbers(Invocation& call, std::uint32_t largeNumbers) {
  if (largeNumbers == 0) return;
  const std::string count = largeNumbers == 1 ? "1 number is" : std::to_string(largeNumbers) + " numbers are";
  call.notice(count + " larger than 2^53. The output keeps them exact, but JavaScript and many JSON tools round them.");
}

// Reads the document from `text` and prints the read notices; nullopt (with `status`) on failure.
std::optional<json::ReadSuccess> readDocument(Invocation& call, std::string text, int& status) {
  auto read = json::readLenientJsonOwned(std::move(text));
  if (!read) {
    status = call.failure(read.error());
    return std::nullopt;
  }
  json::ReadSuccess& success = read.value();
  if (!success.notice.empty()) call.notice(success.notice);
  noticeLargeNumbers(call, success.largeNumbers);
  return std::move(success);
}

// The same from FILE or standard input.
std::optional<json::ReadSuccess> readDocument(Invocation& call, int& status) {
  auto input = call.readInput(call.positional("FILE"));
  if (!input) {
    status = call.failure(input.error());
    return std::nullopt;
  }
  return readDocument(call, std::move(input.value()), status);
}

// The output's last line break; a failed output was reported by the write.
int finishOutput(json::TextSink& sink) {
  sink.text.push_back('\n');
  return sink.finish() ? kExitOk : kExitFailure;
}

// `indentSetting` is the --indent value, for the verbs that take it.
int render(Invocation& call, OutputMode mode, const std::string& indentSetting = "2") {
  auto input = call.readInput(call.positional("FILE"));
  if (!input) return call.failure(input.error());
  const std::string indent = json::indentFromSetting(indentSetting);
  // Formatted or minified strict JSON is written straight from the text when no
  // value model could change it: memory stays at the input's size.
  if (mode == OutputMode::Format || mode == OutputMode::Minify) {
    if (const auto largeNumbers = json::streamableJson(input.value())) {
      noticeLargeNumbers(call, *largeNumbers);
      OutputSink sink(call);
      if (!json::writeStreamedJson(input.value(), mode == OutputMode::Format ? indent : "", sink)) return kExitFailure;
      return finishOutput(sink);
    }
  }
  int status = kExitOk;
  const auto read = readDocument(call, std::move(input.value()), status);
  if (!read) return status;
  const std::string query = mode == OutputMode::Query ? call.positional("QUERY") : std::string();
  OutputSink sink(call);
  const json::Document& document = read->document;
  auto rendered = json::renderOutput(document, document.root(), mode, indent, query, sink);
  if (!rendered && !rendered.error().message.empty()) return call.failure(rendered.error());
  return finishOutput(sink);  // an empty message: the output failed, which the write reported
}

int format(Invocation& call) { return render(call, OutputMode::Format, *call.option("--indent")); }
int minify(Invocation& call) { return render(call, OutputMode::Minify); }
int sort(Invocation& call) { return render(call, OutputMode::Sort, *call.option("--indent")); }
int yaml(Invocation& call) { return render(call, OutputMode::Yaml); }
int xml(Invocation& call) { return render(call, OutputMode::Xml); }
int query(Invocation& call) { return render(call, OutputMode::Query, *call.option("--indent")); }

int paths(Invocation& call) {
  int status = kExitOk;
  const auto read = readDocument(call, status);
  if (!read) return status;
  OutputSink sink(call);
  bool delivered = true;
  json::visitPaths(read->document, read->document.root(), [&](std::string_view path) {
    sink.text.append(path);
    sink.text.push_back('\n');
    return delivered = sink.pulse();
  });
  return delivered && sink.finish() ? kExitOk : kExitFailure;
}

int stats(Invocation& call) {
  int status = kExitOk;
  const auto read = readDocument(call, status);
  if (!read) return status;
  const json::ValueStats& figures = read->stats;
  call.write(std::string(figures.type) + " \xC2\xB7 " + std::to_string(figures.keys) +
             (figures.keys == 1 ? " key" : " keys") + " \xC2\xB7 depth " + std::to_string(figures.depth) + "\n");
  return kExitOk;
}

constexpr Option indentOption() {
  return choice("--indent", "2|4|tab", "2", "Indents by two or four spaces or a tab.");
}

const Tool tool{
    "json-viewer",
    {"json"},
    "JSON and the literals close to it (JSON5, NDJSON, Python, Ruby, JavaScript): format, convert, query",
    {
        {"format", "Formats the value as JSON.", {indentOption()}, {inputFile()}, &format},
        {"minify", "Writes the value as compact JSON.", {}, {inputFile()}, &minify},
        {"sort", "Formats the value with the keys of every object sorted.", {indentOption()}, {inputFile()}, &sort},
        {"yaml", "Writes the value as YAML.", {}, {inputFile()}, &yaml},
        {"xml", "Writes the value as XML under a root element.", {}, {inputFile()}, &xml},
        {"query",
         "Writes what a path query selects, as in '$.tools[0]', 'users[*].name' or \"$['my key']\".",
         {indentOption()},
         {required("QUERY"), inputFile()},
         &query},
        {"paths", "Lists every query path of the value, one a line.", {}, {inputFile()}, &paths},
        {"stats", "Prints the value's type, its number of keys and its nesting depth.", {}, {inputFile()}, &stats},
    },
};
BRAMBIX_REGISTER_TOOL(tool);

}  // namespace
}  // namespace brambix::cli
