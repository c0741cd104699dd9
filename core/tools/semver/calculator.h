// The calculator over the core's adapters (Cargo, Composer, Python): range
// check with the highest match, comparison and next versions.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/tools/semver/adapter.h"
#include "core/tools/semver/phrasing.h"

namespace brambix::semver {

// The adapter of a core ecosystem; nullptr for npm, whose rules run in the interface.
const Adapter* adapterFor(Ecosystem ecosystem);

// Split at line feeds and commas, then at whitespace; empty items dropped.
std::vector<std::string> splitVersionList(std::string_view text);

struct VersionCheck {
  std::string input;
  std::string normalized;
  std::optional<Status> status;  // nullopt: `error` holds the version's message or "Fix the range first"
  std::string error;
  bool highest = false;
};

struct Explanation {
  std::vector<Comparators> alternatives;
  std::string normalized;
  std::vector<std::string> sentences;
  std::vector<std::string> notes;
};

struct CheckReport {
  std::optional<std::string> rangeError;  // set: the explanation is empty
  Explanation explanation;
  std::vector<VersionCheck> checks;
  std::optional<std::string> highest;
  std::string summary;  // "Highest match: <v>", the no-match note, or empty for an empty list
};

Explanation explain(Ecosystem ecosystem, std::vector<Comparators> alternatives, std::string_view joiner,
                    std::vector<std::string> notes);

// Marks the highest match and writes the summary from statuses and the order of the checked versions
// (`order(i, j)` compares the versions of checks i and j).
template <class Order>
void summarize(Ecosystem ecosystem, CheckReport& report, Order order);

CheckReport checkRange(Ecosystem ecosystem, std::string_view range, std::string_view versionsText);

struct CompareReport {
  std::optional<std::string> error;  // "First version: ..." or "Second version: ..."
  int side = 0;                      // 1 or 2 when an error names a field
  int order = 0;
  std::string left, right, sentence, change, note;
};

CompareReport compareVersions(Ecosystem ecosystem, std::string_view a, std::string_view b);

struct NextVersion {
  std::string label;
  std::string version;
};

// Composer and Python; npm and Cargo take theirs from the interface's increments.
std::vector<NextVersion> nextVersions(Ecosystem ecosystem, std::string_view version);

// --- template body ---
template <class Order>
void summarize(Ecosystem ecosystem, CheckReport& report, Order order) {
  std::optional<std::size_t> best, excluded;
  for (std::size_t i = 0; i < report.checks.size(); ++i) {
    const auto& status = report.checks[i].status;
    if (!status) continue;
    if (*status == Status::Match) {
      if (!best || order(i, *best) > 0) best = i;
    } else if (*status != Status::Miss) {
      if (!excluded || order(i, *excluded) > 0) excluded = i;
    }
  }
  if (best) {
    report.checks[*best].highest = true;
    report.highest = report.checks[*best].input;
  }
  if (!report.checks.empty()) {
    report.summary =
        summaryLine(ecosystem, report.highest, excluded ? std::optional(report.checks[*excluded].input) : std::nullopt);
  }
}

}  // namespace brambix::semver
