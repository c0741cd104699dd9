// Palettes from a base colour, gradient CSS, and the compare list.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "core/lib/result.h"
#include "core/tools/color-palette/color.h"
#include "core/tools/color-palette/vision.h"

namespace brambix::color_palette {

struct PaletteType {
  const char* id;
  const char* label;
};
const std::vector<PaletteType>& paletteTypes();
// The base made opaque, then the type's colours; empty for an unknown type.
std::vector<Color> palette(const Color& base, std::string_view type);

struct GradientStop {
  std::string color;  // as typed
  double position = 0;
};
inline constexpr int kMinStops = 2;
inline constexpr int kMaxStops = 16;
// The CSS value ("linear-gradient(90deg, #2563EB 0%, #9333EA 100%)"), or the first problem.
Result<std::string> gradientCss(bool radial, double angle, std::vector<GradientStop> stops);
// The gradient's colour at a position, for a new stop: "#808080" with no valid stop.
std::string colorAt(const std::vector<GradientStop>& stops, double position);

// Entries split at white space, commas and semicolons outside parentheses.
std::vector<std::string> splitColorList(std::string_view text);

inline constexpr std::size_t kMaxCompared = 32;
struct LookAlike {
  Vision vision;
  std::size_t first, second;
  double deltaE;
};
struct Comparison {
  std::vector<std::string> invalid;  // entries that do not parse
  std::vector<std::string> inputs;   // the valid entries used, at most 32
  std::vector<Color> colors;
  std::size_t ignored = 0;
  std::vector<LookAlike> lookAlikes;  // sorted by ΔE, for every vision
};
Comparison compareColors(std::string_view list, double severity);
// The card's notes and alert lines, as the command line prints them.
std::vector<std::string> comparisonLines(const Comparison& comparison, double severity);

}  // namespace brambix::color_palette
