#include "cli/registry.h"

#include <algorithm>
#include <fstream>
#include <iostream>
#include <iterator>
#include <sstream>
#include <cstring>
#include <cerrno>

namespace brambix::cli {

namespace {

std::vector<Tool>& tools() {
  static std::vector<Tool> registered;  // built before main by RegisterTool objects
  return registered;
}

bool isHelp(const std::string& word) { return word == "--help" || word == "-h" || word == "help"; }

void printMainHelp(std::ostream& out) {
  out << "Usage: brambix <tool> <verb> [options] [FILE]\n"
         "Reads FILE, or standard input when there is none, and writes the result to standard output.\n\n"
         "Tools:\n";
  for (const Tool* tool : allTools()) {
    std::string names = tool->name;
    for (const auto& alias : tool->aliases) names += ", " + alias;
    out << "  " << names << std::string(names.size() < 22 ? 22 - names.size() : 1, ' ') << tool->summary
        << "\n";
  }
  out << "\nRun 'brambix <tool> --help' for a tool's verbs.\n";
}

void printToolHelp(const Tool& tool, std::ostream& out) {
  out << tool.summary << "\n\nUsage:\n";
  for (const Verb& verb : tool.verbs) {
    std::string line = "brambix " + tool.name;
    if (!verb.name.empty()) line += " " + verb.name;
    if (!verb.arguments.empty()) line += " " + verb.arguments;
    out << "  " << line << "\n      " << verb.summary << "\n";
  }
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

void registerTool(Tool tool) { tools().push_back(std::move(tool)); }

const Tool* findTool(const std::string& nameOrAlias) {
  for (const Tool& tool : tools()) {
    if (tool.name == nameOrAlias) return &tool;
    if (std::find(tool.aliases.begin(), tool.aliases.end(), nameOrAlias) != tool.aliases.end())
      return &tool;
  }
  return nullptr;
}

std::vector<const Tool*> allTools() {
  std::vector<const Tool*> list;
  for (const Tool& tool : tools()) list.push_back(&tool);
  std::sort(list.begin(), list.end(), [](const Tool* a, const Tool* b) { return a->name < b->name; });
  return list;
}

int runCommandLine(const std::vector<std::string>& words, std::istream& in, std::ostream& out,
                   std::ostream& err) {
  if (words.empty()) {
    printMainHelp(err);
    return kExitUsage;
  }
  if (isHelp(words[0])) {
    printMainHelp(out);
    return kExitOk;
  }
  const Tool* tool = findTool(words[0]);
  if (!tool) {
    err << "brambix: unknown tool '" << words[0] << "'. Run 'brambix --help' for the list.\n";
    return kExitUsage;
  }
  if (words.size() > 1 && isHelp(words[1])) {
    printToolHelp(*tool, out);
    return kExitOk;
  }
  const Verb* verb = words.size() > 1 ? findVerb(*tool, words[1]) : nullptr;
  std::size_t firstArgument = 2;
  if (!verb) {
    verb = defaultVerb(*tool);
    firstArgument = 1;
  }
  Invocation call{words[0], {}, in, out, err};
  if (!verb) {
    return reportUsage(call, words.size() > 1 ? "unknown verb '" + words[1] + "'" : "a verb is needed");
  }
  call.args.assign(words.begin() + static_cast<std::ptrdiff_t>(firstArgument), words.end());
  return verb->run(call);
}

int reportFailure(Invocation& call, const Error& error) {
  call.err << describeError(error) << "\n";
  return kExitFailure;
}

int reportUsage(Invocation& call, const std::string& problem) {
  call.err << "brambix " << call.tool << ": " << problem << ". Run 'brambix " << call.tool
           << " --help' for usage.\n";
  return kExitUsage;
}

Result<std::string> readInput(Invocation& call, const std::string& path) {
  if (path.empty() || path == "-") {
    return std::string(std::istreambuf_iterator<char>(call.in), std::istreambuf_iterator<char>());
  }
  std::ifstream file(path, std::ios::binary);
  if (!file) return makeError("Cannot read " + path + ": " + std::strerror(errno));
  std::ostringstream content;
  content << file.rdbuf();
  return content.str();
}

}  // namespace brambix::cli
