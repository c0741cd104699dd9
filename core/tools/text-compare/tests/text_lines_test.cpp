#include "core/tools/text-compare/text_lines.h"

#include <string>
#include <vector>

#include <gtest/gtest.h>

namespace brambix::text_compare {
namespace {

TEST(TextCompareTextLines, SplitsOnLineFeedsOnly) {
  EXPECT_EQ(splitLines(""), (std::vector<std::string_view>{""}));
  EXPECT_EQ(splitLines("a\r\nb\n"), (std::vector<std::string_view>{"a\r", "b", ""}));
}

TEST(TextCompareTextLines, NormalisesWhitespaceAndCase) {
  struct Case {
    std::string line;
    CompareOptions options;
    std::string expected;
  };
  const Case cases[] = {
      {" a \t b\xC2\xA0", {true, false}, "a b"},             // NBSP is JavaScript whitespace
      {"\xE3\x80\x80x\xE2\x80\x83y", {true, false}, "x y"},  // ideographic space, em space
      {"A  B", {false, true}, "a  b"},
      {"\xC4\xB0", {false, true}, "i\xCC\x87"},                 // İ lower-cases to two code points
      {"\xCE\xA3\xCE\x91", {false, true}, "\xCF\x83\xCE\xB1"},  // ΣΑ
      {"A\xFF B", {true, true}, "a\xFF b"},                     // a stray byte is kept
      // A capital sigma that ends a word is the final small sigma, as the page lower-cases it.
      {"\xCE\x91\xCE\xA3", {false, true}, "\xCE\xB1\xCF\x82"},                                           // ΑΣ
      {"\xCE\x91\xCE\xA3 \xC2\xA0\xCE\xA3\xCE\x91", {true, true}, "\xCE\xB1\xCF\x82 \xCF\x83\xCE\xB1"},  // ΑΣ  ΣΑ
  };
  std::string out;
  for (const Case& c : cases) {
    normaliseLine(c.line, c.options, out);
    EXPECT_EQ(out, c.expected) << c.line;
  }
}

TEST(TextCompareTextLines, CountsStatistics) {
  const TextStats stats = textStats("  two words\n\xF0\x9F\x98\x80 \xC3\xA9\n");
  EXPECT_EQ(stats.lines, 3);
  EXPECT_EQ(stats.words, 4);
  EXPECT_EQ(stats.characters, 17);  // the emoji is two code units
  EXPECT_EQ(stats.bytes, 20);
  const TextStats blank = textStats(" \t");
  EXPECT_EQ(blank.words, 0);
  EXPECT_EQ(blank.lines, 1);
}

}  // namespace
}  // namespace brambix::text_compare
