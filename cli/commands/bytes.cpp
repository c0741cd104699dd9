// brambix bytes <count>: the byte-size text of a count. Without a count it reads
// one count per line from standard input.
#include <cmath>
#include <cstdlib>
#include <string>

#include "cli/registry.h"
#include "core/lib/byte_size.h"

namespace brambix::cli {
namespace {

bool parseCount(const std::string& text, double& value) {
  if (text.empty()) return false;
  char* end = nullptr;
  value = std::strtod(text.c_str(), &end);
  return end == text.c_str() + text.size() && std::isfinite(value);
}

int formatCounts(Invocation& call) {
  const std::string& given = call.positional("COUNT");
  if (!given.empty() && given != "-") {
    double count = 0;
    if (!parseCount(given, count)) return call.usage("'" + given + "' is not a number");
    call.write(formatByteSize(count) + "\n");
    return kExitOk;
  }
  auto input = call.openInput("");
  if (!input) return call.failure(input.error());
  int lineNumber = 0;
  std::optional<Error> bad;
  // Each line's answer is handed on as soon as its line has arrived, for a person typing counts.
  const auto failure = input.value().eachLine(
      [&](std::string_view text) {
        ++lineNumber;
        std::string line(text);
        if (!line.empty() && line.back() == '\r') line.pop_back();
        if (line.empty()) return true;
        double count = 0;
        if (!parseCount(line, count)) {
          bad = makeError("'" + line + "' is not a number", Position{lineNumber, 1, -1});
          return false;
        }
        return call.write(formatByteSize(count) + "\n");
      },
      [&] { call.flush(); });
  if (bad) return call.failure(*bad);
  if (failure) return call.failure(*failure);
  return kExitOk;
}

const Tool tool{
    "bytes",
    {},
    "Byte counts as size text (1536 gives 1.50 KB)",
    {{"",
      "Prints the size text of COUNT; without a count, one count per input line.",
      {},
      {optionalArgument("COUNT")},
      &formatCounts}},
};
BRAMBIX_REGISTER_TOOL(tool);

}  // namespace
}  // namespace brambix::cli
