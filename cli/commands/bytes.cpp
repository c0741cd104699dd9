// brambix bytes <count>: the byte-size text of a count. Without a count it reads
// one count per line from standard input.
#include <cmath>
#include <cstdlib>
#include <ostream>
#include <istream>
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
  if (call.args.size() == 1 && call.args[0] != "-") {
    double count = 0;
    if (!parseCount(call.args[0], count)) return reportUsage(call, "'" + call.args[0] + "' is not a number");
    call.out << formatByteSize(count) << "\n";
    return kExitOk;
  }
  if (call.args.size() > 1) return reportUsage(call, "give one count, or none to read them from standard input");
  std::string line;
  int lineNumber = 0;
  while (std::getline(call.in, line)) {
    ++lineNumber;
    if (!line.empty() && line.back() == '\r') line.pop_back();
    if (line.empty()) continue;
    double count = 0;
    if (!parseCount(line, count)) {
      return reportFailure(call, makeError("'" + line + "' is not a number", Position{lineNumber, 1, -1}));
    }
    call.out << formatByteSize(count) << '\n';
  }
  return kExitOk;
}

const RegisterTool registration({
    "bytes",
    {},
    "Byte counts as size text (1536 gives 1.50 KB)",
    {{"", "<count>", "Prints the size text of count; without a count, one count per input line.",
      &formatCounts}},
});

}  // namespace
}  // namespace brambix::cli
