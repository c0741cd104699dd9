// brambix color convert|contrast|simulate|palette|compare|gradient: the colour workbench on the command line.
#include <cmath>
#include <cstdlib>
#include <string>

#include "cli/registry.h"
#include "core/lib/js/number_to_text.h"
#include "core/tools/color-palette/color.h"
#include "core/tools/color-palette/contrast.h"
#include "core/tools/color-palette/palette.h"
#include "core/tools/color-palette/vision.h"

namespace brambix::cli {
namespace {

using namespace color_palette;

// Provides the color command-line verbs on top of the same parsing, contrast, palette, vision and
// gradient routines that the interface bindings use, printing plain lines instead of JSON. Each
// verb reads its positionals and options from the Invocation. Unparsable colours are reported
// through call.failure and bad option values through call.usage. Successful output goes through
// lines, which writes the rows and finishes the call. The tool table at the end binds each verb to
// its handler, options and positionals, and BRAMBIX_REGISTER_TOOL registers it.
constexpr char kInvalid[] = "Not a valid CSS color.";

// Accepts a number only if the whole text is readable and finite. "12px" stops at 'p' and gives
// nullopt, and so do "", "inf" and "nan".
std::optional<double> readNumber(const std::string& text) {
  if (text.empty()) return std::nullopt;
  char* end = nullptr;
  const double value = std::strtod(text.c_str(), &end);
  if (*end != '\0' || !std::isfinite(value)) return std::nullopt;
  return value;
}

// Joins the rows with a newline after each, including the last one. The exit code depends only on
// whether the write succeeded.
int lines(Invocation& call, const std::vector<std::string>& rows) {
  std::string out;
  for (const std::string& row : rows) out += row + "\n";
  return call.finish(call.write(out) ? kExitOk : kExitFailure);
}

// --severity 0-100, in percent as the slider shows it.
std::optional<double> severityOf(Invocation& call) {
  // Converts the percent to a fraction: "50" gives 0.5, while "150", "-1" or "abc" give nullopt,
  // which the verbs turn into a usage error.
  auto value = readNumber(*call.option("--severity"));
  if (!value || *value < 0 || *value > 100) return std::nullopt;
  return *value / 100;
}

int convert(Invocation& call) {
  auto color = parseColor(call.positional("TEXT"));
  if (!color) return call.failure(makeError(kInvalid));
  std::vector<std::string> rows;
  // One "Label: value" line per notation row, in the rows' order.
  for (const NotationRow& row : notationRows(*color)) rows.push_back(row.label + ": " + row.value);
  return lines(call, rows);
}

int contrast(Invocation& call) {
  auto fg = parseColor(call.positional("FOREGROUND"));
  auto bg = parseColor(call.positional("BACKGROUND"));
  if (!fg || !bg) return call.failure(makeError("Invalid color."));
  const Rgb back = bg->rgb;
  // Blends exactly as the interface does: the foreground's alpha is applied over the background's
  // rgb, and the background's alpha is not used.
  const double ratio = contrastRatio(blendOver(*fg, back), back);
  // The output starts with the ratio text, then gives one Pass or Fail line per target in
  // contrastTargets' order, and ends with the suggestion for --target.
  std::vector<std::string> rows{ratioText(ratio)};
  for (const ContrastTarget& target : contrastTargets())
    rows.push_back(std::string(target.label) + " (" + target.ratioText +
                   ":1): " + (ratio >= target.ratio ? "Pass" : "Fail"));
  rows.push_back(suggestionText(*fg, *bg, *findTarget(*call.option("--target"))));
  return lines(call, rows);
}

int simulateVerb(Invocation& call) {
  auto color = parseColor(call.positional("TEXT"));
  if (!color) return call.failure(makeError(kInvalid));
  auto severity = severityOf(call);
  if (!severity) return call.usage("--severity takes a number from 0 to 100");
  // Prints only the simulated colour's hex, so any alpha is not shown.
  return lines(call, {simulate(*color, *visionFromId(*call.option("--type")), *severity).hex});
}

int paletteVerb(Invocation& call) {
  auto color = parseColor(call.positional("TEXT"));
  if (!color) return call.failure(makeError(kInvalid));
  std::vector<std::string> rows;
  // Each swatch is printed as plain hex, without alpha digits.
  for (const Color& swatch : palette(*color, *call.option("--type"))) rows.push_back(swatch.hex);
  return lines(call, rows);
}

int compare(Invocation& call) {
  auto severity = severityOf(call);
  if (!severity) return call.usage("--severity takes a number from 0 to 100");
  // Unlike the interface reply, the command prints every line of comparisonLines, including the
  // invalid-entry and ignored-count notices.
  return lines(call, comparisonLines(compareColors(call.positional("LIST"), *severity), *severity));
}

int gradient(Invocation& call) {
  std::vector<GradientStop> stops;
  for (const std::string& word : call.positionals("STOP")) {
    // Splitting at the last '@' keeps any earlier '@' inside the colour text.
    const std::size_t at = word.rfind('@');
    if (at == std::string::npos) return call.usage("each stop is COLOR@POSITION, such as '#2563eb@0'");
    auto position = readNumber(word.substr(at + 1));
    // An unreadable position becomes NaN rather than an error, which leaves the judgement to
    // gradientCss.
    stops.push_back({word.substr(0, at), position.value_or(NAN)});
  }
  auto angle = readNumber(*call.option("--angle"));
  // An unreadable --angle is likewise passed as NaN, and gradientCss's error message is printed as
  // the failure.
  auto css = gradientCss(call.flag("--radial"), angle.value_or(NAN), stops);
  if (!css) return call.failure(css.error());
  // Prints the gradient as a complete CSS declaration, for example "background:
  // linear-gradient(...);".
  return lines(call, {"background: " + css.value() + ";"});
}

// Each verb entry holds its name, help text, options, positionals and handler. choice entries list
// the allowed values with their default, and --severity and --angle are raw option records
// defaulting to "100" and "90".
const Tool tool{
    "color-palette",
    {"color"},
    "Converts CSS colors, checks contrast, simulates color vision and builds palettes and gradients",
    {
        {"convert",
         "Prints the color in every notation, one \"Label: value\" line each.",
         {},
         {required("TEXT")},
         &convert},
        {"contrast",
         "Prints the WCAG contrast ratio, Pass or Fail for each target, and a suggestion.",
         {choice("--target", "aa-normal|aa-large|aaa-normal|aaa-large", "aa-normal",
                 "The target the suggestion aims for.")},
         {required("FOREGROUND"), required("BACKGROUND")},
         &contrast},
        {"simulate",
         "Prints the color as seen with a color vision deficiency.",
         {choice("--type", "protan|deutan|tritan|achroma", "deutan", "The vision type."),
          {"--severity", "0-100", "Severity in percent.", {}, "100", {}}},
         {required("TEXT")},
         &simulateVerb},
        {"palette",
         "Prints the palette's colors, one hex per line.",
         {choice("--type", "tints|complementary|analogous|triadic|split-complementary|monochromatic", "tints",
                 "The palette type.")},
         {required("TEXT")},
         &paletteVerb},
        {"compare",
         "Lists the colors of LIST that look alike for some vision type.",
         {{"--severity", "0-100", "Severity in percent.", {}, "100", {}}},
         {required("LIST")},
         &compare},
        {"gradient",
         "Prints the CSS of a gradient through the stops COLOR@POSITION (position in percent).",
         {flag("--radial", "A radial gradient instead of a linear one."),
          {"--angle", "DEGREES", "The linear gradient's angle.", {}, "90", {}}},
         {repeated("STOP")},
         &gradient},
    },
};
BRAMBIX_REGISTER_TOOL(tool);

}  // namespace
}  // namespace brambix::cli
