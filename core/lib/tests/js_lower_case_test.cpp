#include <string>

#include <gtest/gtest.h>

#include "core/lib/js/lower_case.h"
#include "core/lib/tests/engine_tables.h"

namespace brambix {
namespace {

using testing::loadEngineTable;

// The engine's toLowerCase of each text (tables/lower_case.generate.mjs); the
// interface's test runs the same table against the engine.
TEST(JsLowerCase, LowerCasesTextsAsToLowerCaseDoes) {
  loadEngineTable("lower_case.json").forEach([](const nlohmann::json& row) {
    std::string out;
    js::appendLowerCase(row["input"].get<std::string>(), out);
    EXPECT_EQ(out, row["lower"].get<std::string>()) << row["input"].get<std::string>();
  });
}

TEST(JsLowerCase, KeepsBytesThatAreNotUtf8AndReadsThemAsNoLetter) {
  // Α, a stray byte, Σ: nothing cased is right before the sigma.
  std::string out;
  js::appendLowerCase("\xCE\x91\xFF\xCE\xA3 \xCE\x91\xCE\xA3\xFF", out);
  EXPECT_EQ(out, "\xCE\xB1\xFF\xCF\x83 \xCE\xB1\xCF\x82\xFF");
}

}  // namespace
}  // namespace brambix
