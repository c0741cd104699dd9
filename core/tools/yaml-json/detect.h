// Guessing the format of pasted configuration text.
#pragma once

#include <string_view>

namespace brambix::yaml_json {

// "json", "yaml", "toml", "env", "properties", "toon", or "" when no rule holds
// (or the text has fewer than two non-blank characters). The first rule that
// holds wins, in that order of checks: JSON, TOML tables, .env, TOML keys,
// .properties, TOON, YAML.
std::string_view detectFormat(std::string_view text);

// A TOON array header line: [- ][key][count(delimiter)]({fields}):rest, where
// without fields the rest is empty or holds exactly `count` values.
bool isToonHeader(std::string_view line);

}  // namespace brambix::yaml_json
