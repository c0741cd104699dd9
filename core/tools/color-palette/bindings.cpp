// Color Palette's routines as the interface calls them (ui/tools/color-palette/colorPaletteCore.ts).
//
//   colorPaletteReport(text, paletteType, severity)  -> JSON: the colour, its rows, palette and simulations
//   colorPaletteContrast(fg, bg, target)             -> JSON: ratio text, passes, suggestion
//   colorPaletteCompare(list, severity)              -> JSON: simulated swatches and the card's lines
//   colorPaletteGradient(radial, angle, stops)       -> the CSS, or the message; stops "color\0position\0…"
//   colorPaletteColorAt(stops, position)             -> hexa
//   colorPaletteSimulate(rgba, type, severity)       -> the simulated pixels (in place)
// Severity is in percent. Unrounded numbers travel as text, since replies carry whole numbers only.
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

#include <emscripten/bind.h>

#include "core/lib/js/number_to_text.h"
#include "core/tools/color-palette/color.h"
#include "core/tools/color-palette/contrast.h"
#include "core/tools/color-palette/palette.h"
#include "core/tools/color-palette/vision.h"
#include "core/wasm/boundary.h"
#include "core/wasm/reply_writer.h"

namespace brambix::wasm {
namespace {

using namespace color_palette;

// Exposes the colour tool to the JavaScript interface through Emscripten. Each exported routine
// receives text as a pointer and a byte length, and utf8Argument wraps that pair in a string_view
// over the caller's bytes without copying them. The routine then calls the parsing, palette,
// contrast, vision and gradient routines and returns a Pointer built by textResult, bytesResult or
// errorResult. Each JSON reply is built by a single ReplyWriter whose begin and end calls must
// stay paired. Unrounded values such as alpha, HSL components and ratios go out as strings, and
// yes/no answers go out as the numbers 1 or 0.
std::string_view utf8Argument(Pointer data, std::uint32_t length) {
  return {reinterpret_cast<const char*>(data), length};
}

// This order sets the order of every "visions" array in the Report and Compare replies, with
// Normal first, so the interface can read the rows by position.
constexpr Vision kVisions[] = {Vision::Normal, Vision::Protan, Vision::Deutan, Vision::Tritan, Vision::Achroma};

// Writes one colour as a JSON object: plain hex, hexa (which gains two alpha digits when the
// colour is translucent), whole-number rgb, then alpha and the three HSL values as text because
// they are unrounded, and the converter rows as [label, value] pairs. It serves both the main
// colour and each palette swatch.
void writeColor(ReplyWriter& out, const Color& c) {
  out.beginObject();
  out.key("hex").string(c.hex).key("hexa").string(hexa(c));
  out.key("rgb").beginArray().number(c.rgb.r).number(c.rgb.g).number(c.rgb.b).endArray();
  out.key("alpha").string(js::numberToJsString(c.alpha));
  out.key("hsl").beginArray();
  for (double v : {c.hsl.h, c.hsl.s, c.hsl.l}) out.string(js::numberToJsString(v));
  out.endArray();
  out.key("rows").beginArray();
  for (const NotationRow& row : notationRows(c)) out.beginArray().string(row.label).string(row.value).endArray();
  out.endArray().endObject();
}

Pointer colorPaletteReport(Pointer text, std::uint32_t textLength, Pointer type, std::uint32_t typeLength,
                           int severityPercent) {
  auto color = parseColor(utf8Argument(text, textLength));
  // An unparsable colour ends the call with an error reply before any JSON is written.
  if (!color) return errorResult(makeError("Not a valid CSS color."));
  // The slider sends whole percents, so 50 becomes 0.5.
  const double severity = severityPercent / 100.0;
  ReplyWriter out;
  out.beginObject().key("color");
  writeColor(out, *color);
  out.key("palette").beginArray();
  for (const Color& swatch : palette(*color, utf8Argument(type, typeLength))) writeColor(out, swatch);
  out.endArray();
  const Rgb white{255, 255, 255}, black{0, 0, 0};
  // Picks whichever of white or black contrasts more with the colour, and ties go to white. For
  // yellow #ffff00 the luminance is about 0.93, which gives about 1.07 against white and about
  // 19.6 against black, so the surface is black.
  const Rgb surface = contrastRatio(color->rgb, white) >= contrastRatio(color->rgb, black) ? white : black;
  // The surface is exactly white or black, so a nonzero red channel is enough to tell them apart.
  out.key("surface").string(surface.r ? "#ffffff" : "#000000");
  out.key("visions").beginArray();
  for (Vision vision : kVisions) {
    // Normal is simulated at severity 0 and every other vision at the slider's severity. Each seen
    // colour is measured against the one surface chosen for the original colour.
    const Color seen = simulate(*color, vision, vision == Vision::Normal ? 0 : severity);
    const double ratio = contrastRatio(seen.rgb, surface);
    out.beginObject().key("name").string(visionName(vision, severity)).key("hex").string(seen.hex);
    // The pass flag uses 4.5, the same ratio as the "aa-normal" target, and is sent as 1 or 0
    // because replies carry whole numbers only.
    out.key("ratio").string(ratioText(ratio)).key("passes").number(ratio >= 4.5 ? 1 : 0).endObject();
  }
  out.endArray().endObject();
  return textResult(out.text());
}

Pointer colorPaletteContrast(Pointer fg, std::uint32_t fgLength, Pointer bg, std::uint32_t bgLength, Pointer target,
                             std::uint32_t targetLength) {
  auto front = parseColor(utf8Argument(fg, fgLength));
  auto back = parseColor(utf8Argument(bg, bgLength));
  // findTarget returns null for any id that is not in contrastTargets.
  const ContrastTarget* goal = findTarget(utf8Argument(target, targetLength));
  // A bad foreground, a bad background and an unknown target all give the same error.
  if (!front || !back || !goal) return errorResult(makeError("Invalid color."));
  // Only the foreground's alpha takes part: it is blended onto the background's rgb, and the
  // background's own alpha never enters the ratio, although "translucent" still reports it. For
  // example, black at alpha 0.5 on white blends to 127.5, which rounds to 128, giving #808080.
  const Rgb effectiveBack = back->rgb, effectiveFront = blendOver(*front, effectiveBack);
  const double ratio = contrastRatio(effectiveFront, effectiveBack);
  ReplyWriter out;
  out.beginObject().key("ratio").string(ratioText(ratio));
  // These are the blended colours that the ratio was measured on, not the parsed inputs.
  out.key("foreground").string(makeColor(effectiveFront).hex).key("background").string(makeColor(effectiveBack).hex);
  out.key("translucent").number(isTranslucentPair(*front, *back) ? 1 : 0);
  out.key("passes").beginArray();
  // The pass flags carry no ids and follow contrastTargets' order (aa-normal, aa-large,
  // aaa-normal, aaa-large), so the interface must index them in that same order.
  for (const ContrastTarget& t : contrastTargets()) out.number(ratio >= t.ratio ? 1 : 0);
  out.endArray();
  out.key("suggestion").string(suggestionText(*front, *back, *goal));
  out.key("fix");
  // "fix" is null when the pair already meets the goal, and also when no lightness change of
  // either side reaches it.
  if (ratio >= goal->ratio) {
    out.null();
  } else if (auto fix = findContrastFix(*front, *back, *goal)) {
    // "side" tells the interface which colour to replace. hexa keeps the moved colour's alpha,
    // which the search leaves unchanged.
    out.beginObject().key("side").string(fix->foreground ? "foreground" : "background");
    out.key("hexa").string(hexa(fix->color)).endObject();
  } else {
    out.null();
  }
  out.endObject();
  return textResult(out.text());
}

Pointer colorPaletteCompare(Pointer list, std::uint32_t listLength, int severityPercent) {
  const double severity = severityPercent / 100.0;
  const Comparison c = compareColors(utf8Argument(list, listLength), severity);
  ReplyWriter out;
  out.beginObject().key("invalid").beginArray();
  for (const std::string& entry : c.invalid) out.string(entry);
  out.endArray().key("ignored").number(c.ignored).key("inputs").beginArray();
  for (const std::string& entry : c.inputs) out.string(entry);
  out.endArray().key("visions").beginArray();
  for (Vision vision : kVisions) {
    out.beginObject().key("name").string(visionName(vision, severity)).key("hexes").beginArray();
    // Each vision's hexes follow c.colors, which stays parallel to "inputs", so index k in every
    // list refers to the same entry.
    for (const Color& color : c.colors)
      out.string(simulate(color, vision, vision == Vision::Normal ? 0 : severity).hex);
    out.endArray().endObject();
  }
  out.endArray().key("lookAlikes").beginArray();
  // Only the pair lines are kept, picked by the substring " look alike (". This ties the reply to
  // that exact wording in comparisonLines, and the notice lines are dropped.
  const auto lines = comparisonLines(c, severity);
  for (const std::string& line : lines)
    if (line.find(" look alike (") != std::string::npos) out.string(line);
  out.endArray().endObject();
  return textResult(out.text());
}

// Splits the text on NUL bytes into alternating colour and position parts. For example, "red\0"
// "0\0blue\0" "100" gives red at 0 and blue at 100. An unpaired last part is dropped, and a
// position that is empty or carries extra characters becomes NaN, which leaves the judgement to
// gradientCss or colorAt.
std::vector<GradientStop> readStops(std::string_view text) {
  std::vector<GradientStop> stops;
  std::vector<std::string_view> parts;
  std::size_t start = 0;
  for (std::size_t at = 0; at <= text.size(); ++at)
    if (at == text.size() || text[at] == '\0') parts.push_back(text.substr(start, at - start)), start = at + 1;
  for (std::size_t i = 0; i + 1 < parts.size(); i += 2) {
    const std::string position(parts[i + 1]);
    char* end = nullptr;
    double value = std::strtod(position.c_str(), &end);
    // strtod stops at the first character it cannot read, so any leftover character, as in "50%",
    // marks the position as unreadable.
    if (position.empty() || *end != '\0') value = NAN;
    stops.push_back({std::string(parts[i]), value});
  }
  return stops;
}

Pointer colorPaletteGradient(int radial, double angle, Pointer stops, std::uint32_t length) {
  // Any nonzero radial selects the radial form. When gradientCss fails, its message is passed
  // through as the error reply.
  auto css = gradientCss(radial != 0, angle, readStops(utf8Argument(stops, length)));
  if (!css) return errorResult(css.error());
  return textResult(css.value());
}

Pointer colorPaletteColorAt(Pointer stops, std::uint32_t length, double position) {
  return textResult(colorAt(readStops(utf8Argument(stops, length)), position));
}

Pointer colorPaletteSimulate(Pointer rgba, std::uint32_t length, Pointer type, std::uint32_t typeLength,
                             int severityPercent) {
  auto vision = visionFromId(utf8Argument(type, typeLength));
  // An unknown vision id returns an error before any pixel is touched.
  if (!vision) return errorResult(makeError("Unknown vision type."));
  // The pixels are rewritten in the caller's buffer, and the reply spans those same bytes rather
  // than a copy.
  std::uint8_t* pixels = reinterpret_cast<std::uint8_t*>(rgba);
  PixelSimulator(*vision, severityPercent / 100.0).run({pixels, length});
  return bytesResult(std::span<const std::uint8_t>(pixels, length));
}

// Registers each routine under a JavaScript name equal to its C++ name, which is the name the
// interface calls.
EMSCRIPTEN_BINDINGS(brambix_color_palette) {
  emscripten::function("colorPaletteReport", &colorPaletteReport);
  emscripten::function("colorPaletteContrast", &colorPaletteContrast);
  emscripten::function("colorPaletteCompare", &colorPaletteCompare);
  emscripten::function("colorPaletteGradient", &colorPaletteGradient);
  emscripten::function("colorPaletteColorAt", &colorPaletteColorAt);
  emscripten::function("colorPaletteSimulate", &colorPaletteSimulate);
}

}  // namespace
}  // namespace brambix::wasm
