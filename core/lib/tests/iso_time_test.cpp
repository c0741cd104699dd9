/*
 * Checks isoTimeText against the text that toISOString gives for times across the whole Date
 * range, and checks that it refuses times outside that range.
 */
#include "core/lib/js/iso_time.h"

#include <gtest/gtest.h>

namespace brambix::js {
namespace {

// Each text as new Date(ms).toISOString() writes it.
TEST(IsoTimeText, WritesAsToIsoStringAcrossTheDateRange) {
  struct Case {
    long long ms;
    const char* text;
  };
  // Years outside 0 to 9999 are written with a sign and six digits. The time one millisecond
  // before the start of year 0 gives -000001.
  for (const Case& c :
       {Case{0, "1970-01-01T00:00:00.000Z"}, Case{-1, "1969-12-31T23:59:59.999Z"},
        Case{1'705'320'000'000, "2024-01-15T12:00:00.000Z"}, Case{951'782'400'000, "2000-02-29T00:00:00.000Z"},
        Case{-12'219'292'800'000, "1582-10-15T00:00:00.000Z"}, Case{253'402'300'799'999, "9999-12-31T23:59:59.999Z"},
        Case{253'402'300'800'000, "+010000-01-01T00:00:00.000Z"},
        Case{-62'167'219'200'001, "-000001-12-31T23:59:59.999Z"},
        Case{8'640'000'000'000'000, "+275760-09-13T00:00:00.000Z"},
        Case{-8'640'000'000'000'000, "-271821-04-20T00:00:00.000Z"}}) {
    // value_or turns a refusal into a text that no case expects.
    EXPECT_EQ(isoTimeText(c.ms).value_or("none"), c.text) << c.ms;
  }
  // 8.64e15 ms on either side of the epoch is the limit of Date, so one millisecond past it yields
  // nothing.
  EXPECT_FALSE(isoTimeText(8'640'000'000'000'001));
  EXPECT_FALSE(isoTimeText(-8'640'000'000'000'001));
}

}  // namespace
}  // namespace brambix::js
