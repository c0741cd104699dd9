#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "core/lib/tests/twin_table.h"
#include "core/tools/text-compare/text_lines.h"

namespace brambix::text_compare {
namespace {

const char kTable[] = "core/tools/text-compare/tests/line_normalise.twin.json";

// The view splits and normalises its lines in TypeScript (comparison.ts) and runs
// the same table, so the command line and the view pair the same lines.
TEST(TextCompareLines, SplitAndIgnoreWhitespaceAsTheView) {
  const auto table = testing::loadTwinTable(kTable);
  table.part("splits").forEach([](const nlohmann::json& row) {
    const std::string text = row["text"];
    std::vector<std::string> lines;
    for (const auto line : splitLines(text)) lines.emplace_back(line);
    EXPECT_EQ(lines, row["lines"].get<std::vector<std::string>>());
  });
  table.part("whitespace").forEach([](const nlohmann::json& row) {
    std::string out;
    normaliseLine(row["line"].get<std::string>(), CompareOptions{.ignoreWhitespace = true}, out);
    EXPECT_EQ(out, row["normalised"].get<std::string>());
  });
}

}  // namespace
}  // namespace brambix::text_compare
