#include <cstdio>
#include <iostream>
#include <new>
#include <string>
#include <vector>

#include "cli/registry.h"

int main(int argc, char** argv) {
  // A reader that closes the pipe early (| head) ends the command quietly through
  // SIGPIPE, as the standard tools do; any other failed write is reported.
  std::ios::sync_with_stdio(false);
  const std::vector<std::string> words(argv + 1, argv + argc);
  try {
    return brambix::cli::runCommandLine(words, std::cin, std::cout, std::cerr);
  } catch (const std::bad_alloc&) {
    // An input too large for the memory there is: one line, not an abort.
    std::fputs("There is not enough memory for this input.\n", stderr);
    return brambix::cli::kExitFailure;
  }
}
