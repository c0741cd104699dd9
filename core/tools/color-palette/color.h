// The one colour type of the tool and the readers and writers around it:
// CSS colour text in, an immutable sRGB record out, and its notations back.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace brambix::color_palette {

struct Rgb {
  int r = 0, g = 0, b = 0;  // 0-255
  bool operator==(const Rgb&) const = default;
};

struct Hsl {
  double h = 0, s = 0, l = 0;  // h 0-360, s and l 0-100, unrounded
};

struct Hsv {
  double h = 0, s = 0, v = 0;
};

struct OkLab {
  double l = 0, a = 0, b = 0;
};

// Built only through makeColor, so the derived fields always match rgb and alpha.
struct Color {
  Rgb rgb;
  double alpha = 1;
  std::string hex;  // "#rrggbb", lower case, no alpha
  Hsl hsl;
  Hsv hsv;
};

Color makeColor(Rgb rgb, double alpha = 1);
Color fromHsl(const Hsl& hsl, double alpha = 1);

// hex, plus round(alpha × 255) as two more digits when that is not 255.
std::string hexa(const Color& color);

// Any sRGB CSS colour text: names, hex, rgb/hsl/hwb/oklch/oklab functions.
std::optional<Color> parseColor(std::string_view text);

// The sRGB transfer function and its inverse, on 0-1 values.
double srgbToLinear(double channel);
double linearToSrgb(double linear);
OkLab toOkLab(const Rgb& rgb);
// Out-of-gamut results are clamped per channel.
Rgb fromOkLab(const OkLab& lab);

// The alphabetically first CSS name for an opaque hex ("#00ffff" is "aqua").
std::optional<std::string> nameForHex(std::string_view hex);
std::optional<Rgb> namedColor(std::string_view lowerName);

struct NotationRow {
  std::string label;
  std::string value;
};
// The converter's rows, in order: HEX, RGB, HSL, HWB, OKLCH, HSV and Name when there is one.
std::vector<NotationRow> notationRows(const Color& color);

// Number texts as the interface prints them: toFixed with trailing zeros cut, never "-0".
std::string trimmedFixed(double value, int digits);
std::string roundedText(double value);

}  // namespace brambix::color_palette
