/*
 * Checks parsing, notation text, contrast, colour-vision simulation, palettes, gradients and the
 * compare list against fixed expected strings and numbers. Most cases go through parseColor and
 * compare hex or hexa text, so a change in parsing, rounding or formatting shows up across several
 * tests at once.
 */
#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "core/tools/color-palette/color.h"
#include "core/tools/color-palette/contrast.h"
#include "core/tools/color-palette/palette.h"
#include "core/tools/color-palette/vision.h"

namespace brambix::color_palette {
namespace {

// Maps unparsable text to "invalid" so the case table can list rejected forms next to accepted
// ones.
std::string hexaOf(std::string_view text) {
  auto color = parseColor(text);
  return color ? hexa(*color) : "invalid";
}

// Traces: "#FFFA" is lowercased and each digit doubled, giving alpha aa. "rgb(1e2 .5e1 +0)" reads
// 100, 5, 0, which is 64 05 00. "rgb(100% 0% 50%)" gives 50% of 255 = 127.5, rounded to 0x80. The
// hsl row with units is compared with the comma form, so both syntaxes must agree.
TEST(ColorParse, AcceptsAndRejectsAtTheFormsBoundaries) {
  struct Case {
    std::string_view text, hexa;
  };
  for (const Case& c : std::vector<Case>{
           {"fff", "invalid"},
           {"#fff", "#ffffff"},
           {"ffffff", "#ffffff"},
           {"#FFFA", "#ffffffaa"},
           {"  Tomato ", "#ff6347"},
           {"transparent", "#00000000"},
           {"#12345", "invalid"},
           {"#ggg", "invalid"},
           {"rgb(255 0 0 / 50%)", "#ff000080"},
           {"rgb(255, 0, 0, 0.5)", "#ff000080"},
           {"rgba(255, 0, 0)", "#ff0000"},
           {"rgb(255 0 0, 0.5)", "invalid"},
           {"rgb(256 0 0)", "invalid"},
           {"rgb(255.4 0 0)", "invalid"},
           {"rgb(254.6 0 0)", "#ff0000"},
           {"rgb(-0.1 0 0)", "invalid"},
           {"rgb(100% 0% 50%)", "#ff0080"},
           {"rgb(1e2 .5e1 +0)", "#640500"},
           {"rgb(1, 2, , 3)", "invalid"},
           {"rgb(1 2 3 / 0.5 / 1)", "invalid"},
           {"rgb(1 2 3 /)", "invalid"},
           {"rgb(1 2)", "invalid"},
           {"rgb(1 2 3 / 2)", "#010203"},
           {"rgb(1 2 3 / 1deg)", "invalid"},
           {"rgb(10deg 0 0)", "invalid"},
           {"hsl(120deg 50% 50%)", hexaOf("hsl(120, 50, 50)")},
           {"hsl(0.5turn 100% 50%)", "#00ffff"},
           {"hsl(-120 100% 50%)", "#0000ff"},
           {"hsl(3.14159265rad 100% 50%)", "#00ffff"},
           {"hsl(200grad 100% 50%)", "#00ffff"},
           {"hsl(50% 50% 50%)", "invalid"},
           {"hsl(0 101% 50%)", "invalid"},
           {"HSLA(0, 100%, 50%, 50%)", "#ff000080"},
           {"hwb(0 0% 0%)", "#ff0000"},
           {"hwb(0 60% 60%)", "#808080"},
           {"hwb(0 -1% 0%)", "invalid"},
           {"oklch(100% 0 0)", "#ffffff"},
           {"oklch(0 0 0)", "#000000"},
           {"oklch(62.8% 0.2577 29.23)", "#ff0000"},
           {"oklab(0.628 0.2249 0.1258)", "#ff0000"},
           {"oklch(150% 0 0)", "#ffffff"},
           {"lab(50 0 0)", "invalid"},
           {"rgb(1 2 3", "invalid"},
       })
    EXPECT_EQ(hexaOf(c.text), c.hexa) << c.text;
}

// Dereferences the parse result, so it may only be given text that parses.
std::vector<std::string> rows(std::string_view text) {
  std::vector<std::string> out;
  for (const NotationRow& row : notationRows(*parseColor(text))) out.push_back(row.label + ": " + row.value);
  return out;
}

// Pins the rounding of every row for one blue, and checks that full transparency switches to the
// rgba, hsla and slash-alpha forms.
TEST(ColorNotations, WritesEveryRowWithTheInterfacesRounding) {
  EXPECT_EQ(rows("#3b82f6"), (std::vector<std::string>{"HEX: #3B82F6", "RGB: rgb(59, 130, 246)",
                                                       "HSL: hsl(217, 91%, 60%)", "HWB: hwb(217 23% 4%)",
                                                       "OKLCH: oklch(62.3% 0.188 259.8)", "HSV: hsv(217, 76%, 96%)"}));
  EXPECT_EQ(rows("transparent"),
            (std::vector<std::string>{"HEX: #00000000", "RGB: rgba(0, 0, 0, 0)", "HSL: hsla(0, 0%, 0%, 0)",
                                      "HWB: hwb(0 0% 100% / 0)", "OKLCH: oklch(0% 0 0 / 0)", "HSV: hsv(0, 0%, 0%)"}));
  // These colours each pin the single name shown in the Name row.
  EXPECT_EQ(rows("#00ffff").back(), "Name: aqua");
  EXPECT_EQ(rows("#ff00ff").back(), "Name: fuchsia");
  EXPECT_EQ(rows("#808080").back(), "Name: gray");
  // An alpha of 0.333 is written with two decimals.
  EXPECT_EQ(rows("rgb(255 0 0 / 0.333)")[1], "RGB: rgba(255, 0, 0, 0.33)");
  // Rounding halves: (0.125).toFixed(2) is "0.13" on the exact binary value; 0.5 alpha byte 128 reads back 0.5.
  EXPECT_EQ(trimmedFixed(0.125, 2), "0.13");
  // 1.005 is stored slightly below 1.005, so it rounds to 1.00, and trailing zeros are trimmed to
  // "1". -0.04 rounds to "0", not "-0".
  EXPECT_EQ(trimmedFixed(1.005, 2), "1");
  EXPECT_EQ(trimmedFixed(-0.04, 1), "0");
  // Halves round up, and a small negative loses its sign.
  EXPECT_EQ(roundedText(2.5), "3");
  EXPECT_EQ(roundedText(-0.4), "0");
}

// Truncation keeps 4.4999 below the 4.50 line and turns 21.000000000000004 into 21.00. A #777777
// grey on white shows 4.47:1.
TEST(ColorContrast, TruncatesTheRatioAndJudgesTheUnroundedValue) {
  EXPECT_EQ(ratioText(4.4999), "4.49:1");
  EXPECT_EQ(ratioText(4.5), "4.50:1");
  EXPECT_EQ(ratioText(21.000000000000004), "21.00:1");
  EXPECT_EQ(ratioText(1), "1.00:1");
  EXPECT_EQ(ratioText(contrastRatio({0, 0, 0}, {255, 255, 255})), "21.00:1");
  EXPECT_EQ(ratioText(contrastRatio({0x77, 0x77, 0x77}, {255, 255, 255})), "4.47:1");
  // A translucent foreground is blended over the background first.
  const Color half = *parseColor("rgb(0 0 0 / 50%)");
  // Half of 255 is 127.5, expected as 128 in every channel.
  EXPECT_EQ(blendOver(half, {255, 255, 255}), (Rgb{128, 128, 128}));
}

// #777777 on white (4.47:1) falls short of AA normal. The nearest darker grey that passes is
// #747474 at 4.67:1.
TEST(ColorContrast, SuggestsTheNearestLightnessThatReachesTheTarget) {
  const ContrastTarget& aa = *findTarget("aa-normal");
  const Color grey = *parseColor("#777777"), white = *parseColor("#ffffff");
  const std::string text = suggestionText(grey, white, aa);
  EXPECT_EQ(text, "A foreground of #747474 reaches 4.67:1 for AA normal text.");
  EXPECT_EQ(suggestionText(*parseColor("black"), white, aa), "This pair meets AA normal text.");
  // White on white can only change the foreground's lightness downwards; AAA is reachable there.
  EXPECT_NE(suggestionText(white, white, *findTarget("aaa-normal")).find("reaches"), std::string::npos);
  // A fully transparent foreground never changes the blended pair, so only the background can help.
  const std::string clear = suggestionText(*parseColor("transparent"), white, aa);
  EXPECT_EQ(clear, "No lightness change of the foreground or the background reaches AA normal text.");
}

// Every row sums to 1, so white maps to white. A severity of 0.15 falls between two tenths, so the
// first entry is expected to be the mean of two published values. A severity above 1 gives the
// full matrix.
TEST(ColorVision, PublishedMatricesKeepWhiteAndInterpolateBetweenTenths) {
  for (Vision v : {Vision::Protan, Vision::Deutan, Vision::Tritan})
    for (int tenth = 1; tenth <= 10; ++tenth) {
      const Matrix& m = publishedMatrix(v, tenth);
      for (int row = 0; row < 3; ++row) EXPECT_NEAR(m[row * 3] + m[row * 3 + 1] + m[row * 3 + 2], 1.0, 2e-6);
    }
  const Matrix half = simulationMatrix(Vision::Protan, 0.15);
  EXPECT_NEAR(half[0], (0.856167 + 0.734766) / 2, 1e-9);
  EXPECT_EQ(simulationMatrix(Vision::Deutan, 1.5), publishedMatrix(Vision::Deutan, 10));
}

// Severity 0 leaves every vision unchanged. Full achromatic red gives #7f7f7f, and alpha passes
// through the simulation.
TEST(ColorVision, SimulatesAtNoPartialAndFullSeverity) {
  const Color red = *parseColor("#d32f2f");
  for (Vision v : {Vision::Protan, Vision::Deutan, Vision::Tritan, Vision::Achroma})
    EXPECT_EQ(simulate(red, v, 0).hex, red.hex);
  EXPECT_EQ(simulate(*parseColor("#ff0000"), Vision::Achroma, 1).hex, "#7f7f7f");
  const std::string partial = simulate(red, Vision::Protan, 0.5).hex;
  const std::string full = simulate(red, Vision::Protan, 1).hex;
  EXPECT_NE(partial, red.hex);
  EXPECT_NE(partial, full);
  EXPECT_EQ(simulate(*parseColor("rgb(255 0 0 / 0.5)"), Vision::Deutan, 1).alpha, 0.5);
  // Only full severity takes the -opia name.
  EXPECT_EQ(visionName(Vision::Tritan, 1), "Tritanopia");
  EXPECT_EQ(visionName(Vision::Tritan, 0.9), "Tritanomaly");
}

// RGBA pixels, 52 of them (0..255 in steps of 5). Each simulated channel must lie within 1 of the
// exact colour maths, and the alpha byte 7 must stay untouched.
TEST(ColorVision, PixelTablesAgreeWithTheColourMaths) {
  std::vector<std::uint8_t> pixels;
  for (int i = 0; i < 256; i += 5) pixels.insert(pixels.end(), {std::uint8_t(i), std::uint8_t(255 - i), 40, 7});
  const std::vector<std::uint8_t> original = pixels;
  for (Vision v : {Vision::Protan, Vision::Tritan, Vision::Achroma}) {
    pixels = original;
    PixelSimulator(v, 0.7).run(pixels);
    for (std::size_t at = 0; at < pixels.size(); at += 4) {
      const Color exact = simulate(makeColor({original[at], original[at + 1], original[at + 2]}), v, 0.7);
      EXPECT_NEAR(pixels[at], exact.rgb.r, 1);
      EXPECT_NEAR(pixels[at + 1], exact.rgb.g, 1);
      EXPECT_NEAR(pixels[at + 2], exact.rgb.b, 1);
      EXPECT_EQ(pixels[at + 3], 7);
    }
  }
}

// Dereferences the parse result, so the base must parse.
std::vector<std::string> hexes(std::string_view base, std::string_view type) {
  std::vector<std::string> out;
  for (const Color& c : palette(*parseColor(base), type)) out.push_back(c.hex);
  return out;
}

// #3b82f6 has lightness 60, so +40 and +50 both give white, leaving 10 entries. #808080 rounds to
// lightness 50, so ±50 reach white and black without a repeat, giving 11. Monochromatic adds six
// fixed lightnesses to the base, giving 7.
TEST(ColorPalettes, BuildsEachTypeWithoutRepeats) {
  EXPECT_EQ(hexes("#000000", "tints"),
            (std::vector<std::string>{"#000000", "#1a1a1a", "#333333", "#4d4d4d", "#666666", "#808080"}));
  EXPECT_EQ(hexes("#ff0000", "complementary"), (std::vector<std::string>{"#ff0000", "#00ffff"}));
  EXPECT_EQ(hexes("#ff0000", "triadic"), (std::vector<std::string>{"#ff0000", "#00ff00", "#0000ff"}));
  // The input alpha is dropped, and hues 30 and 60 from red give orange and yellow.
  EXPECT_EQ(hexes("rgb(255 0 0 / 50%)", "analogous"), (std::vector<std::string>{"#ff0000", "#ff8000", "#ffff00"}));
  EXPECT_EQ(hexes("#808080", "complementary"), (std::vector<std::string>{"#808080"}));
  EXPECT_EQ(hexes("#3b82f6", "monochromatic").size(), 7u);
  // Lightness 60 + 50 clamps to white, which +40 already gave.
  EXPECT_EQ(hexes("#3b82f6", "tints").size(), 10u);
  EXPECT_EQ(hexes("#808080", "tints").size(), 11u);
}

TEST(ColorGradients, WritesTheCssOrTheFirstProblem) {
  // Returns the CSS on success and the error message otherwise, so both can be compared as
  // strings.
  auto css = [](bool radial, double angle, std::vector<GradientStop> stops) {
    auto result = gradientCss(radial, angle, std::move(stops));
    return result ? result.value() : result.error().message;
  };
  // Stops are written in position order, whatever order they were typed in, with the hex in upper
  // case.
  EXPECT_EQ(css(false, 90, {{"#9333ea", 100}, {"#2563eb", 0}}), "linear-gradient(90deg, #2563EB 0%, #9333EA 100%)");
  // -45 wraps to 315. The position 12.5 keeps its fraction, and "#00f8" expands to #0000FF88.
  EXPECT_EQ(css(false, -45, {{"red", 12.5}, {"#00f8", 100}}), "linear-gradient(315deg, #FF0000 12.5%, #0000FF88 100%)");
  EXPECT_EQ(css(true, 0, {{"#a8ff78", 0}, {"#78ffd6", 100}}),
            "radial-gradient(circle at center, #A8FF78 0%, #78FFD6 100%)");
  EXPECT_EQ(css(false, NAN, {{"red", 0}, {"blue", 100}}), "Enter a valid angle.");
  EXPECT_EQ(css(false, 0, {{"red", 0}}), "Use between 2 and 16 color stops.");
  EXPECT_EQ(css(false, 0, {{"red", 0}, {"", 100}}), "Invalid color: empty");
  EXPECT_EQ(css(false, 0, {{"red", 0}, {"nope", 100}}), "Invalid color: nope");
  EXPECT_EQ(css(false, 0, {{"red", 0}, {"blue", 101}}), "Stop positions must be between 0 and 100%.");
  const std::vector<GradientStop> stops{{"#000000", 0}, {"#ffffff00", 100}};
  // At the midpoint the channels are 127.5 and alpha is 0.5, and both show as 0x80.
  EXPECT_EQ(colorAt(stops, 50), "#80808080");
  // With no stop that parses, the fixed grey is returned.
  EXPECT_EQ(colorAt({{"bad", 0}}, 50), "#808080");
  EXPECT_EQ(colorAt({{"red", 20}, {"blue", 80}}, 10), "#ff0000");
}

TEST(ColorCompare, SplitsOutsideParenthesesAndListsLookAlikes) {
  // Splits at commas, semicolons, newlines and spaces, but not at the commas inside rgb(...).
  EXPECT_EQ(splitColorList("#fff, rgb(1, 2, 3);hsl(1 2% 3%)\n red"),
            (std::vector<std::string>{"#fff", "rgb(1, 2, 3)", "hsl(1 2% 3%)", "red"}));
  // "nope" is reported as invalid. The repeated #d32f2f gives a ΔE 0 pair even under normal
  // vision, and a full deutan merges the red and the green.
  const Comparison c = compareColors("#d32f2f #388e3c nope #d32f2f", 1);
  const auto lines = comparisonLines(c, 1);
  ASSERT_GE(lines.size(), 3u);
  EXPECT_EQ(lines[0], "Not a valid CSS color: nope");
  EXPECT_EQ(lines[1], "Hard to tell apart");
  EXPECT_EQ(lines[2], "Normal vision: #d32f2f and #d32f2f look alike (ΔE 0.0)");
  // Unlike for normal vision, the red and the green merge for a full deutan.
  EXPECT_TRUE(std::any_of(lines.begin(), lines.end(), [](const std::string& line) {
    return line.rfind("Deuteranopia: #d32f2f and #388e3c look alike (ΔE ", 0) == 0;
  }));
  EXPECT_FALSE(std::any_of(lines.begin(), lines.end(), [](const std::string& line) {
    return line.rfind("Normal vision: #d32f2f and #388e3c", 0) == 0;
  }));
  std::string many;
  // Builds 34 six-digit hexes, #000000 through #000033, by padding with a zero below 10. The first
  // 32 are kept and 2 are counted as ignored.
  for (int i = 0; i < 34; ++i) many += "#0000" + std::string(i < 10 ? "0" : "") + std::to_string(i) + " ";
  EXPECT_EQ(comparisonLines(compareColors(many, 1), 1)[0],
            "Only the first 32 colors are simulated. 2 more were ignored.");
}

}  // namespace
}  // namespace brambix::color_palette
