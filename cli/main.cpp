#include <iostream>
#include <string>
#include <vector>

#include "cli/registry.h"

int main(int argc, char** argv) {
  std::ios::sync_with_stdio(false);
  const std::vector<std::string> words(argv + 1, argv + argc);
  return brambix::cli::runCommandLine(words, std::cin, std::cout, std::cerr);
}
