// Palette generation and gradient text.
#include "core/tools/color-palette/palette.h"

#include <algorithm>
#include <cmath>

#include "core/lib/js/number_to_text.h"
#include "core/lib/js/rounding.h"

namespace brambix::color_palette {
namespace {

// Duplicates are judged by the hex string alone, so when two results show the same hex, only the
// first one kept in the palette survives.
bool listed(const std::vector<Color>& colors, const Color& color) {
  return std::any_of(colors.begin(), colors.end(), [&](const Color& c) { return c.hex == color.hex; });
}

// A result goes through hex and back, so later steps work on what was shown.
Color viaHex(const Color& color) { return makeColor(color.rgb); }

}  // namespace

// Built once, on the first call, as a function-local static. Each id here is one of the strings
// palette() matches on, and the list order is the order the types are offered.
const std::vector<PaletteType>& paletteTypes() {
  static const std::vector<PaletteType> types = {
      {"tints", "Tints and shades"},
      {"complementary", "Complementary"},
      {"analogous", "Analogous"},
      {"triadic", "Triadic"},
      {"split-complementary", "Split complementary"},
      {"monochromatic", "Monochromatic"},
  };
  return types;
}

// Only the input's rgb is kept, so any alpha is dropped: a half-transparent red gives the same
// palette as opaque red.
std::vector<Color> palette(const Color& color, std::string_view type) {
  const Color base = makeColor(color.rgb);
  const Hsl hsl = base.hsl;
  std::vector<Color> out{base};
  // Adds to the hue and wraps with fmod, keeping saturation and lightness. For example, hue 240 +
  // 210 = 450 wraps to 90.
  auto rotated = [&](double by) { return viaHex(fromHsl({std::fmod(hsl.h + by, 360.0), hsl.s, hsl.l})); };
  // Lightness is clamped to 0..100, so steps past white or black all collapse to the same colour,
  // and listed() then drops them.
  auto withLightness = [&](double l) { return viaHex(fromHsl({hsl.h, hsl.s, std::clamp(l, 0.0, 100.0)})); };
  std::vector<Color> more;
  if (type == "tints") {
    // Steps start from the rounded lightness so they land on whole percents. For #000000
    // (lightness 0), +10..+50 give five new greys, and every negative step clamps back to the
    // base.
    const double rounded = js::mathRound(hsl.l);
    // Lighter steps come first, then darker ones. The order of this list is the order of the
    // output.
    for (int step : {10, 20, 30, 40, 50, -10, -20, -30, -40, -50}) {
      const Color next = withLightness(rounded + step);
      if (!listed(out, next)) out.push_back(next);
    }
    // Tints fill out directly, so they skip the shared de-duplication below.
    return out;
  }
  // For a grey (saturation 0), rotating the hue does not change the hex, so every rotated colour
  // is dropped and only the base is returned.
  if (type == "complementary")
    more = {rotated(180)};
  else if (type == "analogous")
    more = {rotated(30), rotated(60)};
  else if (type == "triadic")
    more = {rotated(120), rotated(240)};
  else if (type == "split-complementary")
    more = {rotated(150), rotated(210)};
  else if (type == "monochromatic")
    for (double l : {90, 75, 60, 45, 30, 15}) more.push_back(withLightness(l));
  else
    return {};
  // Each candidate is checked against the base and the colours already added, so a repeat keeps
  // its first position.
  for (const Color& next : more)
    if (!listed(out, next)) out.push_back(next);
  return out;
}

// The checks run in a fixed order: angle, stop count, then per stop its colour and then its
// position. Because the stops are sorted first, the reported problem belongs to the
// lowest-positioned bad stop. A stable sort keeps equal positions in their typed order.
Result<std::string> gradientCss(bool radial, double angle, std::vector<GradientStop> stops) {
  if (!std::isfinite(angle)) return makeError("Enter a valid angle.");
  if (stops.size() < kMinStops || stops.size() > kMaxStops) return makeError("Use between 2 and 16 color stops.");
  std::stable_sort(stops.begin(), stops.end(),
                   [](const GradientStop& a, const GradientStop& b) { return a.position < b.position; });
  std::string list;
  for (const GradientStop& stop : stops) {
    auto color = parseColor(stop.color);
    if (!color) return makeError("Invalid color: " + (stop.color.empty() ? std::string("empty") : stop.color));
    // Written as a negated range test so that a NaN position also fails, since every comparison
    // with NaN is false.
    if (!(stop.position >= 0 && stop.position <= 100)) return makeError("Stop positions must be between 0 and 100%.");
    if (!list.empty()) list += ", ";
    // Row 0 of notationRows is the upper-case hex, so "#00f8" is written as #0000FF88. The
    // position uses JavaScript number text, so 12.5 stays "12.5".
    list += notationRows(*color)[0].value + " " + js::numberToJsString(stop.position) + "%";
  }
  // The angle has already been validated above, so even a radial gradient is refused for a NaN
  // angle.
  if (radial) return "radial-gradient(circle at center, " + list + ")";
  // fmod keeps the sign, so -45 stays -45 and then becomes 315. Adding 0.0 turns a -0 result (from
  // -360, say) into 0, so the text reads "0deg".
  double normal = std::fmod(angle, 360.0);
  if (normal < 0) normal += 360;
  return "linear-gradient(" + js::numberToJsString(normal + 0.0) + "deg, " + list + ")";
}

// Stops that do not parse, or whose position is not finite, are skipped. Positions are not limited
// to 0..100 here.
std::string colorAt(const std::vector<GradientStop>& stops, double position) {
  std::vector<std::pair<double, Color>> valid;
  for (const GradientStop& stop : stops)
    if (auto color = parseColor(stop.color); color && std::isfinite(stop.position))
      valid.emplace_back(stop.position, *color);
  std::stable_sort(valid.begin(), valid.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
  if (valid.empty()) return "#808080";
  // Positions outside the stops take the nearest end colour. For example, red at 20 and blue at
  // 80, asked at 10, give #ff0000.
  if (position <= valid.front().first) return hexa(valid.front().second);
  if (position >= valid.back().first) return hexa(valid.back().second);
  for (std::size_t i = 1; i < valid.size(); ++i) {
    const auto& [rightAt, right] = valid[i];
    if (position > rightAt) continue;
    const auto& [leftAt, left] = valid[i - 1];
    // Two stops at the same position give t = 0 instead of dividing by zero, so the left colour is
    // used.
    const double t = rightAt == leftAt ? 0 : (position - leftAt) / (rightAt - leftAt);
    auto lerp = [t](double a, double b) { return a + (b - a) * t; };
    // Channels are interpolated and rounded the JavaScript way, and alpha is interpolated without
    // rounding. From black at 0 to #ffffff00 at 100, position 50 gives t = 0.5 and channels of
    // 127.5, which round to 0x80; alpha is 0.5, so the result is #80808080.
    auto channel = [&](int a, int b) { return static_cast<int>(js::mathRound(lerp(a, b))); };
    return hexa(makeColor(
        {channel(left.rgb.r, right.rgb.r), channel(left.rgb.g, right.rgb.g), channel(left.rgb.b, right.rgb.b)},
        lerp(left.alpha, right.alpha)));
  }
  return hexa(valid.back().second);
}

}  // namespace brambix::color_palette
