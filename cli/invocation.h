// One run of a verb: the values parsed from its command line, its input, its
// output and its messages. Output goes through write(), which notices the first
// failed write (a closed pipe, a full disk) and reports it once.
#pragma once

#include <initializer_list>
#include <iosfwd>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "cli/input.h"
#include "cli/options.h"
#include "core/lib/result.h"

namespace brambix::cli {

// Exit statuses of the command.
inline constexpr int kExitOk = 0;
inline constexpr int kExitFailure = 1;  // the tool's own message was printed
inline constexpr int kExitUsage = 2;    // the command line itself was wrong

class Invocation {
 public:
  // `tool` is the name the tool was called by, used in usage messages.
  Invocation(std::string tool, std::istream& in, std::ostream& out, std::ostream& err);

  const std::string& tool() const { return tool_; }

  // The parsed command line. Asking for a name the verb did not declare is a
  // mistake in the verb, and stops the program.
  bool flag(std::string_view name) const;
  // The option's value, its declared fallback when not given, or nothing.
  std::optional<std::string> option(std::string_view name) const;
  // An integer option's number (the parser has checked its range), its fallback, or nothing.
  std::optional<long long> integer(std::string_view name) const;
  // A positional's word; empty when it was not given.
  const std::string& positional(std::string_view name) const;
  // Every word of a repeated positional, in order.
  const std::vector<std::string>& positionals(std::string_view name) const;

  // The input at `path`: a file, or standard input for "" and "-".
  Result<Input> openInput(const std::string& path);
  // The input at `path`, whole.
  Result<std::string> readInput(const std::string& path);

  // Writes to standard output. False once any write has failed; the first
  // failure prints "Failed to write the output." and later ones print nothing.
  bool write(std::string_view bytes);
  // Hands what is buffered to the destination; false once the output failed.
  bool flush();
  bool outputFailed() const { return outputFailed_; }
  // The verb's final status: flushes, and turns success into a failure when the
  // output was not delivered.
  int finish(int status);

  // A line on standard error that does not stop the work (a repair, a warning).
  void notice(std::string_view line);
  // Prints the tool's message ("Line 3, column 7: ..." when located); answers kExitFailure.
  int failure(const Error& error);
  // Prints "brambix <tool>: <problem>. Run 'brambix <tool> --help' for usage."; answers kExitUsage.
  int usage(std::string_view problem);

  // Filled by the parser, from the verb's declaration.
  void declare(std::initializer_list<Option> options, std::initializer_list<Positional> positionals);
  void setFlag(const std::string& name) { flags_.push_back(name); }
  void setOption(const std::string& name, std::string value) { options_.emplace_back(name, std::move(value)); }
  void addPositional(std::string_view name, std::string word);

 private:
  const Option& declaredOption(std::string_view name) const;
  void outputFailedNow();

  std::string tool_;
  std::istream& in_;
  std::ostream& out_;
  std::ostream& err_;
  std::span<const Option> declaredOptions_;
  std::vector<std::string> flags_;
  std::vector<std::pair<std::string, std::string>> options_;  // in command-line order; the last one counts
  std::vector<std::pair<std::string_view, std::vector<std::string>>> positionals_;
  bool outputFailed_ = false;
};

}  // namespace brambix::cli
