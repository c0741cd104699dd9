/*
 * Tests valueStats, which returns a value's type name, its key count and its nesting depth. Also
 * tests errorContext, which cuts one line of UTF-16 text to a given width around an offset and
 * gives the caret's column within that cut.
 */
#include <string>

#include <gtest/gtest.h>

#include "core/lib/json/stats.h"
#include "core/lib/json/tests/document_builder.h"
#include "core/tools/json-viewer/error_context.h"

namespace brambix::json {
namespace {

TEST(ValueStats, CountsMembersAndNonEmptyNesting) {
  struct Case {
    const char* json;
    const char* type;
    std::uint64_t keys;
    std::uint32_t depth;
  };
  // Depth counts only non-empty containers, so [] has depth 0 and [[[]]] has depth 2. Keys are
  // counted at every depth: the last case has a, b, c, d, e and f, which makes 6. Its depth is 4:
  // root, a, b, and the object holding c; the empty {} does not count.
  for (const Case& c :
       {Case{"[]", "array", 0, 0}, Case{"{}", "object", 0, 0}, Case{"3", "number", 0, 0}, Case{"null", "null", 0, 0},
        Case{"\"s\"", "string", 0, 0}, Case{"false", "boolean", 0, 0}, Case{R"({"a":1})", "object", 1, 1},
        Case{"[[[]]]", "array", 0, 2}, Case{R"({"a":{"b":[1,{"c":{}}]},"d":[{"e":1,"f":2}]})", "object", 6, 4}}) {
    const Document document = testing::documentOf(c.json);
    const ValueStats stats = valueStats(document, document.root());
    EXPECT_EQ(stats.type, c.type) << c.json;
    EXPECT_EQ(stats.keys, c.keys) << c.json;
    EXPECT_EQ(stats.depth, c.depth) << c.json;
  }
  Document exact;
  // A number kept as exact text still has the type name "number".
  exact.setRoot(exact.addExactNumber("12345678901234567890"));
  EXPECT_EQ(valueStats(exact, exact.root()).type, "number");
  const Document deep = testing::nestedObjects(100000);
  // Each of the 100000 levels adds one key and one level of depth.
  EXPECT_EQ(valueStats(deep, deep.root()).depth, 100000u);
  EXPECT_EQ(valueStats(deep, deep.root()).keys, 100000u);
}

TEST(ErrorContext, CutsAWindowAroundTheOffset) {
  const std::u16string longLine = u"0123456789abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789";  // 72
  // A string, not a literal, on the left of +: gcc 12 warns wrongly (-Wrestrict) on literal + string&&.
  const std::u16string ellipsis = u"\u2026";
  struct Case {
    std::u16string text;
    std::size_t offset;
    std::size_t width;
    std::u16string shown;
    std::size_t caret;
  };
  for (const Case& c : {
           // The caret is the 0-based column within the shown text. In the second case, line two
           // starts at offset 9, so offset 14 gives caret 5.
           Case{u"{\"a\": tru}", 6, 60, u"{\"a\": tru}", 6},
           Case{u"line one\nline two\r\nline three", 14, 60, u"line two", 5},           // CR dropped
           Case{u"a\n\tb\tc", 4, 60, u" b c", 2},                                       // tabs as spaces
           Case{u"{\n", 2, 60, u"", 0},                                                 // at the very end
           Case{u"ab\r\ncd", 2, 60, u"ab", 2},                                          // on the dropped CR
           Case{longLine, 3, 60, longLine.substr(0, 60) + u"\u2026", 3},                // start
           Case{longLine, 40, 60, ellipsis + longLine.substr(10, 60) + u"\u2026", 31},  // middle
           Case{longLine, 71, 60, ellipsis + longLine.substr(12), 60},                  // end
           Case{longLine, 72, 60, ellipsis + longLine.substr(12), 61},                  // past the end
           Case{u"x\n" + longLine + u"\ny", 2 + 40, 10, ellipsis + longLine.substr(35, 10) + u"\u2026", 6},
       }) {
    const ErrorContext context = errorContext(c.text, c.offset, c.width);
    EXPECT_EQ(context.text, c.shown) << c.offset;
    EXPECT_EQ(context.caret, c.caret) << c.offset;
  }
}

}  // namespace
}  // namespace brambix::json
