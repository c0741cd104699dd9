// Parsing a verb's words against its declaration: options first found by name
// (--opt=value or --opt value), the remaining words dealt to the positionals in
// order. "--" ends the options, so a FILE may start with a dash.
#include <algorithm>
#include <cctype>

#include "cli/registry.h"

namespace brambix::cli {

namespace {

// "-5" and "-.5" are numbers and "-" is standard input, not options.
bool looksLikeOption(const std::string& word) {
  return word.size() > 1 && word[0] == '-' && word[1] != '.' && !std::isdigit(static_cast<unsigned char>(word[1]));
}

const Option* findOption(const Verb& verb, std::string_view name) {
  for (const Option& option : verb.options)
    if (option.name == name) return &option;
  return nullptr;
}

// The values of a closed set, "2|4|tab", one at a time.
template <typename Visit>
void eachAllowed(std::string_view allowed, Visit visit) {
  for (std::size_t start = 0;;) {
    const std::size_t bar = allowed.find('|', start);
    visit(allowed.substr(start, bar - start), bar == std::string_view::npos);
    if (bar == std::string_view::npos) return;
    start = bar + 1;
  }
}

// "2, 4 or tab"
std::string listValues(std::string_view allowed) {
  std::string text;
  bool first = true;
  eachAllowed(allowed, [&](std::string_view value, bool last) {
    text += first ? "" : last ? " or " : ", ";
    text += value;
    first = false;
  });
  return text;
}

bool isAllowed(std::string_view allowed, std::string_view value) {
  bool found = false;
  eachAllowed(allowed, [&](std::string_view candidate, bool) { found = found || candidate == value; });
  return found;
}

std::string unknownOption(const Tool& tool, const Verb& verb, const std::string& name) {
  if (!verb.name.empty())
    for (const Verb& other : tool.verbs)
      if (findOption(other, name)) return "the " + std::string(verb.name) + " verb takes no " + name;
  return "unknown option '" + name + "'";
}

// Deals the words to the positionals in declared order: each required one takes
// a word, optional and repeated ones take what the required ones after them leave.
std::optional<std::string> dealPositionals(const Verb& verb, const std::vector<std::string>& words, Invocation& call) {
  std::size_t requiredLeft =
      static_cast<std::size_t>(std::count_if(verb.positionals.begin(), verb.positionals.end(),
                                             [](const Positional& p) { return p.count == Positional::Count::One; }));
  std::size_t next = 0;
  for (const Positional& positional : verb.positionals) {
    switch (positional.count) {
      case Positional::Count::One:
        if (next == words.size()) return "missing " + std::string(positional.name);
        call.addPositional(positional.name, words[next++]);
        --requiredLeft;
        break;
      case Positional::Count::Optional:
        if (words.size() - next > requiredLeft) call.addPositional(positional.name, words[next++]);
        break;
      case Positional::Count::Many:
        while (words.size() - next > requiredLeft) call.addPositional(positional.name, words[next++]);
        break;
    }
  }
  if (next < words.size()) return "unexpected argument '" + words[next] + "'";
  return std::nullopt;
}

}  // namespace

std::optional<std::string> parseArguments(const Tool& tool, const Verb& verb, const std::vector<std::string>& words,
                                          Invocation& call) {
  std::vector<std::string> loose;
  bool optionsEnded = false;
  for (std::size_t i = 0; i < words.size(); ++i) {
    const std::string& word = words[i];
    if (!optionsEnded && word == "--") {
      optionsEnded = true;
      continue;
    }
    if (optionsEnded || !looksLikeOption(word)) {
      loose.push_back(word);
      continue;
    }
    const auto equals = word.rfind("--", 0) == 0 ? word.find('=') : std::string::npos;
    const std::string name = word.substr(0, equals);
    const Option* option = findOption(verb, name);
    if (!option) return unknownOption(tool, verb, name);
    if (!option->refusal.empty()) return std::string(option->refusal);
    if (option->value.empty()) {
      if (equals != std::string::npos) return name + " takes no value";
      call.setFlag(name);
      continue;
    }
    std::string value;
    if (equals != std::string::npos) {
      value = word.substr(equals + 1);
    } else if (i + 1 < words.size()) {
      value = words[++i];
    }
    // An empty value ("--key-file=" from an unset variable, say) is no value: it
    // would otherwise read as standard input or as "not given".
    if (value.empty())
      return name + " needs a value (" +
             (option->allowed.empty() ? std::string(option->value) : listValues(option->allowed)) + ")";
    if (!option->allowed.empty() && !isAllowed(option->allowed, value))
      return name + " takes " + listValues(option->allowed) + ", not '" + value + "'";
    if (option->whole) {
      const auto number = readWholeNumber(value);
      if (!number || *number < option->whole->min || *number > option->whole->max)
        return name + " takes a whole number from " + std::to_string(option->whole->min) + " to " +
               std::to_string(option->whole->max) + ", not '" + value + "'";
    }
    call.setOption(name, std::move(value));
  }
  return dealPositionals(verb, loose, call);
}

}  // namespace brambix::cli
