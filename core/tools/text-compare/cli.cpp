// brambix diff [--ignore-whitespace] [--ignore-case] ORIGINAL MODIFIED: the unified
// patch of two files; brambix diff stats ...: the comparison's figures as JSON.
// Both exit 0 whether or not the files differ.
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "cli/registry.h"
#include "core/lib/json/reply_writer.h"
#include "core/tools/text-compare/line_compare.h"
#include "core/tools/text-compare/text_lines.h"
#include "core/tools/text-compare/unified_patch.h"

namespace brambix::cli {
namespace {

using namespace text_compare;

// Holds both texts, their line views and the comparison. The views point into original and
// modified, so a filled Compared must not be moved or copied; each caller keeps it on its own
// stack and passes it by reference.
struct Compared {
  std::string original, modified;
  std::vector<std::string_view> originalLines, modifiedLines;
  LineComparison comparison;
};

// Fills `out` in place: its lines are views of its texts, which must not move.
std::optional<Error> compareFiles(Invocation& call, Compared& out) {
  // If either file fails to read, its error is returned before out is touched.
  auto original = call.readInput(call.positional("ORIGINAL"));
  if (!original) return original.error();
  auto modified = call.readInput(call.positional("MODIFIED"));
  if (!modified) return modified.error();
  out.original = std::move(original.value());
  out.modified = std::move(modified.value());
  out.originalLines = splitLines(out.original);
  out.modifiedLines = splitLines(out.modified);
  // One interner serves both sides, so equal lines get the same id on either side. The two flags
  // decide which lines count as equal.
  LineInterner interner({call.flag("--ignore-whitespace"), call.flag("--ignore-case")});
  const auto a = interner.intern(out.originalLines);
  const auto b = interner.intern(out.modifiedLines);
  // a and b only need to live until compareLines returns, because LineComparison keeps no span
  // into them.
  out.comparison = compareLines({a, b, out.original.empty(), out.modified.empty()});
  return std::nullopt;
}

int patch(Invocation& call) {
  Compared c;
  // A read failure is reported through the invocation, and its exit code is returned.
  if (auto failure = compareFiles(call, c)) return call.failure(*failure);
  // The patch records refer to line positions and are rendered from c's line views, so c's texts
  // must still be alive here.
  call.write(patchText(unifiedPatch(c.comparison.ops), c.originalLines, c.modifiedLines));
  return kExitOk;
}

// Writes one text's figures as an object under name, in the Lines layout.
void writeStats(json::ReplyWriter& out, const char* name, const TextStats& stats) {
  out.key(name).beginObject(json::ReplyWriter::Lines);
  out.key("lines").number(stats.lines);
  out.key("characters").number(stats.characters);
  out.key("words").number(stats.words);
  out.key("bytes").number(stats.bytes).endObject();
}

int stats(Invocation& call) {
  Compared c;
  if (auto failure = compareFiles(call, c)) return call.failure(*failure);
  const LineCounts& n = c.comparison.counts;
  // The order of the key calls below is the order of keys in the output.
  json::ReplyWriter out(json::ReplyWriter::Layout::Readable);
  out.beginObject(json::ReplyWriter::Lines);
  out.key("similarity").number(c.comparison.similarity);
  out.key("equal").boolean(c.comparison.identical);
  out.key("added").number(n.added).key("removed").number(n.removed);
  out.key("modified").number(n.modified);
  out.key("unchanged").number(n.unchanged);
  writeStats(out, "original", textStats(c.original));
  // The key is modifiedText because "modified" is already used above for the count of modified
  // lines.
  writeStats(out, "modifiedText", textStats(c.modified));
  out.endObject();
  call.write(out.text() + "\n");
  return kExitOk;
}

// Both subcommands take the same two flags.
const std::initializer_list<Option> compareOptions = {
    flag("--ignore-whitespace", "Treat runs of whitespace as one space and ignore it at line ends."),
    flag("--ignore-case", "Compare lines lower-cased.")};

// The subcommand with the empty name runs for plain diff; "stats" selects the JSON figures.
const Tool tool{
    "diff",
    {"text-compare"},
    "Text Compare: line differences of two files",
    {
        {"",
         "Writes the unified patch that turns ORIGINAL into MODIFIED (nothing when they match).",
         compareOptions,
         {required("ORIGINAL"), required("MODIFIED")},
         &patch},
        {"stats",
         "Writes the comparison's figures and both texts' statistics as JSON.",
         compareOptions,
         {required("ORIGINAL"), required("MODIFIED")},
         &stats},
    },
};
BRAMBIX_REGISTER_TOOL(tool);

}  // namespace
}  // namespace brambix::cli
