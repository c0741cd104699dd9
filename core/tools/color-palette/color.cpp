// The colour record's derived fields, the colour spaces and the notation texts.
#include "core/tools/color-palette/color.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "core/lib/js/rounding.h"

namespace brambix::color_palette {
namespace {

// Builds the Color record and converts between its colour spaces. makeColor derives the hex, HSL
// and HSV fields from 0-255 channels, and fromHsl goes back from HSL to bytes through makeColor so
// the derived fields always agree. The Oklab pair converts between sRGB bytes and Oklab by way of
// linear light. notationRows then formats a finished Color into the converter's texts. hueOf turns
// normalised channels into degrees, for example magenta gives −60, which wraps to 300.
double hueOf(double r, double g, double b, double max, double delta) {
  if (delta == 0) return 0;
  double h = 0;
  // When channels tie at the maximum, red is checked first, then green. The red branch can go
  // negative, which is why negative hues are wrapped by adding 360 after scaling.
  if (max == r)
    h = std::fmod((g - b) / delta, 6.0);
  else if (max == g)
    h = (b - r) / delta + 2;
  else
    h = (r - g) / delta + 4;
  h *= 60;
  return h < 0 ? h + 360 : h;
}

// Clamps to 0-1 before scaling, then rounds half up, so 0.5 becomes 127.5 and then 128.
int toByte(double unit) { return static_cast<int>(js::mathRound(std::clamp(unit, 0.0, 1.0) * 255)); }

}  // namespace

Color makeColor(Rgb rgb, double alpha) {
  Color color;
  color.rgb = rgb;
  color.alpha = std::clamp(alpha, 0.0, 1.0);
  // Eight characters hold "#rrggbb" plus the terminator, given channels in the 0-255 range.
  char text[8];
  std::snprintf(text, sizeof text, "#%02x%02x%02x", rgb.r, rgb.g, rgb.b);
  color.hex = text;
  const double r = rgb.r / 255.0, g = rgb.g / 255.0, b = rgb.b / 255.0;
  const double max = std::max({r, g, b}), min = std::min({r, g, b}), delta = max - min;
  const double hue = hueOf(r, g, b, max, delta);
  const double l = (max + min) / 2;
  // The delta guard avoids 0/0 for greys, including white and black, where 1 − |2l − 1| is 0.
  const double s = delta == 0 ? 0 : delta / (1 - std::fabs(2 * l - 1));
  color.hsl = {hue, s * 100, l * 100};
  // HSV saturation is 0 for black, where max is 0 and the division would otherwise fail.
  color.hsv = {hue, max == 0 ? 0 : delta / max * 100, max * 100};
  return color;
}

Color fromHsl(const Hsl& hsl, double alpha) {
  // The double fmod brings any hue into the range 0-360: −30 becomes 330, and both 360 and 720
  // become 0.
  const double h = std::fmod(std::fmod(hsl.h, 360.0) + 360.0, 360.0);
  const double s = std::clamp(hsl.s, 0.0, 100.0) / 100, l = std::clamp(hsl.l, 0.0, 100.0) / 100;
  const double c = (1 - std::fabs(2 * l - 1)) * s;
  // Worked example: hsl(120, 100, 50) gives c = 1, x = 1 × (1 − |2 mod 2 − 1|) = 0 and m = 0. That
  // falls in the 120-180 sector, so the result is rgb(0, 255, 0).
  const double x = c * (1 - std::fabs(std::fmod(h / 60, 2.0) - 1));
  const double m = l - c / 2;
  double r = 0, g = 0, b = 0;
  if (h < 60)
    r = c, g = x;
  else if (h < 120)
    r = x, g = c;
  else if (h < 180)
    g = c, b = x;
  else if (h < 240)
    g = x, b = c;
  else if (h < 300)
    r = x, b = c;
  else
    r = c, b = x;
  return makeColor({toByte(r + m), toByte(g + m), toByte(b + m)}, alpha);
}

std::string hexa(const Color& color) {
  // An alpha of 0.5 gives round(127.5) = 128, which appends "80". Only an exact 255 returns the
  // plain hex.
  const int alpha = static_cast<int>(js::mathRound(color.alpha * 255));
  if (alpha == 255) return color.hex;
  char text[3];
  std::snprintf(text, sizeof text, "%02x", alpha);
  return color.hex + text;
}

// These are the standard sRGB transfer curves: a linear piece near black and a 2.4 power curve
// above it.
double srgbToLinear(double c) { return c <= 0.04045 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4); }

double linearToSrgb(double c) { return c <= 0.0031308 ? c * 12.92 : 1.055 * std::pow(c, 1 / 2.4) - 0.055; }

// Linear sRGB is mapped to the three Oklab cone responses, each is cube-rooted, and the results
// are mixed into L, a and b.
OkLab toOkLab(const Rgb& rgb) {
  const double r = srgbToLinear(rgb.r / 255.0), g = srgbToLinear(rgb.g / 255.0), b = srgbToLinear(rgb.b / 255.0);
  const double l = std::cbrt(0.4122214708 * r + 0.5363325363 * g + 0.0514459929 * b);
  const double m = std::cbrt(0.2119034982 * r + 0.6806995451 * g + 0.1073969566 * b);
  const double s = std::cbrt(0.0883024619 * r + 0.2817188376 * g + 0.6299787005 * b);
  return {0.2104542553 * l + 0.7936177850 * m - 0.0040720468 * s,
          1.9779984951 * l - 2.4285922050 * m + 0.4505937099 * s,
          0.0259040371 * l + 0.7827717662 * m - 0.8086757660 * s};
}

