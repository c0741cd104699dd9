// The `brambix` command's tools and verbs. Each tool registers itself from its
// own source file with a static RegisterTool, so adding a tool edits no list here.
#pragma once

#include <iosfwd>
#include <string>
#include <vector>

#include "core/lib/result.h"

namespace brambix::cli {

// Exit statuses of the command.
inline constexpr int kExitOk = 0;
inline constexpr int kExitFailure = 1;  // the tool's own message was printed
inline constexpr int kExitUsage = 2;    // the command line itself was wrong

struct Invocation {
  std::string tool;               // the name the tool was called by
  std::vector<std::string> args;  // the words after the verb
  std::istream& in;
  std::ostream& out;
  std::ostream& err;
};

using VerbHandler = int (*)(Invocation&);

struct Verb {
  std::string name;       // empty: the tool's only action, called without a verb word
  std::string arguments;  // shown in help, e.g. "<count>" or "[FILE]"
  std::string summary;
  VerbHandler run = nullptr;
};

struct Tool {
  std::string name;
  std::vector<std::string> aliases;
  std::string summary;
  std::vector<Verb> verbs;
};

void registerTool(Tool tool);
const Tool* findTool(const std::string& nameOrAlias);
std::vector<const Tool*> allTools();  // sorted by name

struct RegisterTool {
  explicit RegisterTool(Tool tool) { registerTool(std::move(tool)); }
};

// Runs one command line (the words after "brambix"); returns the exit status.
int runCommandLine(const std::vector<std::string>& words, std::istream& in, std::ostream& out,
                   std::ostream& err);

// Prints the tool's message ("Line 3, column 7: ..." when located) and returns kExitFailure.
int reportFailure(Invocation& call, const Error& error);

// Prints a usage problem with a pointer to help and returns kExitUsage.
int reportUsage(Invocation& call, const std::string& problem);

// FILE when given, otherwise standard input, read whole as bytes.
Result<std::string> readInput(Invocation& call, const std::string& path);

}  // namespace brambix::cli
