// The Semver Calculator's routines as the interface calls them (ui/tools/semver/semverCore.ts).
// Ecosystems are numbered 0 npm, 1 Cargo, 2 Composer, 3 Python. Replies are JSON.
//
//   semverCheck(eco, range, versions)      -> { rangeError, normalized, sentences, notes, checks, summary }
//   semverCompare(eco, a, b)               -> { error, side, order (0 <, 1 =, 2 >), left, right, sentence, change, note
//   } semverNext(eco, version)               -> [{ label, version }]
// The npm rules run in the interface, which hands their answers to the shared texts:
//   semverSplit(versions)                  -> [text]
//   semverExplain(eco, alternatives, named) -> { normalized, sentences, notes }
//       alternatives: one line each, comparators separated by spaces; named: X.Y.Z texts by spaces
//   semverSummary(eco, highest, excluded)  -> text ("" for none)
//   semverOrder(left, right, order)        -> text
#include <cstdint>
#include <string>
#include <vector>

#include <emscripten/bind.h>

#include "core/lib/text/utf16.h"
#include "core/tools/semver/calculator.h"
#include "core/wasm/boundary.h"
#include "core/wasm/reply_writer.h"

namespace brambix::wasm {
namespace {

using semver::Ecosystem;

// The interface passes UTF-16 text. The calculator works in UTF-8.
std::string text(Pointer data, std::uint32_t length) { return text::utf16ToUtf8(textArgument(data, length)); }

// Numbers above 3 map to 0 instead of becoming enum values with no name.
Ecosystem ecosystem(std::uint32_t number) { return static_cast<Ecosystem>(number > 3 ? 0 : number); }

void strings(ReplyWriter& out, const std::vector<std::string>& items) {
  out.beginArray();
  for (const auto& item : items) out.string(item);
  out.endArray();
}

// Splits on single spaces only and drops empty pieces. "a  b " gives ["a", "b"], and an empty line
// gives no words.
std::vector<std::string> words(const std::string& line) {
  std::vector<std::string> out;
  std::size_t start = 0;
  while (start < line.size()) {
    std::size_t space = line.find(' ', start);
    if (space == std::string::npos) space = line.size();
    if (space > start) out.push_back(line.substr(start, space - start));
    start = space + 1;
  }
  return out;
}

// Writes three keys into an object the caller has already opened and must close.
void explanation(ReplyWriter& out, const semver::Explanation& e) {
  out.key("normalized").string(e.normalized).key("sentences");
  strings(out, e.sentences);
  out.key("notes");
  strings(out, e.notes);
}

Pointer semverCheck(std::uint32_t eco, Pointer range, std::uint32_t rangeLength, Pointer list,
                    std::uint32_t listLength) {
  const auto report = semver::checkRange(ecosystem(eco), text(range, rangeLength), text(list, listLength));
  ReplyWriter out;
  out.beginObject().key("rangeError");
  if (report.rangeError) {
    out.string(*report.rangeError);
  } else {
    out.null();
  }
  explanation(out, report.explanation);
  out.key("checks").beginArray();
  for (const auto& check : report.checks) {
    out.beginObject().key("input").string(check.input).key("normalized").string(check.normalized);
    // A version that failed to parse has no status, so empty text is handed to stringOrNull in its
    // place.
    out.key("status").stringOrNull(check.status ? semver::statusId(*check.status) : "");
    // The highest flag is sent as 1 or 0.
    out.key("error").string(check.error).key("highest").number(check.highest ? 1 : 0).endObject();
  }
  out.endArray().key("summary").string(report.summary).endObject();
  return textResult(out.text());
}

Pointer semverCompare(std::uint32_t eco, Pointer a, std::uint32_t aLength, Pointer b, std::uint32_t bLength) {
  const auto report = semver::compareVersions(ecosystem(eco), text(a, aLength), text(b, bLength));
  ReplyWriter out;
  out.beginObject().key("error").stringOrNull(report.error.value_or(""));
  // compareVersions sets side to 1 or 2 when the first or second version failed to parse.
  out.key("side").number(static_cast<std::uint64_t>(report.side));
  // Shifted by one so the reply uses the header's 0, 1, 2 codes.
  out.key("order").number(static_cast<std::uint64_t>(report.order + 1));
  out.key("left").string(report.left).key("right").string(report.right);
  out.key("sentence").string(report.sentence).key("change").string(report.change);
  out.key("note").string(report.note).endObject();
  return textResult(out.text());
}

Pointer semverNext(std::uint32_t eco, Pointer version, std::uint32_t length) {
  ReplyWriter out;
  out.beginArray();
  // An empty array comes back for ecosystems without next versions and for text that does not
  // parse.
  for (const auto& entry : semver::nextVersions(ecosystem(eco), text(version, length))) {
    out.beginObject().key("label").string(entry.label).key("version").string(entry.version).endObject();
  }
  out.endArray();
  return textResult(out.text());
}

Pointer semverSplit(Pointer list, std::uint32_t length) {
  ReplyWriter out;
  strings(out, semver::splitVersionList(text(list, length)));
  return textResult(out.text());
}

Pointer semverExplain(std::uint32_t eco, Pointer alternatives, std::uint32_t length, Pointer named,
                      std::uint32_t namedLength) {
  std::vector<semver::Comparators> parsed;
  const std::string lines = text(alternatives, length);
  std::size_t start = 0;
  // Using <= makes empty text give one empty alternative and a trailing newline give a final empty
  // one. "a b\nc" gives [["a", "b"], ["c"]].
  while (start <= lines.size()) {
    std::size_t end = lines.find('\n', start);
    if (end == std::string::npos) end = lines.size();
    parsed.push_back(words(lines.substr(start, end - start)));
    start = end + 1;
  }
  const Ecosystem which = ecosystem(eco);
  // The joiner is always a single space. The only note is the pre-release note worked out from the
  // named versions.
  const auto e =
      semver::explain(which, std::move(parsed), " ", {semver::preReleaseNote(which, words(text(named, namedLength)))});
  ReplyWriter out;
  out.beginObject();
  explanation(out, e);
  out.endObject();
  return textResult(out.text());
}

Pointer semverSummary(std::uint32_t eco, Pointer highest, std::uint32_t highestLength, Pointer excluded,
                      std::uint32_t excludedLength) {
  // Empty text from the interface means none.
  auto optional = [](std::string value) { return value.empty() ? std::nullopt : std::optional(std::move(value)); };
  return textResult(semver::summaryLine(ecosystem(eco), optional(text(highest, highestLength)),
                                        optional(text(excluded, excludedLength))));
}

Pointer semverOrder(Pointer left, std::uint32_t leftLength, Pointer right, std::uint32_t rightLength,
                    std::int32_t order) {
  // `order` goes to orderSentence unshifted, in the form compareVersions passes it, not the
  // shifted value semverCompare replies with.
  return textResult(semver::orderSentence(text(left, leftLength), text(right, rightLength), order));
}

EMSCRIPTEN_BINDINGS(brambix_semver) {
  emscripten::function("semverCheck", &semverCheck);
  emscripten::function("semverCompare", &semverCompare);
  emscripten::function("semverNext", &semverNext);
  emscripten::function("semverSplit", &semverSplit);
  emscripten::function("semverExplain", &semverExplain);
  emscripten::function("semverSummary", &semverSummary);
  emscripten::function("semverOrder", &semverOrder);
}

}  // namespace
}  // namespace brambix::wasm
