// The test keys in keys/ beside this file (keys/README.md says how each was made).
#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

namespace brambix::keys::fixtures {

inline std::string key(const std::string& name) {
  std::ifstream file(std::filesystem::path(__FILE__).parent_path() / "keys" / name, std::ios::binary);
  std::ostringstream text;
  text << file.rdbuf();
  if (text.str().empty()) ADD_FAILURE() << "No test key " << name;
  return text.str();
}

}  // namespace brambix::keys::fixtures
