#include "core/lib/text/integer_field.h"

#include <gtest/gtest.h>

#include "core/lib/tests/twin_table.h"

namespace brambix::text {
namespace {

using testing::loadTwinTable;

const char kTable[] = "core/lib/text/tests/integer_field.twin.json";

// ui/lib/integerField.ts runs the same table: both sides must read a field alike.
TEST(IntegerField, ReadsLikeParseIntAndClamps) {
  const auto table = loadTwinTable(kTable);
  table.part("clamped").forEach([](const nlohmann::json& row) {
    EXPECT_EQ(clampedField(row["text"].get<std::string>(), row["min"], row["max"], row["fallback"]),
              row["value"].get<long long>());
  });
  table.part("leading").forEach([](const nlohmann::json& row) {
    const auto value = readLeadingInteger(row["text"].get<std::string>());
    if (row["value"].is_null()) {
      EXPECT_FALSE(value);
    } else {
      EXPECT_EQ(value, row["value"].get<long long>());
    }
  });
}

// Beyond what a double holds exactly the core keeps 10^15, where parseInt goes on.
TEST(IntegerField, HoldsHugeReadingsAtTenToTheFifteen) {
  EXPECT_EQ(readLeadingInteger("99999999999999999999999"), 1'000'000'000'000'000);
  EXPECT_EQ(readLeadingInteger("-99999999999999999999999"), -1'000'000'000'000'000);
}

}  // namespace
}  // namespace brambix::text
