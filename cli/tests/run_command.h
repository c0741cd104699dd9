// Runs one `brambix` command line in memory, for the command line's and the tools' tests.
#pragma once

#include <sstream>
#include <string>
#include <vector>

#include "cli/registry.h"

namespace brambix::cli::testing {

struct Outcome {
  int status;
  std::string out;
  std::string err;
};

inline Outcome run(std::vector<std::string> words, const std::string& input = "") {
  std::istringstream in(input);
  std::ostringstream out, err;
  const int status = runCommandLine(words, in, out, err);
  return {status, out.str(), err.str()};
}

}  // namespace brambix::cli::testing
