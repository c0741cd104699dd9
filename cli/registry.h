// The `brambix` command's tools and verbs. Each tool declares itself in its own
// source file as a constant table and registers it with BRAMBIX_REGISTER_TOOL, so
// adding a tool edits no list here. A verb declares its options and positionals;
// the registry parses the words against that declaration before the handler runs
// and writes --help from it.
#pragma once

#include <initializer_list>
#include <iosfwd>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "cli/invocation.h"

namespace brambix::cli {

using VerbHandler = int (*)(Invocation&);

// The lists are the braced lists of the table itself, kept for the program's life:
// a table of literals allocates nothing and builds no string. (A function that
// returns a Verb or a Tool would leave them dangling; share a list by naming it at
// namespace scope, `const std::initializer_list<Option> shared = {...};`.)
struct Verb {
  std::string_view name;  // empty: the tool's only action, called without a verb word
  std::string_view summary;
  std::initializer_list<Option> options;
  std::initializer_list<Positional> positionals;
  VerbHandler run = nullptr;
};

struct Tool {
  std::string_view name;
  std::initializer_list<std::string_view> aliases;
  std::string_view summary;
  std::initializer_list<Verb> verbs;
};

// Registers a tool's table: a constant pointer that the linker gathers with the others
// into one section, so registering runs no code before main and finding a tool walks
// one array.
//   const Tool base64Tool{"base64", {}, "Base64 ...", {{"encode", ...}}};
//   BRAMBIX_REGISTER_TOOL(base64Tool);
#define BRAMBIX_REGISTER_TOOL(table)                                                                                  \
  [[gnu::used, gnu::section("brambix_tools")]] constinit const ::brambix::cli::Tool* const brambixToolEntry_##table = \
      &(table)

const Tool* findTool(std::string_view nameOrAlias);
std::vector<const Tool*> allTools();  // sorted by name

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
