// brambix units convert VALUE FROM TO [--summary] and brambix units list.
#include <string>

#include "cli/registry.h"
#include "core/tools/unit-converter/units.h"

namespace brambix::cli {
namespace {

// Unknown units are usage errors, with FROM checked before TO. The value is checked next, because
// convertText would return an empty result for a non-number rather than fail.
int convert(Invocation& call) {
  const units::Unit* from = units::findUnit(call.positional("FROM"));
  const units::Unit* to = units::findUnit(call.positional("TO"));
  for (const auto& [unit, word] : {std::pair{from, "FROM"}, std::pair{to, "TO"}})
    if (!unit) return call.usage("unknown unit \"" + call.positional(word) + "\"; 'brambix units list' lists them");
  const std::string& value = call.positional("VALUE");
  if (!units::readValue(value)) return call.failure(makeError("\"" + value + "\" is not a number."));
  const auto result = units::convertText(value, *from, *to);
  if (!result) return call.failure(result.error());
  const std::string line =
      call.flag("--summary") ? units::summaryLine(value, *from, result.value(), *to) : result.value();
  // A failed write turns into the failure status.
  return call.finish(call.write(line + "\n") ? kExitOk : kExitFailure);
}

// Prints each category name on its own line, followed by its units indented two spaces as key,
// name and symbol.
int list(Invocation& call) {
  std::string lines;
  for (const units::Category& category : units::categories()) {
    lines += std::string(category.name) + "\n";
    for (const units::Unit& unit : category.units)
      lines += "  " + std::string(unit.key) + "  " + std::string(unit.name) + " (" + std::string(unit.symbol) + ")\n";
  }
  return call.finish(call.write(lines) ? kExitOk : kExitFailure);
}

// Reachable as "units", with the two subcommands convert and list.
const Tool tool{
    "unit-converter",
    {"units"},
    "Converts lengths, weights, temperatures and data sizes",
    {
        {"convert",
         "Prints VALUE converted from one unit to another (unit keys or symbols, as 'list' shows them).",
         {flag("--summary", "Prints the line \"1 Meter = 0.001 Kilometer\" instead of the number alone.")},
         {required("VALUE"), required("FROM"), required("TO")},
         &convert},
        {"list", "Lists the categories and their units: key, name and symbol.", {}, {}, &list},
    },
};
BRAMBIX_REGISTER_TOOL(tool);

}  // namespace
}  // namespace brambix::cli
