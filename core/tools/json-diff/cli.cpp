// brambix json-diff [options] ORIGINAL MODIFIED: the changes between two JSON
// documents (and its relatives), one a line; brambix json-diff patch ...: the
// JSON Patch. Notices go to standard error; both exit 0 whether or not the
// documents differ.
#include <optional>
#include <string>
#include <vector>

#include "cli/registry.h"
#include "core/lib/json/reader.h"
#include "core/tools/json-diff/json_diff.h"
#include "core/tools/json-diff/read_sides.h"

namespace brambix::cli {
namespace {

using namespace json_diff;

// The result's changes and patch refer to values by ValueId, so the two read documents are kept
// here next to the result for the writers that read them after compareFiles returns.
struct ReadBoth {
  std::optional<json::ReadSuccess> original, modified;
  DiffOptions options;
  DiffResult result;
};

// Reads the positional argument called name through call.readInput and parses it leniently. A read
// error is passed up unchanged, while a parse error is prefixed with label, as in "Original: …".
// On success it returns nullopt and fills out.
std::optional<Error> readSide(Invocation& call, const char* name, const char* label,
                              std::optional<json::ReadSuccess>& out) {
  auto text = call.readInput(call.positional(name));
  if (!text) return text.error();
  auto read = json::readLenientJsonOwned(std::move(text.value()));
  if (!read) return makeError(std::string(label) + ": " + describeError(read.error()));
  out.emplace(std::move(read.value()));
  return std::nullopt;
}

// ORIGINAL is read before MODIFIED, so when both are bad only the original's error is reported.
// --match-key defaults to id. Notices are sent to call.notice and do not change the exit status.
std::optional<Error> compareFiles(Invocation& call, ReadBoth& both) {
  if (auto failure = readSide(call, "ORIGINAL", "Original", both.original)) return failure;
  if (auto failure = readSide(call, "MODIFIED", "Modified", both.modified)) return failure;
  both.options.byKey = call.flag("--by-key");
  both.options.matchKey = call.option("--match-key").value_or("id");
  both.options.ignoreOrder = call.flag("--ignore-order");
  both.options.ignoreWhitespace = call.flag("--ignore-whitespace");
  both.result = diffValues({both.original->document, both.modified->document}, both.options);
  for (const std::string& notice : notices(both.original->notice, both.modified->notice, both.result, both.options))
    call.notice(notice);
  return std::nullopt;
}

// Exits with kExitOk whether or not the documents differ. Lines come from changesText, which
// already ends each one with a line feed.
int changes(Invocation& call) {
  ReadBoth both;
  if (auto failure = compareFiles(call, both)) return call.failure(*failure);
  call.write(changesText({both.original->document, both.modified->document}, both.result));
  return kExitOk;
}

// patchText returns the array without a final line feed, so one is added here.
int patch(Invocation& call) {
  ReadBoth both;
  if (auto failure = compareFiles(call, both)) return call.failure(*failure);
  call.write(patchText(both.modified->document, both.result) + "\n");
  return kExitOk;
}

// Both subcommands share these options, and compareFiles reads them by name.
const std::initializer_list<Option> diffOptions = {
    flag("--by-key", "Match array items of objects by a key field instead of by index."),
    valued("--match-key", "NAME", "The key field for --by-key (default id)."),
    flag("--ignore-order", "Compare arrays of scalars as unordered collections."),
    flag("--ignore-whitespace", "Compare strings with whitespace runs as one space, trimmed.")};

// The subcommand with the empty name runs when no subcommand word is given, so "json-diff A B"
// writes changes and "json-diff patch A B" writes the patch. Both take the same two required
// positionals.
const Tool tool{
    "json-diff",
    {},
    "JSON Diff: structural differences of two JSON documents",
    {
        {"",
         "Writes each change with its path, one a line.",
         diffOptions,
         {required("ORIGINAL"), required("MODIFIED")},
         &changes},
        {"patch",
         "Writes the JSON Patch (RFC 6902) that turns ORIGINAL into MODIFIED.",
         diffOptions,
         {required("ORIGINAL"), required("MODIFIED")},
         &patch},
    },
};
// Adds the tool to the command registry so that its name resolves to these subcommands.
BRAMBIX_REGISTER_TOOL(tool);

}  // namespace
}  // namespace brambix::cli
