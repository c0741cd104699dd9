// WCAG 2.x contrast: luminance, ratio, its text, the four targets and the
// search for a lightness change that reaches a target.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "core/tools/color-palette/color.h"

namespace brambix::color_palette {

struct ContrastTarget {
  const char* id;
  const char* label;
  double ratio;
  const char* ratioText;
};

const std::vector<ContrastTarget>& contrastTargets();
const ContrastTarget* findTarget(std::string_view id);

double relativeLuminance(const Rgb& rgb);
double contrastRatio(const Rgb& a, const Rgb& b);
// Truncated to two decimals from the ratio's shortest decimal digits, so that
// a ratio of exactly 4.5 never shows as 4.49.
std::string ratioText(double ratio);

// The pair as checked: the background opaque, a translucent foreground blended over it.
Rgb blendOver(const Color& foreground, const Rgb& background);
bool isTranslucentPair(const Color& foreground, const Color& background);

struct ContrastFix {
  bool foreground = true;  // which side changes
  Color color;
  double ratio = 0;
};
std::optional<ContrastFix> findContrastFix(const Color& foreground, const Color& background,
                                           const ContrastTarget& target);
// "This pair meets …", "A foreground of … reaches …" or "No lightness change … reaches …".
std::string suggestionText(const Color& foreground, const Color& background, const ContrastTarget& target);

}  // namespace brambix::color_palette
