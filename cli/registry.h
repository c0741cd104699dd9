// The `brambix` command's tools and verbs. Each tool registers itself from its
// own source file with a static RegisterTool, so adding a tool edits no list here.
// A verb declares its options and positionals; the registry parses the words
// against that declaration before the handler runs and writes --help from it.
#pragma once

#include <iosfwd>
#include <optional>
#include <string>
#include <vector>

#include "cli/invocation.h"

namespace brambix::cli {

using VerbHandler = int (*)(Invocation&);

struct Verb {
  std::string name;  // empty: the tool's only action, called without a verb word
  std::string summary;
  std::vector<Option> options;
  std::vector<Positional> positionals;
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
int runCommandLine(const std::vector<std::string>& words, std::istream& in, std::ostream& out, std::ostream& err);

// The verb's usage line, as help prints it: "brambix json-viewer query <QUERY> [--indent 2|4|tab] [FILE]".
std::string usageLine(const Tool& tool, const Verb& verb);

// `brambix <tool> --help`: the summary, then each verb's usage line, summary and options.
void printToolHelp(const Tool& tool, std::ostream& out);

// Parses the words after the verb into `call`; answers the usage problem, if any.
std::optional<std::string> parseArguments(const Tool& tool, const Verb& verb, const std::vector<std::string>& words,
                                          Invocation& call);

}  // namespace brambix::cli
