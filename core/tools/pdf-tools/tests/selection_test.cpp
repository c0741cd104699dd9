/*
 * Tests parseSelection, which takes a page selection as UTF-16 text and the document's page count
 * and returns either the chosen page numbers or an error message. The first test checks accepted
 * forms: single pages, closed ranges, open ends on either side, reversed ranges, duplicates, mixed
 * separators and leading zeros. The result is always ascending with no repeats. The second test
 * checks the exact message for each refused input, including the comma in a four-digit page count
 * and that the first fault in reading order is the one reported.
 */
#include "core/tools/pdf-tools/selection.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/lib/text/utf16.h"

namespace brambix::pdf_tools {
namespace {

// One accepted input with its expected pages: for example "1-3, 5, 8-" with 10 pages gives 1, 2,
// 3, 5, 8, 9, 10, and "5-3" gives 3, 4, 5.
struct Chosen {
  const char* text;
  int pageCount;
  std::vector<int> positions;
};

TEST(PdfToolsSelection, ReadsPagesRangesAndOpenEnds) {
  const Chosen cases[] = {
      {"8-", 10, {8, 9, 10}}, {"-3", 10, {1, 2, 3}},        {"1-3, 5, 8-", 10, {1, 2, 3, 5, 8, 9, 10}},
      {"5-3", 10, {3, 4, 5}}, {"2,2 2-3,\t\n3", 5, {2, 3}}, {" 7 ", 7, {7}},
      {"007", 10, {7}},       {"4,1", 4, {1, 4}},
  };
  for (const auto& c : cases) {
    // The UTF-8 literal is converted first because parseSelection reads UTF-16.
    const auto result = parseSelection(text::utf8ToUtf16(c.text), c.pageCount);
    // ASSERT ends this case before value() is read on a failed result.
    ASSERT_TRUE(result.ok()) << c.text << ": " << result.error().message;
    EXPECT_EQ(result.value(), c.positions) << c.text;
  }
}

// One refused input and the exact message it must produce.
struct Refused {
  const char* text;
  int pageCount;
  const char* message;
};

TEST(PdfToolsSelection, RefusesWithTheMessageThatNamesTheFault) {
  const Refused cases[] = {
      {"", 10, "Enter page numbers, such as 1-3, 5."},
      {" , ,\t", 10, "Enter page numbers, such as 1-3, 5."},
      {"12", 10, "Page 12 does not exist. The document has 10 pages."},
      {"0", 1, "Page 0 does not exist. The document has 1 page."},
      {"1235", 1234, "Page 1235 does not exist. The document has 1,234 pages."},
      // The end that lies outside is named, not the larger one.
      {"0-5", 10, "Page 0 does not exist. The document has 10 pages."},
      {"12-15", 10, "Page 12 does not exist. The document has 10 pages."},
      {"5-0", 10, "Page 0 does not exist. The document has 10 pages."},
      {"11-", 10, "Page 11 does not exist. The document has 10 pages."},
      {"99999999999999999999999", 10, "Page 99999999999999999999999 does not exist. The document has 10 pages."},
      {"1, x", 10, "\"x\" is not a page or a range. Use a form such as 1-3, 5, or 8-."},
      {"-", 10, "\"-\" is not a page or a range. Use a form such as 1-3, 5, or 8-."},
      {"1-2-3", 10, "\"1-2-3\" is not a page or a range. Use a form such as 1-3, 5, or 8-."},
      {"+3", 10, "\"+3\" is not a page or a range. Use a form such as 1-3, 5, or 8-."},
      {"2.5", 10, "\"2.5\" is not a page or a range. Use a form such as 1-3, 5, or 8-."},
      {"\xC3\xA9", 10, "\"\xC3\xA9\" is not a page or a range. Use a form such as 1-3, 5, or 8-."},
  };
  for (const auto& c : cases) {
    const auto result = parseSelection(text::utf8ToUtf16(c.text), c.pageCount);
    // ASSERT ends this case before error() is read on a successful result.
    ASSERT_FALSE(result.ok()) << c.text;
    EXPECT_EQ(result.error().message, c.message) << c.text;
  }
  // Items are read in order: the first fault is the one reported.
  EXPECT_EQ(parseSelection(u"x 12", 10).error().message,
            "\"x\" is not a page or a range. Use a form such as 1-3, 5, or 8-.");
}

}  // namespace
}  // namespace brambix::pdf_tools
