/*
 * Runs the Semver Calculator's requests on one Adapter per ecosystem. Cargo, Composer and Python
 * each have a static adapter. checkRange parses the range, then each listed version, and records a
 * status or an error per version. When the range parsed, it hands summarize a comparator that
 * works by position in the list. compareVersions orders two parsed versions and adds Composer's or
 * Python's change text. nextVersions builds major, minor and patch successors from a release head.
 * explain and splitVersionList also serve the npm path, whose rules run in the interface.
 */
#include "core/tools/semver/calculator.h"

#include "core/tools/semver/cargo.h"
#include "core/tools/semver/composer.h"
#include "core/tools/semver/digits.h"
#include "core/tools/semver/python.h"

namespace brambix::semver {

const Adapter* adapterFor(Ecosystem ecosystem) {
  // Built once on first call and shared by every later request.
  static const CargoAdapter cargo;
  static const ComposerAdapter composer;
  static const PythonAdapter python;
  switch (ecosystem) {
    case Ecosystem::Cargo: return &cargo;
    case Ecosystem::Composer: return &composer;
    case Ecosystem::Python: return &python;
    case Ecosystem::Npm: return nullptr;
  }
  return nullptr;
}

std::vector<std::string> splitVersionList(std::string_view text) {
  std::vector<std::string> items;
  std::size_t start = 0;
  std::size_t i = 0;
  while (i <= text.size()) {
    // Commas and whitespace runs, measured by whitespaceAt, end an item. The end of the text acts
    // as a one-wide separator so the last item is flushed. Empty items are dropped: "1.0, 2.0  3"
    // gives three items.
    const std::size_t gap = i == text.size() ? 1 : (text[i] == ',' ? 1 : whitespaceAt(text, i));
    if (gap == 0) {
      ++i;
      continue;
    }
    if (i > start) items.emplace_back(text.substr(start, i - start));
    i += gap;
    start = i;
  }
  return items;
}

Explanation explain(Ecosystem ecosystem, std::vector<Comparators> alternatives, std::string_view joiner,
                    std::vector<std::string> notes) {
  Explanation out;
  // The normalized text and sentences are taken before the alternatives are moved into the result.
  out.normalized = normalizedRange(alternatives, joiner);
  out.sentences = rangeSentences(ecosystem, alternatives);
  out.alternatives = std::move(alternatives);
  out.notes = std::move(notes);
  return out;
}

CheckReport checkRange(Ecosystem ecosystem, std::string_view rangeText, std::string_view versionsText) {
  CheckReport report;
  const Adapter& adapter = *adapterFor(ecosystem);
  auto range = adapter.parseRange(rangeText);
  if (!range) {
    report.rangeError = range.error().message;
  } else {
    Range& r = *range.value();
    report.explanation = explain(ecosystem, std::move(r.alternatives), r.joiner, std::move(r.notes));
  }
  // One entry per check, empty where parsing failed, so summarize's indexes line up with
  // report.checks.
  std::vector<std::unique_ptr<Version>> parsed;
  for (std::string& input : splitVersionList(versionsText)) {
    VersionCheck check;
    check.input = std::move(input);
    auto version = adapter.parseVersion(check.input);
    if (!version) {
      check.error = version.error().message;
      parsed.emplace_back();
    } else {
      check.normalized = version.value()->normalized;
      if (range) {
        check.status = range.value()->check(*version.value());
      } else {
        // With a bad range, each version is still parsed and normalized but gets this error. The
        // summary is skipped below.
        check.error = kFixRangeFirst;
      }
      parsed.push_back(std::move(version.value()));
    }
    report.checks.push_back(std::move(check));
  }
  if (range) {
    summarize(ecosystem, report, [&](std::size_t i, std::size_t j) { return adapter.compare(*parsed[i], *parsed[j]); });
  }
  return report;
}

CompareReport compareVersions(Ecosystem ecosystem, std::string_view a, std::string_view b) {
  CompareReport report;
  const Adapter& adapter = *adapterFor(ecosystem);
  auto left = adapter.parseVersion(a);
  if (!left) {
    // The first failure stops the comparison, and side tells which input was wrong.
    report.error = "First version: " + left.error().message;
    report.side = 1;
    return report;
  }
  auto right = adapter.parseVersion(b);
  if (!right) {
    report.error = "Second version: " + right.error().message;
    report.side = 2;
    return report;
  }
  const Version& l = *left.value();
  const Version& r = *right.value();
  report.order = adapter.compare(l, r);
  report.left = l.normalized;
  report.right = r.normalized;
  report.sentence = orderSentence(l.normalized, r.normalized, report.order);
  if (ecosystem == Ecosystem::Composer) report.change = composerChange(l, r, report.order);
  if (ecosystem == Ecosystem::Python) {
    report.change = pythonChange(l, r, report.order);
    // Python can rank two versions equal even when their normalized texts differ, and this note
    // tells that case apart.
    if (report.order == 0 && l.normalized != r.normalized) report.note = kTrailingZerosNote;
  }
  return report;
}

std::vector<NextVersion> nextVersions(Ecosystem ecosystem, std::string_view text) {
  const Adapter* adapter = adapterFor(ecosystem);
  // Only Composer and Python have successors here. A version that fails to parse also gives none.
  if (ecosystem != Ecosystem::Composer && ecosystem != Ecosystem::Python) return {};
  auto version = adapter->parseVersion(text);
  if (!version) return {};
  const ReleaseHead head =
      ecosystem == Ecosystem::Composer ? composerHead(*version.value()) : pythonHead(*version.value());
  const std::string& M = head.numbers[0];
  const std::string& m = head.numbers[1];
  const std::string& p = head.numbers[2];
  const bool pre = head.preRelease;
  std::vector<NextVersion> out;
  // A pre-release keeps a number its release will reach anyway. A 2.0.0 pre-release gives Major
  // 2.0.0, and a 1.3.0 pre-release gives Minor 1.3.0 and Patch 1.3.0. Otherwise the number is
  // incremented and the lower parts reset to 0. The epoch prefix leads every result.
  out.push_back({"Major", head.epochPrefix + (pre && m == "0" && p == "0" ? M : increment(M)) + ".0.0"});
  out.push_back({"Minor", head.epochPrefix + M + "." + (pre && p == "0" ? m : increment(m)) + ".0"});
  out.push_back({ecosystem == Ecosystem::Python ? "Micro" : "Patch",
                 head.epochPrefix + M + "." + m + "." + (pre ? p : increment(p))});
  return out;
}

}  // namespace brambix::semver
