// `brambix <tool> --help`, written from the verbs' declarations so that help and
// parsing cannot disagree.
#include <algorithm>
#include <ostream>

#include "cli/registry.h"

namespace brambix::cli {

namespace {

// A flag's label is its bare name. An option with a value gets a space and its value text, as in
// "--indent 2|4|tab".
std::string optionLabel(const Option& option) {
  std::string label(option.name);
  if (!option.value.empty()) (label += ' ') += option.value;
  return label;
}

}  // namespace

// Required positionals come right after the verb (a query before its options),
// then the options, then the optional and repeated positionals.
std::string usageLine(const Tool& tool, const Verb& verb) {
  std::string line = "brambix ";
  line += tool.name;
  if (!verb.name.empty()) (line += ' ') += verb.name;
  for (const Positional& positional : verb.positionals)
    if (positional.count == Positional::Count::One) ((line += " <") += positional.name) += '>';
  for (const Option& option : verb.options)
    if (option.refusal.empty()) line += " [" + optionLabel(option) + "]";
  for (const Positional& positional : verb.positionals) {
    if (positional.count == Positional::Count::Optional) ((line += " [") += positional.name) += ']';
    if (positional.count == Positional::Count::Many) ((line += " [") += positional.name) += "...]";
  }
  return line;
}

void printToolHelp(const Tool& tool, std::ostream& out) {
  out << tool.summary << "\n\nUsage:\n";
  bool readsFiles = false;
  for (const Verb& verb : tool.verbs) {
    out << "  " << usageLine(tool, verb) << "\n      " << verb.summary << "\n";
    std::size_t width = 0;
    // The width is taken over every option, refused ones included, so it is never less than any
    // printed label and the padding below cannot go negative. With labels "--indent 2|4|tab" (16)
    // and "--sort" (6), "--sort" gets 12 spaces.
    for (const Option& option : verb.options) width = std::max(width, optionLabel(option).size());
    for (const Option& option : verb.options) {
      if (!option.refusal.empty()) continue;
      const std::string label = optionLabel(option);
      std::string help(option.help);
      if (!option.fallback.empty()) {
        // The trailing period is dropped before the fallback is added, so "Indent width." with
        // fallback "2" reads "Indent width (2 by default)." rather than ending twice.
        if (!help.empty() && help.back() == '.') help.pop_back();
        ((help += " (") += option.fallback) += " by default).";
      }
      out << "      " << label << std::string(width - label.size() + 2, ' ') << help << "\n";
    }
    // The standard-input note is printed once, after all verbs, if any verb of the tool has a
    // positional named FILE.
    for (const Positional& positional : verb.positionals) readsFiles = readsFiles || positional.name == "FILE";
  }
  if (readsFiles) out << "\nWithout FILE, or with FILE \"-\", standard input is read.\n";
}

}  // namespace brambix::cli
