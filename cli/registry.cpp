/*
 * Finds tools through the linker section that BRAMBIX_REGISTER_TOOL fills, prints the main help,
 * and dispatches one command line. runCommandLine resolves the tool, then a named verb or the
 * tool's unnamed default verb, and handles help requests before parsing. It then declares the
 * verb's options on an Invocation, parses the remaining words into it, and runs the handler. The
 * handler's status passes through Invocation::finish.
 */
#include "cli/registry.h"

#include <algorithm>
#include <ostream>
#include <span>

namespace brambix::cli {

// The section's bounds, which the linker defines once any tool is registered.
extern "C" {
[[gnu::weak]] extern const Tool* const __start_brambix_tools[];
[[gnu::weak]] extern const Tool* const __stop_brambix_tools[];
}

namespace {

std::span<const Tool* const> tools() {
  // Weak bounds are null when no tool put an entry in the section, so an empty program lists no
  // tools instead of reading unknown memory.
  if (!__start_brambix_tools) return {};
  return {__start_brambix_tools, __stop_brambix_tools};
}

bool isHelp(const std::string& word) { return word == "--help" || word == "-h" || word == "help"; }

// --help or -h among a verb's words, before a "--" that ends the options.
bool asksForHelp(const std::vector<std::string>& words) {
  for (const std::string& word : words) {
    if (word == "--") return false;
    if (word == "--help" || word == "-h") return true;
  }
  return false;
}

void printMainHelp(std::ostream& out) {
  out << "Usage: brambix <tool> <verb> [options] [FILE]\n"
         "Reads FILE, or standard input when there is none, and writes the result to standard output.\n\n"
         "Tools:\n";
  for (const Tool* tool : allTools()) {
    std::string names(tool->name);
    for (const std::string_view alias : tool->aliases) (names += ", ") += alias;
    // Pads the name column to 22 characters, or uses one space once the names reach 22; "base64"
    // (6 characters) gets 16 spaces.
    out << "  " << names << std::string(names.size() < 22 ? 22 - names.size() : 1, ' ') << tool->summary << "\n";
  }
  out << "\nRun 'brambix <tool> --help' for a tool's verbs.\n";
}

const Verb* findVerb(const Tool& tool, const std::string& word) {
  for (const Verb& verb : tool.verbs)
    if (!verb.name.empty() && verb.name == word) return &verb;
  return nullptr;
}

const Verb* defaultVerb(const Tool& tool) {
  for (const Verb& verb : tool.verbs)
    if (verb.name.empty()) return &verb;
  return nullptr;
}

}  // namespace

const Tool* findTool(std::string_view nameOrAlias) {
  for (const Tool* tool : tools()) {
    if (tool->name == nameOrAlias) return tool;
    if (std::find(tool->aliases.begin(), tool->aliases.end(), nameOrAlias) != tool->aliases.end()) return tool;
  }
  return nullptr;
}

std::vector<const Tool*> allTools() {
  std::vector<const Tool*> list(tools().begin(), tools().end());
  std::sort(list.begin(), list.end(), [](const Tool* a, const Tool* b) { return a->name < b->name; });
  return list;
}

int runCommandLine(const std::vector<std::string>& words, std::istream& in, std::ostream& out, std::ostream& err) {
  if (words.empty()) {
    printMainHelp(err);
    return kExitUsage;
  }
  // "help" counts only here and at words[1]; among a verb's later words only --help and -h ask for
  // help.
  if (isHelp(words[0])) {
    printMainHelp(out);
    return kExitOk;
  }
  const Tool* tool = findTool(words[0]);
  if (!tool) {
    err << "brambix: unknown tool '" << words[0] << "'. Run 'brambix --help' for the list.\n";
    return kExitUsage;
  }
  // This check comes before findVerb, so a second word of --help, -h or help always prints the
  // tool's help.
  if (words.size() > 1 && isHelp(words[1])) {
    printToolHelp(*tool, out);
    return kExitOk;
  }
  const Verb* verb = words.size() > 1 ? findVerb(*tool, words[1]) : nullptr;
  std::size_t firstArgument = 2;
  // No verb has the second word's name, so the tool's unnamed verb takes it as its first argument.
  // For "bytes 1536", the unnamed verb gets {"1536"}.
  if (!verb) {
    verb = defaultVerb(*tool);
    firstArgument = 1;
  }
  Invocation call(words[0], in, out, err);
  if (!verb) return call.usage(words.size() > 1 ? "unknown verb '" + words[1] + "'" : "a verb is needed");
  const std::vector<std::string> arguments(words.begin() + static_cast<std::ptrdiff_t>(firstArgument), words.end());
  // A --help after "--" is not a help request; it stays an ordinary word, as in "base64 decode --
  // --help".
  if (asksForHelp(arguments)) {
    printToolHelp(*tool, out);
    return kExitOk;
  }
  call.declare(verb->options, verb->positionals);
  if (const auto problem = parseArguments(*tool, *verb, arguments, call)) return call.usage(*problem);
  // finish can turn a success into a failure when an output write failed during run.
  return call.finish(verb->run(call));
}

}  // namespace brambix::cli
