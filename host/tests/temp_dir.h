// A fresh folder under /tmp for one test, removed with everything in it.
#pragma once

#include <stdlib.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

namespace brambix::host::testing {

// Each instance makes its own folder on construction and removes it, with everything inside, when
// the instance goes out of scope.
struct TempDir {
  std::string path;
  TempDir() {
    // mkdtemp fills in the trailing six X characters in place, so the pattern has to be a writable
    // array and not a pointer to a literal.
    char pattern[] = "/tmp/brambix-host-test-XXXXXX";
    path = mkdtemp(pattern);
  }
  ~TempDir() {
    std::error_code ignored;
    // The error_code overload keeps remove_all from throwing inside a destructor, so a failed
    // removal is dropped silently.
    std::filesystem::remove_all(path, ignored);
  }
  std::string operator/(const std::string& name) const { return path + "/" + name; }
};

inline void writeText(const std::string& path, const std::string& text) {
  // The temporary stream is flushed and closed at the end of this statement, so the file is
  // complete when writeText returns.
  std::ofstream(path, std::ios::binary | std::ios::trunc) << text;
}

inline std::string readText(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  std::stringstream text;
  // A missing or empty file gives back an empty string.
  text << in.rdbuf();
  return text.str();
}

}  // namespace brambix::host::testing
