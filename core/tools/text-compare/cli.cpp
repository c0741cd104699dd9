// brambix diff [--ignore-whitespace] [--ignore-case] ORIGINAL MODIFIED: the unified
// patch of two files; brambix diff stats ...: the comparison's figures as JSON.
// Both exit 0 whether or not the files differ.
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "cli/registry.h"
#include "core/tools/text-compare/line_compare.h"
#include "core/tools/text-compare/text_lines.h"
#include "core/tools/text-compare/unified_patch.h"

namespace brambix::cli {
namespace {

using namespace text_compare;

struct Compared {
  std::string original, modified;
  std::vector<std::string_view> originalLines, modifiedLines;
  LineComparison comparison;
};

// Fills `out` in place: its lines are views of its texts, which must not move.
std::optional<Error> compareFiles(Invocation& call, Compared& out) {
  auto original = call.readInput(call.positional("ORIGINAL"));
  if (!original) return original.error();
  auto modified = call.readInput(call.positional("MODIFIED"));
  if (!modified) return modified.error();
  out.original = std::move(original.value());
  out.modified = std::move(modified.value());
  out.originalLines = splitLines(out.original);
  out.modifiedLines = splitLines(out.modified);
  LineInterner interner({call.flag("--ignore-whitespace"), call.flag("--ignore-case")});
  const auto a = interner.intern(out.originalLines);
  const auto b = interner.intern(out.modifiedLines);
  out.comparison = compareLines({a, b, out.original.empty(), out.modified.empty()});
  return std::nullopt;
}

int patch(Invocation& call) {
  Compared c;
  if (auto failure = compareFiles(call, c)) return call.failure(*failure);
  call.write(patchText(unifiedPatch(c.comparison.ops), c.originalLines, c.modifiedLines));
  return kExitOk;
}

void appendStats(std::string& out, const char* name, const TextStats& stats) {
  out += std::string("  \"") + name + "\": {\n    \"lines\": " + std::to_string(stats.lines) +
         ",\n    \"characters\": " + std::to_string(stats.characters) +
         ",\n    \"words\": " + std::to_string(stats.words) + ",\n    \"bytes\": " + std::to_string(stats.bytes) +
         "\n  }";
}

int stats(Invocation& call) {
  Compared c;
  if (auto failure = compareFiles(call, c)) return call.failure(*failure);
  const LineCounts& n = c.comparison.counts;
  std::string out = "{\n  \"similarity\": " + std::to_string(c.comparison.similarity) +
                    ",\n  \"equal\": " + (c.comparison.identical ? "true" : "false") +
                    ",\n  \"added\": " + std::to_string(n.added) + ",\n  \"removed\": " + std::to_string(n.removed) +
                    ",\n  \"modified\": " + std::to_string(n.modified) +
                    ",\n  \"unchanged\": " + std::to_string(n.unchanged) + ",\n";
  appendStats(out, "original", textStats(c.original));
  out += ",\n";
  appendStats(out, "modifiedText", textStats(c.modified));
  out += "\n}\n";
  call.write(out);
  return kExitOk;
}

std::vector<Option> compareOptions() {
  return {flag("--ignore-whitespace", "Treat runs of whitespace as one space and ignore it at line ends."),
          flag("--ignore-case", "Compare lines lower-cased.")};
}

const RegisterTool registration({
    "diff",
    {"text-compare"},
    "Text Compare: line differences of two files",
    {
        {"",
         "Writes the unified patch that turns ORIGINAL into MODIFIED (nothing when they match).",
         compareOptions(),
         {required("ORIGINAL"), required("MODIFIED")},
         &patch},
        {"stats",
         "Writes the comparison's figures and both texts' statistics as JSON.",
         compareOptions(),
         {required("ORIGINAL"), required("MODIFIED")},
         &stats},
    },
});

}  // namespace
}  // namespace brambix::cli
