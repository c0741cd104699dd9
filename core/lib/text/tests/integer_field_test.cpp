#include "core/lib/text/integer_field.h"

#include <gtest/gtest.h>

namespace brambix::text {
namespace {

TEST(IntegerField, ReadsLikeParseIntAndClamps) {
  struct Case {
    const char* text;
    long long value;  // clamped to 1-500, 21 when it does not read
  };
  for (const Case& c : {Case{"5", 5}, Case{" 42 ", 42}, Case{"12px", 12}, Case{"+7", 7}, Case{"0", 1}, Case{"-3", 1},
                        Case{"999", 500}, Case{"99999999999999999999999", 500}, Case{"", 21}, Case{"abc", 21},
                        Case{"-", 21}, Case{".5", 21}, Case{"1.9", 1}}) {
    EXPECT_EQ(clampedField(c.text, 1, 500, 21), c.value) << c.text;
  }
  EXPECT_EQ(readLeadingInteger("-12"), -12);
  EXPECT_FALSE(readLeadingInteger("x1"));
}

}  // namespace
}  // namespace brambix::text
