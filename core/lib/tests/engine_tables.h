// Reads the tables that a JavaScript engine wrote (tables/generate.mjs).
#pragma once

#include <cstdint>
#include <cstring>
#include <string>

#include <nlohmann/json.hpp>

#include "core/lib/tests/case_table.h"

namespace brambix::testing {

inline CaseTable loadEngineTable(const std::string& name) {
  return CaseTable::load(std::filesystem::path(BRAMBIX_TABLES_DIR) / name);
}

// Doubles are stored as their IEEE bit patterns ("0x3ff8000000000000") so that
// -0, NaN and every last bit survive the file.
inline double doubleFromBits(const std::string& hex) {
  const std::uint64_t bits = std::stoull(hex, nullptr, 16);
  double value;
  std::memcpy(&value, &bits, sizeof value);
  return value;
}

inline std::u16string unitsToString(const nlohmann::json& units) {
  std::u16string text;
  for (const auto& unit : units) text.push_back(static_cast<char16_t>(unit.get<int>()));
  return text;
}

}  // namespace brambix::testing
