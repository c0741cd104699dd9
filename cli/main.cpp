#include <csignal>
#include <iostream>
#include <string>
#include <vector>

#include "cli/registry.h"

int main(int argc, char** argv) {
  // A closed pipe fails the write instead of ending the process without a word,
  // so the output's failure is reported once and the status says so.
  std::signal(SIGPIPE, SIG_IGN);
  std::ios::sync_with_stdio(false);
  const std::vector<std::string> words(argv + 1, argv + argc);
  return brambix::cli::runCommandLine(words, std::cin, std::cout, std::cerr);
}
