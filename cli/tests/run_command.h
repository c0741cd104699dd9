// Runs one `brambix` command line in memory, for the command line's and the tools' tests.
#pragma once

#include <algorithm>
#include <limits>
#include <sstream>
#include <streambuf>
#include <string>
#include <vector>

#include "cli/registry.h"

namespace brambix::cli::testing {

struct Outcome {
  int status;
  std::string out;
  std::string err;
};

// Standard output that takes `room` bytes and then fails, as a closed pipe or a full disk does.
class FailingOutput : public std::streambuf {
 public:
  explicit FailingOutput(std::size_t room) : room_(room) {}
  std::string taken;

 protected:
  std::streamsize xsputn(const char* data, std::streamsize size) override {
    const auto fits = std::min(static_cast<std::size_t>(size), room_ - taken.size());
    taken.append(data, fits);
    return static_cast<std::streamsize>(fits);
  }
  int_type overflow(int_type c) override {
    if (traits_type::eq_int_type(c, traits_type::eof()) || taken.size() == room_) return traits_type::eof();
    taken.push_back(traits_type::to_char_type(c));
    return c;
  }

 private:
  std::size_t room_;
};

inline Outcome run(std::vector<std::string> words, const std::string& input = "",
                   std::size_t outputRoom = std::numeric_limits<std::size_t>::max()) {
  std::istringstream in(input);
  std::ostringstream err;
  if (outputRoom == std::numeric_limits<std::size_t>::max()) {
    std::ostringstream out;
    const int status = runCommandLine(words, in, out, err);
    return {status, out.str(), err.str()};
  }
  FailingOutput failing(outputRoom);
  std::ostream out(&failing);
  const int status = runCommandLine(words, in, out, err);
  return {status, failing.taken, err.str()};
}

}  // namespace brambix::cli::testing
