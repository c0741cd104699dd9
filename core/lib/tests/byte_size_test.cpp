/*
 * Checks byte-size formatting against fixed examples and against the engine's table, and checks
 * how describeError places a known location.
 */
#include <gtest/gtest.h>

#include "core/lib/byte_size.h"
#include "core/lib/result.h"
#include "core/lib/tests/engine_tables.h"

namespace brambix {
namespace {

TEST(ByteSize, NamedExamples) {
  EXPECT_EQ(formatByteSize(1536), "1.50 KB");
  EXPECT_EQ(formatByteSize(10240), "10.0 KB");
  EXPECT_EQ(formatByteSize(1023), "1023 B");
  // 1152 bytes is exactly 1.125 KB, and the exact half rounds up to 1.13.
  EXPECT_EQ(formatByteSize(1152), "1.13 KB");
  // 1048575 bytes is 1023.999 KB, which rounds up to 1024.0 KB and stays in KB rather than moving
  // to a larger unit.
  EXPECT_EQ(formatByteSize(1048575), "1024.0 KB");
}

TEST(ByteSize, MatchesTheEngineTable) {
  testing::loadEngineTable("byte_size.json").forEach([](const auto& row) {
    EXPECT_EQ(formatByteSize(testing::doubleFromBits(row[0])), row[1].template get<std::string>());
  });
}

TEST(DescribeError, PutsTheLocationFirstWhenALineIsKnown) {
  EXPECT_EQ(describeError(makeError("Unexpected end")), "Unexpected end");
  EXPECT_EQ(describeError(makeError("Bad value", Position{3, 7, 40})), "Line 3, column 7: Bad value");
  // Column 0 counts as unknown and is shown as 1.
  EXPECT_EQ(describeError(makeError("Bad line", Position{2, 0, -1})), "Line 2, column 1: Bad line");
}

}  // namespace
}  // namespace brambix
