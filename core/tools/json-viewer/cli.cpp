// brambix json <verb> [options] [FILE]: the JSON Viewer's outputs on files and
// pipes. Notices go to standard error; output is written in chunks, so a large
// document's output never exists in memory whole.
#include <sys/stat.h>
#include <unistd.h>

#include <fstream>
#include <iostream>
#include <optional>
#include <string>
#include <vector>

#include "cli/registry.h"
#include "core/lib/json/json_writer.h"
#include "core/lib/json/paths.h"
#include "core/lib/json/reader.h"
#include "core/tools/json-viewer/render.h"
#include "core/lib/json/stats.h"
#include "core/lib/json/text_sink.h"

namespace brambix::cli {
namespace {

using json::OutputMode;

struct Options {
  std::string indent = "  ";
  std::string query;
  std::string path;  // empty: standard input
};

// Reads --indent and the positional words; `wantsQuery` takes the first positional as the query.
std::optional<Options> parseOptions(Invocation& call, bool takesIndent, bool wantsQuery, int& status) {
  Options options;
  std::vector<std::string> positional;
  for (std::size_t i = 0; i < call.args.size(); ++i) {
    const std::string& word = call.args[i];
    std::optional<std::string> indent;
    if (word == "--indent") {
      if (i + 1 == call.args.size()) {
        status = reportUsage(call, "--indent needs 2, 4 or tab");
        return std::nullopt;
      }
      indent = call.args[++i];
    } else if (word.rfind("--indent=", 0) == 0) {
      indent = word.substr(9);
    } else if (word.size() > 1 && word[0] == '-' && !(wantsQuery && positional.empty())) {
      status = reportUsage(call, "unknown option '" + word + "'");
      return std::nullopt;
    } else {
      positional.push_back(word);
      continue;
    }
    if (!takesIndent || (*indent != "2" && *indent != "4" && *indent != "tab")) {
      status = reportUsage(call, takesIndent ? "--indent takes 2, 4 or tab" : "this verb takes no --indent");
      return std::nullopt;
    }
    options.indent = json::indentFromSetting(*indent);
  }
  if (wantsQuery) {
    if (positional.empty()) {
      status = reportUsage(call, "give the query, as in '$.tools[0]'");
      return std::nullopt;
    }
    options.query = positional.front();
    positional.erase(positional.begin());
  }
  if (positional.size() > 1) {
    status = reportUsage(call, "give one FILE, or none to read standard input");
    return std::nullopt;
  }
  if (!positional.empty() && positional[0] != "-") options.path = positional[0];
  return options;
}

// The whole input in one string of the right size: a file, or standard input
// (sized up front when it is a redirected file).
Result<std::string> readWhole(Invocation& call, const std::string& path) {
  std::string text;
  if (!path.empty()) {
    std::ifstream file(path, std::ios::binary | std::ios::ate);
    if (!file) return readInput(call, path);  // its message names the problem
    text.resize(static_cast<std::size_t>(file.tellg()));
    file.seekg(0);
    file.read(text.data(), static_cast<std::streamsize>(text.size()));
    text.resize(static_cast<std::size_t>(file.gcount()));
    return text;
  }
  struct stat info {};
  if (&call.in == &std::cin && fstat(STDIN_FILENO, &info) == 0 && S_ISREG(info.st_mode))
    text.reserve(static_cast<std::size_t>(info.st_size));
  constexpr std::size_t kChunk = 1 << 20;
  for (;;) {
    const std::size_t had = text.size();
    text.resize(had + kChunk);
    call.in.read(text.data() + had, static_cast<std::streamsize>(kChunk));
    text.resize(had + static_cast<std::size_t>(call.in.gcount()));
    if (!call.in) break;
  }
  return text;
}

// Reads the document and prints the read notices; nullopt (with `status`) on failure.
std::optional<json::ReadSuccess> readDocument(Invocation& call, const Options& options, int& status) {
  auto input = readWhole(call, options.path);
  if (!input) {
    status = reportFailure(call, input.error());
    return std::nullopt;
  }
  auto read = json::readLenientJsonOwned(std::move(input.value()));
  if (!read) {
    status = reportFailure(call, read.error());
    return std::nullopt;
  }
  json::ReadSuccess& success = read.value();
  if (!success.notice.empty()) call.err << success.notice << "\n";
  if (success.largeNumbers == 1) {
    call.err << "1 number is";
  } else if (success.largeNumbers > 1) {
    call.err << success.largeNumbers << " numbers are";
  }
  if (success.largeNumbers > 0)
    call.err << " larger than 2^53. The output keeps them exact, but JavaScript and many JSON tools round them.\n";
  return std::move(success);
}

int finishOutput(Invocation& call, json::TextSink& sink) {
  sink.text.push_back('\n');
  if (sink.finish()) return kExitOk;
  call.err << "Failed to write the output.\n";
  return kExitFailure;
}

int render(Invocation& call, OutputMode mode, bool takesIndent) {
  int status = kExitOk;
  const auto options = parseOptions(call, takesIndent, mode == OutputMode::Query, status);
  if (!options) return status;
  const auto read = readDocument(call, *options, status);
  if (!read) return status;
  json::StreamSink sink(call.out);
  const json::Document& document = read->document;
  auto rendered = json::renderOutput(document, document.root(), mode, options->indent, options->query, sink);
  if (!rendered) {
    if (rendered.error().message.empty()) return finishOutput(call, sink);  // the stream failed
    return reportFailure(call, rendered.error());
  }
  return finishOutput(call, sink);
}

int format(Invocation& call) { return render(call, OutputMode::Format, true); }
int minify(Invocation& call) { return render(call, OutputMode::Minify, false); }
int sort(Invocation& call) { return render(call, OutputMode::Sort, true); }
int yaml(Invocation& call) { return render(call, OutputMode::Yaml, false); }
int xml(Invocation& call) { return render(call, OutputMode::Xml, false); }
int query(Invocation& call) { return render(call, OutputMode::Query, true); }

int paths(Invocation& call) {
  int status = kExitOk;
  const auto options = parseOptions(call, false, false, status);
  if (!options) return status;
  const auto read = readDocument(call, *options, status);
  if (!read) return status;
  json::StreamSink sink(call.out);
  bool delivered = true;
  json::visitPaths(read->document, read->document.root(), [&](std::string_view path) {
    sink.text.append(path);
    sink.text.push_back('\n');
    return delivered = sink.pulse();
  });
  if (delivered && sink.finish()) return kExitOk;
  call.err << "Failed to write the output.\n";
  return kExitFailure;
}

int stats(Invocation& call) {
  int status = kExitOk;
  const auto options = parseOptions(call, false, false, status);
  if (!options) return status;
  const auto read = readDocument(call, *options, status);
  if (!read) return status;
  const json::ValueStats& figures = read->stats;
  call.out << figures.type << " \xC2\xB7 " << figures.keys << (figures.keys == 1 ? " key" : " keys")
           << " \xC2\xB7 depth " << figures.depth << "\n";
  return kExitOk;
}

const RegisterTool registration({
    "json-viewer",
    {"json"},
    "JSON and the literals close to it (JSON5, NDJSON, Python, Ruby, JavaScript): format, convert, query",
    {
        {"format", "[--indent 2|4|tab] [FILE]", "Formats the value as JSON (indent 2 by default).", &format},
        {"minify", "[FILE]", "Writes the value as compact JSON.", &minify},
        {"sort", "[--indent 2|4|tab] [FILE]", "Formats the value with the keys of every object sorted.", &sort},
        {"yaml", "[FILE]", "Writes the value as YAML.", &yaml},
        {"xml", "[FILE]", "Writes the value as XML under a root element.", &xml},
        {"query", "<QUERY> [--indent 2|4|tab] [FILE]",
         "Writes what a path query selects, as in '$.tools[0]', 'users[*].name' or \"$['my key']\".", &query},
        {"paths", "[FILE]", "Lists every query path of the value, one a line.", &paths},
        {"stats", "[FILE]", "Prints the value's type, its number of keys and its nesting depth.", &stats},
    },
});

}  // namespace
}  // namespace brambix::cli