Rgb fromOkLab(const OkLab& lab) {
  // The inverse transform: cube the cone responses, then map them back to linear sRGB.
  const double l = std::pow(lab.l + 0.3963377774 * lab.a + 0.2158037573 * lab.b, 3);
  const double m = std::pow(lab.l - 0.1055613458 * lab.a - 0.0638541728 * lab.b, 3);
  const double s = std::pow(lab.l - 0.0894841775 * lab.a - 1.2914855480 * lab.b, 3);
  const double r = 4.0767416621 * l - 3.3077115913 * m + 0.2309699292 * s;
  const double g = -1.2684380046 * l + 2.6097574011 * m - 0.3413193965 * s;
  const double b = -0.0041960863 * l - 0.7034186147 * m + 1.7076147010 * s;
  // Clamping before linearToSrgb keeps pow away from negative inputs, which would yield NaN.
  return {toByte(linearToSrgb(std::clamp(r, 0.0, 1.0))), toByte(linearToSrgb(std::clamp(g, 0.0, 1.0))),
          toByte(linearToSrgb(std::clamp(b, 0.0, 1.0)))};
}

// Trims only when the text has a decimal point, so toFixed(10, 0) keeps "10". "1.50" becomes
// "1.5", and "-0.00" is trimmed to "-0", which is then returned as "0".
std::string trimmedFixed(double value, int digits) {
  std::string text = js::toFixed(value, digits);
  if (text.find('.') != std::string::npos) {
    while (text.back() == '0') text.pop_back();
    if (text.back() == '.') text.pop_back();
  }
  return text == "-0" ? "0" : text;
}

// Rounds half up before printing, so 12.5 prints as "13".
std::string roundedText(double value) { return trimmedFixed(js::mathRound(value), 0); }

std::vector<NotationRow> notationRows(const Color& c) {
  // Any alpha below 1 switches to the rgba and hsla forms and adds " / a" to the HWB and OKLCH
  // rows. HSV never shows alpha.
  const bool translucent = c.alpha < 1;
  const std::string a = trimmedFixed(c.alpha, 2);
  const std::string r = std::to_string(c.rgb.r), g = std::to_string(c.rgb.g), b = std::to_string(c.rgb.b);
  std::string upper = hexa(c);
  // The HEX row upper-cases the alpha digits as well.
  std::transform(upper.begin(), upper.end(), upper.begin(), [](unsigned char ch) { return std::toupper(ch); });
  std::vector<NotationRow> rows;
  rows.push_back({"HEX", upper});
  rows.push_back({"RGB", translucent ? "rgba(" + r + ", " + g + ", " + b + ", " + a + ")"
                                     : "rgb(" + r + ", " + g + ", " + b + ")"});
  const std::string h = roundedText(c.hsl.h), s = roundedText(c.hsl.s), l = roundedText(c.hsl.l);
  rows.push_back({"HSL", translucent ? "hsla(" + h + ", " + s + "%, " + l + "%, " + a + ")"
                                     : "hsl(" + h + ", " + s + "%, " + l + "%)"});
  const std::string slashAlpha = translucent ? " / " + a : "";
  // HWB whiteness is the smallest channel divided by 255, and blackness is 1 minus the largest
  // divided by 255. For rgb(255, 128, 0) both are 0%.
  const double minimum = std::min({c.rgb.r, c.rgb.g, c.rgb.b}), maximum = std::max({c.rgb.r, c.rgb.g, c.rgb.b});
  rows.push_back({"HWB", "hwb(" + roundedText(c.hsv.h) + " " + roundedText(minimum / 255 * 100) + "% " +
                             roundedText((1 - maximum / 255) * 100) + "%" + slashAlpha + ")"});
  const OkLab lab = toOkLab(c.rgb);
  const double chroma = std::hypot(lab.a, lab.b);
  // Near-grey colours get hue 0, since atan2 on tiny leftover a and b values would give an
  // arbitrary angle.
  double hue = chroma < 0.0001 ? 0 : std::atan2(lab.b, lab.a) * 180 / M_PI;
  if (hue < 0) hue += 360;
  rows.push_back({"OKLCH", "oklch(" + trimmedFixed(lab.l * 100, 1) + "% " + trimmedFixed(chroma, 3) + " " +
                               trimmedFixed(hue, 1) + slashAlpha + ")"});
  rows.push_back(
      {"HSV", "hsv(" + roundedText(c.hsv.h) + ", " + roundedText(c.hsv.s) + "%, " + roundedText(c.hsv.v) + "%)"});
  // A name is added only for opaque colours, because nameForHex matches the six-digit hex, which
  // carries no alpha.
  if (c.alpha >= 1)
    if (auto name = nameForHex(c.hex)) rows.push_back({"Name", *name});
  return rows;
}

}  // namespace brambix::color_palette
