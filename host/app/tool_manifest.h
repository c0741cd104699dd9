// The tools list the interface hands over for launcher programs: read from the
// command's argument, checked, and written back as "tools.json" in one exact
// text form that launchers read.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <variant>
#include <vector>

#include <nlohmann/json.hpp>

namespace brambix::host {

struct ToolEntry {
  std::string id;
  std::string name;
  std::string category;
  std::vector<std::string> keywords;
};

struct ToolManifest {
  std::uint32_t version = 0;
  std::string appVersion;
  std::string scheme;
  std::vector<ToolEntry> tools;
};

// Reads the record's shape (keys not listed are ignored). A missing key or a
// value of the wrong type gives a text saying which, for the argument error.
std::variant<ToolManifest, std::string> readToolManifest(const nlohmann::json& record);

// The checks, in order, stopping at the first failure; its message, or nothing.
std::optional<std::string> checkToolManifest(const ToolManifest& manifest);

// The exact text of "tools.json" (two-space indent, keys in order, no final newline).
std::string serializeToolManifest(const ToolManifest& manifest);

}  // namespace brambix::host
