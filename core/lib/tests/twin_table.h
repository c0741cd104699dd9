// Twin tables: the cases of a rule that exists both here and in the interface's
// TypeScript, kept as one JSON file (`*.twin.json`, inputs and expected
// outputs) that this suite and vitest both run, so the two copies cannot drift.
#pragma once

#include <filesystem>
#include <string>
#include <string_view>

#include "core/lib/tests/case_table.h"
#include "core/lib/text/utf16.h"

namespace brambix::testing {

// `path` from the repository's root, as the vitest side imports it.
inline CaseTable loadTwinTable(std::string_view path) {
  return CaseTable::load(std::filesystem::path(BRAMBIX_SOURCE_DIR) / path);
}

// A text of a twin table: a JSON string, or an array of UTF-16 code units where
// the text is not well-formed (a lone surrogate), which JSON cannot carry.
inline std::u16string twinText(const nlohmann::json& value) {
  if (value.is_string()) return text::utf8ToUtf16(value.get<std::string>());
  std::u16string units;
  for (const auto& unit : value) units.push_back(static_cast<char16_t>(unit.get<int>()));
  return units;
}

}  // namespace brambix::testing
