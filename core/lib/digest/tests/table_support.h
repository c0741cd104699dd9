// The digest table written by tables/generate.mjs, and the messages it was made from.
#pragma once

#include <filesystem>
#include <string>

#include "core/lib/tests/case_table.h"

namespace brambix::digest::testing {

inline const brambix::testing::CaseTable& digestTables() {
  static const auto tables =
      brambix::testing::CaseTable::load(std::filesystem::path(__FILE__).parent_path() / "tables" / "digests.json");
  return tables;
}

// Bytes (31 i + 7) mod 256: the generator's messages.
inline std::string tableMessage(std::size_t length) {
  std::string bytes(length, '\0');
  for (std::size_t i = 0; i < length; ++i) bytes[i] = static_cast<char>((31 * i + 7) & 255);
  return bytes;
}

// Bytes (13 i + 1) mod 256: the generator's keys.
inline std::string tableKey(std::size_t length) {
  std::string bytes(length, '\0');
  for (std::size_t i = 0; i < length; ++i) bytes[i] = static_cast<char>((13 * i + 1) & 255);
  return bytes;
}

}  // namespace brambix::digest::testing
