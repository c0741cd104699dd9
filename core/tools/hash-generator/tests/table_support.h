// The digest table written by tables/generate.mjs, and the messages it was made from.
#pragma once

#include <filesystem>
#include <fstream>
#include <string>

#include <nlohmann/json.hpp>

namespace brambix::hash::testing {

inline const nlohmann::json& digestTables() {
  static const nlohmann::json tables = [] {
    std::ifstream file(std::filesystem::path(__FILE__).parent_path() / "tables" / "digests.json");
    return nlohmann::json::parse(file);
  }();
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

}  // namespace brambix::hash::testing
