// Contrast ratio, its display text and the lightness search for a fix.
#include "core/tools/color-palette/contrast.h"

#include <cmath>

#include "core/lib/js/number_to_text.h"
#include "core/lib/js/rounding.h"

namespace brambix::color_palette {

// Computes WCAG contrast and searches for colours that meet a target. contrastTargets holds the
// four targets in a fixed order that findTarget and the callers' pass lists follow; it is a
// function-local static, so the pointers findTarget returns stay valid for the program's life.
// relativeLuminance and contrastRatio produce the ratio, and ratioText prints it cut after two
// decimals. findContrastFix steps the HSL lightness of the foreground and of the background until
// the blended pair meets the target.
const std::vector<ContrastTarget>& contrastTargets() {
  static const std::vector<ContrastTarget> targets = {
      {"aa-normal", "AA normal text", 4.5, "4.5"},
      {"aa-large", "AA large text", 3, "3"},
      {"aaa-normal", "AAA normal text", 7, "7"},
      {"aaa-large", "AAA large text", 4.5, "4.5"},
  };
  return targets;
}

// Matches the id exactly and returns null for anything else.
const ContrastTarget* findTarget(std::string_view id) {
  for (const ContrastTarget& target : contrastTargets())
    if (id == target.id) return &target;
  return nullptr;
}

double relativeLuminance(const Rgb& rgb) {
  auto linear = [](int c) {
    const double v = c / 255.0;
    return v <= 0.03928 ? v / 12.92 : std::pow((v + 0.055) / 1.055, 2.4);
  };
  return 0.2126 * linear(rgb.r) + 0.7152 * linear(rgb.g) + 0.0722 * linear(rgb.b);
}

// The ratio is symmetric in its arguments. White against black gives (1 + 0.05) / (0 + 0.05) = 21.
double contrastRatio(const Rgb& a, const Rgb& b) {
  const double la = relativeLuminance(a), lb = relativeLuminance(b);
  return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

std::string ratioText(double ratio) {
  // The digits the engine would print, cut after the second decimal: exact on the
  // decimal the user would see, unlike floor(ratio × 100) on the binary value.
  const js::ShortestDecimal decimal = js::shortestDecimal(ratio);
  std::string digits = decimal.digits;
  const int integerDigits = decimal.exponent;
  std::string whole, fraction;
  // Walks the integer digits plus two more, padding with '0'. For example, digits "45678" with
  // exponent 1 print as "4.56:1", and "21" with exponent 2 prints as "21.00:1".
  for (int i = 0; i < integerDigits + 2; ++i) {
    const char digit = i < static_cast<int>(digits.size()) ? digits[i] : '0';
    (i < integerDigits ? whole : fraction) += digit;
  }
  return (whole.empty() ? "0" : whole) + "." + fraction + ":1";
}

// Composites the foreground over an opaque background. Black at alpha 0.5 over white gives 127.5,
// which rounds to 128.
Rgb blendOver(const Color& fg, const Rgb& bg) {
  auto mix = [&](int f, int b) { return static_cast<int>(js::mathRound(f * fg.alpha + b * (1 - fg.alpha))); };
  return {mix(fg.rgb.r, bg.r), mix(fg.rgb.g, bg.g), mix(fg.rgb.b, bg.b)};
}

bool isTranslucentPair(const Color& fg, const Color& bg) { return fg.alpha < 1 || bg.alpha < 1; }

namespace {

double pairRatio(const Color& fg, const Color& bg) { return contrastRatio(blendOver(fg, bg.rgb), bg.rgb); }

struct SideFix {
  int distance;
  Color color;
  double ratio;
};

// Steps the lightness away by d = 1 to 100 in both directions while keeping hue, saturation and
// alpha, and skips values outside 0-100. The first distance with any passing candidate wins, and
// between its two candidates the one with the higher ratio is kept. If no distance passes, the
// result is nullopt.
std::optional<SideFix> searchSide(const Color& fg, const Color& bg, bool changeForeground, double target) {
  const Color& moving = changeForeground ? fg : bg;
  for (int d = 1; d <= 100; ++d) {
    std::optional<SideFix> best;
    for (double lightness : {moving.hsl.l - d, moving.hsl.l + d}) {
      if (lightness < 0 || lightness > 100) continue;
      const Color candidate = fromHsl({moving.hsl.h, moving.hsl.s, lightness}, moving.alpha);
      const double ratio = changeForeground ? pairRatio(candidate, bg) : pairRatio(fg, candidate);
      if (ratio >= target && (!best || ratio > best->ratio)) best = SideFix{d, candidate, ratio};
    }
    if (best) return best;
  }
  return std::nullopt;
}

}  // namespace

std::optional<ContrastFix> findContrastFix(const Color& fg, const Color& bg, const ContrastTarget& target) {
  auto front = searchSide(fg, bg, true, target.ratio);
  auto back = searchSide(fg, bg, false, target.ratio);
  // The nearer side wins, and on equal distances the foreground is preferred.
  if (front && (!back || front->distance <= back->distance)) return ContrastFix{true, front->color, front->ratio};
  if (back) return ContrastFix{false, back->color, back->ratio};
  return std::nullopt;
}

std::string suggestionText(const Color& fg, const Color& bg, const ContrastTarget& target) {
  // A pair that already meets the target gets no search.
  if (pairRatio(fg, bg) >= target.ratio) return std::string("This pair meets ") + target.label + ".";
  auto fix = findContrastFix(fg, bg, target);
  if (!fix) return std::string("No lightness change of the foreground or the background reaches ") + target.label + ".";
  return std::string("A ") + (fix->foreground ? "foreground" : "background") + " of " + hexa(fix->color) + " reaches " +
         ratioText(fix->ratio) + " for " + target.label + ".";
}

}  // namespace brambix::color_palette
