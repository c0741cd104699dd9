// brambix semver <verb> ECO ...: the Cargo, Composer and PEP 440 rules on the command line.
#include <optional>
#include <string>

#include "cli/registry.h"
#include "core/tools/semver/calculator.h"
#include "core/tools/semver/digits.h"
#include "core/tools/semver/sorting.h"

namespace brambix::cli {
namespace {

using semver::Ecosystem;

// The ecosystem word, or a usage error already printed (`status` set).
std::optional<Ecosystem> ecosystemOf(Invocation& call, int& status) {
  // npm is a known ecosystem, but adapterFor gives no adapter for it, so it is turned away here
  // before any caller dereferences one.
  const std::string& word = call.positional("ECO");
  auto ecosystem = semver::ecosystemById(word);
  if (!ecosystem) {
    status = call.usage("unknown ecosystem '" + word + "' (use cargo, composer or python)");
  } else if (*ecosystem == Ecosystem::Npm) {
    status = call.usage("the npm rules run in the interface; use cargo, composer or python here");
    // Clearing the result makes the caller return the usage status that was just set.
    ecosystem.reset();
  }
  return ecosystem;
}

int version(Invocation& call) {
  int status = kExitUsage;
  auto ecosystem = ecosystemOf(call, status);
  if (!ecosystem) return status;
  auto parsed = semver::adapterFor(*ecosystem)->parseVersion(call.positional("TEXT"));
  if (!parsed) return call.failure(parsed.error());
  call.write(parsed.value()->normalized + "\n");
  return call.finish(kExitOk);
}

int range(Invocation& call) {
  int status = kExitUsage;
  auto ecosystem = ecosystemOf(call, status);
  if (!ecosystem) return status;
  // An empty versions text leaves no checks, so only the explanation or the range error is used.
  const auto report = semver::checkRange(*ecosystem, call.positional("RANGE"), "");
  if (report.rangeError) return call.failure(makeError(*report.rangeError));
  const auto& explanation = report.explanation;
  std::string out = explanation.normalized + "\n";
  for (std::size_t i = 0; i < explanation.sentences.size(); ++i) {
    std::string sentence = explanation.sentences[i];
    // The sentences after the first describe alternatives, so each is joined with "or" and its
    // first letter lowercased.
    if (i > 0) sentence = "or " + std::string(1, semver::asciiLower(sentence[0])) + sentence.substr(1);
    out += sentence + "\n";
  }
  for (const std::string& note : explanation.notes) out += note + "\n";
  call.write(out);
  return call.finish(kExitOk);
}

int check(Invocation& call) {
  int status = kExitUsage;
  auto ecosystem = ecosystemOf(call, status);
  if (!ecosystem) return status;
  auto input = call.readInput(call.positional("FILE"));
  if (!input) return call.failure(input.error());
  const auto report = semver::checkRange(*ecosystem, call.positional("RANGE"), input.value());
  if (report.rangeError) return call.failure(makeError(*report.rangeError));
  std::string out;
  // One tab-separated line per version: the input, then the status label or the parse error, then
  // a Highest column on the top match.
  for (const auto& item : report.checks) {
    out += item.input;
    out += '\t';
    out += item.status ? semver::statusLabel(*item.status) : item.error;
    out += item.highest ? "\tHighest\n" : "\n";
  }
  // The summary is empty only when the file held no versions, so a hint is printed in its place.
  out += report.summary.empty() ? "Add versions to see which ones match.\n" : report.summary + "\n";
  call.write(out);
  return call.finish(kExitOk);
}

int compare(Invocation& call) {
  int status = kExitUsage;
  auto ecosystem = ecosystemOf(call, status);
  if (!ecosystem) return status;
  const auto report = semver::compareVersions(*ecosystem, call.positional("A"), call.positional("B"));
  if (report.error) return call.failure(makeError(*report.error));
  std::string out = report.sentence + "\n";
  // The change line is written for Composer and Python only.
  if (*ecosystem != Ecosystem::Cargo) out += "Change between them: " + report.change + "\n";
  if (!report.note.empty()) out += report.note + "\n";
  call.write(out);
  return call.finish(kExitOk);
}

int sort(Invocation& call) {
  int status = kExitUsage;
  auto ecosystem = ecosystemOf(call, status);
  if (!ecosystem) return status;
  auto input = call.readInput(call.positional("FILE"));
  if (!input) return call.failure(input.error());
  auto sorted = semver::sortVersions(*ecosystem, input.value());
  if (!sorted) return call.failure(sorted.error());
  std::string out;
  for (const std::string& item : sorted.value()) out += item + "\n";
  call.write(out);
  return call.finish(kExitOk);
}

int next(Invocation& call) {
  int status = kExitUsage;
  auto ecosystem = ecosystemOf(call, status);
  if (!ecosystem) return status;
  // Cargo is refused here, since nextVersions serves Composer and Python.
  if (*ecosystem == Ecosystem::Cargo) {
    return call.usage("the Cargo next versions come from the npm rules in the interface; use composer or python");
  }
  // The version is parsed first, so invalid input fails with the parser's own message;
  // nextVersions then gets the raw text again.
  auto parsed = semver::adapterFor(*ecosystem)->parseVersion(call.positional("VERSION"));
  if (!parsed) return call.failure(parsed.error());
  std::string out;
  for (const auto& entry : semver::nextVersions(*ecosystem, call.positional("VERSION"))) {
    out += entry.label + "\t" + entry.version + "\n";
  }
  call.write(out);
  return call.finish(kExitOk);
}

// The verb table: each entry gives a name, a help line, the positional arguments and the handler,
// and the whole tool is registered below.
const Tool tool{
    "semver",
    {},
    "Semver Calculator: Cargo, Composer and PEP 440 versions and ranges (ECO: cargo, composer or python)",
    {
        {"version", "Writes the normalized version.", {}, {required("ECO"), required("TEXT")}, &version},
        {"range",
         "Writes the normalized range, its sentences and its notes.",
         {},
         {required("ECO"), required("RANGE")},
         &range},
        {"check",
         "Checks the versions in FILE (one per line or comma-separated) against RANGE.",
         {},
         {required("ECO"), required("RANGE"), inputFile()},
         &check},
        {"compare",
         "Orders two versions and names the change between them.",
         {},
         {required("ECO"), required("A"), required("B")},
         &compare},
        {"sort", "Writes the versions in FILE in ascending order.", {}, {required("ECO"), inputFile()}, &sort},
        {"next",
         "Writes the next major, minor and patch versions (composer, python).",
         {},
         {required("ECO"), required("VERSION")},
         &next},
    },
};
BRAMBIX_REGISTER_TOOL(tool);

}  // namespace
}  // namespace brambix::cli
