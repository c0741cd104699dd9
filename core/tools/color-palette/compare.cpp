// The compare list: splitting, simulation of every vision and the look-alike pairs.
#include <algorithm>

#include "core/lib/js/rounding.h"

#include "core/tools/color-palette/color.h"
#include "core/tools/color-palette/palette.h"
#include "core/tools/color-palette/vision.h"

namespace brambix::color_palette {

// Turns the compare text into colours and finds the pairs that look alike. splitColorList cuts the
// text into entries, ignoring separators inside parentheses, so "red, rgb(0 0 255);#fff" yields
// red, rgb(0 0 255) and #fff, and the empty entries left by repeated separators are dropped.
// compareColors parses the entries, keeps at most kMaxCompared valid ones, simulates every vision,
// and records each pair whose deltaE is below kLookAlike. comparisonLines renders the resulting
// Comparison as text.
std::vector<std::string> splitColorList(std::string_view text) {
  std::vector<std::string> entries;
  std::string current;
  int depth = 0;
  auto flush = [&] {
    if (!current.empty()) entries.push_back(current);
    current.clear();
  };
  for (char c : text) {
    if (c == '(') ++depth;
    // An unmatched ')' at depth 0 is ignored so depth never goes negative. An unmatched '(' keeps
    // the rest of the text in a single entry.
    if (c == ')' && depth > 0) --depth;
    const bool separator =
        c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\f' || c == '\v' || c == ',' || c == ';';
    if (separator && depth == 0)
      flush();
    else
      current += c;
  }
  flush();
  return entries;
}

Comparison compareColors(std::string_view list, double severity) {
  Comparison result;
  for (const std::string& entry : splitColorList(list)) {
    auto color = parseColor(entry);
    // Invalid entries do not count toward the cap. inputs and colors are pushed together so that
    // LookAlike indices address both lists.
    if (!color)
      result.invalid.push_back(entry);
    else if (result.colors.size() < kMaxCompared)
      result.inputs.push_back(entry), result.colors.push_back(*color);
    else
      ++result.ignored;
  }
  for (Vision vision : {Vision::Normal, Vision::Protan, Vision::Deutan, Vision::Tritan, Vision::Achroma}) {
    std::vector<Rgb> seen;
    for (const Color& color : result.colors) seen.push_back(simulate(color, vision, severity).rgb);
    // Each unordered pair is tested once per vision, so n colours give n(n − 1)/2 tests per
    // vision.
    for (std::size_t i = 0; i < seen.size(); ++i)
      for (std::size_t j = i + 1; j < seen.size(); ++j)
        if (double d = deltaE(seen[i], seen[j]); d < kLookAlike) result.lookAlikes.push_back({vision, i, j, d});
  }
  // The stable sort orders the pairs by deltaE, and among equal deltaE it keeps the vision order
  // and then the pair order.
  std::stable_sort(result.lookAlikes.begin(), result.lookAlikes.end(),
                   [](const LookAlike& a, const LookAlike& b) { return a.deltaE < b.deltaE; });
  return result;
}

std::vector<std::string> comparisonLines(const Comparison& c, double severity) {
  std::vector<std::string> lines;
  if (!c.invalid.empty()) {
    std::string joined;
    for (const std::string& entry : c.invalid) joined += (joined.empty() ? "" : ", ") + entry;
    lines.push_back("Not a valid CSS color: " + joined);
  }
  if (c.ignored > 0)
    lines.push_back("Only the first " + std::to_string(kMaxCompared) + " colors are simulated. " +
                    std::to_string(c.ignored) + " more were ignored.");
  // With fewer than two colours only the notices are returned, with no verdict line.
  if (c.colors.size() < 2) return lines;
  if (c.lookAlikes.empty()) {
    lines.push_back("Every pair stays distinct for every vision type (ΔE " + std::to_string(int(kLookAlike)) +
                    " or more).");
    return lines;
  }
  lines.push_back("Hard to tell apart");
  // The pair indices select from inputs, so each line shows the colours as the user typed them.
  for (const LookAlike& pair : c.lookAlikes)
    lines.push_back(visionName(pair.vision, severity) + ": " + c.inputs[pair.first] + " and " + c.inputs[pair.second] +
                    " look alike (ΔE " + js::toFixed(pair.deltaE, 1) + ")");
  return lines;
}

}  // namespace brambix::color_palette
