// Simulation matrices and their use on colours and pixels.
#include "core/tools/color-palette/vision.h"

#include <algorithm>
#include <cmath>

#include "core/lib/js/rounding.h"

namespace brambix::color_palette {
namespace {

// Returned for Normal and, through publishedMatrix, for Achroma and tenth 0, so severities under
// 0.1 blend from no change.
constexpr Matrix kIdentity = {1, 0, 0, 0, 1, 0, 0, 0, 1};

// Machado et al. 2009, severities 0.1 to 1.0.
constexpr Matrix kProtan[10] = {
    {0.856167, 0.182038, -0.038205, 0.029342, 0.955115, 0.015544, -0.002880, -0.001563, 1.004443},
    {0.734766, 0.334872, -0.069637, 0.051840, 0.919198, 0.028963, -0.004928, -0.004209, 1.009137},
    {0.630323, 0.465641, -0.095964, 0.069181, 0.890046, 0.040773, -0.006308, -0.007724, 1.014032},
    {0.539009, 0.579343, -0.118352, 0.082546, 0.866121, 0.051332, -0.007136, -0.011959, 1.019095},
    {0.458064, 0.679578, -0.137642, 0.092785, 0.846313, 0.060902, -0.007494, -0.016807, 1.024301},
    {0.385450, 0.769005, -0.154455, 0.100526, 0.829802, 0.069673, -0.007442, -0.022190, 1.029632},
    {0.319627, 0.849633, -0.169261, 0.106241, 0.815969, 0.077790, -0.007025, -0.028051, 1.035076},
    {0.259411, 0.923008, -0.182420, 0.110296, 0.804340, 0.085364, -0.006276, -0.034346, 1.040622},
    {0.203876, 0.990338, -0.194214, 0.112975, 0.794542, 0.092483, -0.005222, -0.041043, 1.046265},
    {0.152286, 1.052583, -0.204868, 0.114503, 0.786281, 0.099216, -0.003882, -0.048116, 1.051998},
};

// Same layout as kProtan; each row sums to 1 to six places, as in the other two tables, so greys
// keep their value.
constexpr Matrix kDeutan[10] = {
    {0.866435, 0.177704, -0.044139, 0.049567, 0.939063, 0.011370, -0.003453, 0.007233, 0.996220},
    {0.760729, 0.319078, -0.079807, 0.090568, 0.889315, 0.020117, -0.006027, 0.013325, 0.992702},
    {0.675425, 0.433850, -0.109275, 0.125303, 0.847755, 0.026942, -0.007950, 0.018572, 0.989378},
    {0.605511, 0.528560, -0.134071, 0.155318, 0.812366, 0.032316, -0.009376, 0.023176, 0.986200},
    {0.547494, 0.607765, -0.155259, 0.181692, 0.781742, 0.036566, -0.010410, 0.027275, 0.983136},
    {0.498864, 0.674741, -0.173604, 0.205199, 0.754872, 0.039929, -0.011131, 0.030969, 0.980162},
    {0.457771, 0.731899, -0.189670, 0.226409, 0.731012, 0.042579, -0.011595, 0.034333, 0.977261},
    {0.422823, 0.781057, -0.203881, 0.245752, 0.709602, 0.044646, -0.011843, 0.037423, 0.974421},
    {0.392952, 0.823610, -0.216562, 0.263559, 0.690210, 0.046232, -0.011910, 0.040281, 0.971630},
    {0.367322, 0.860646, -0.227968, 0.280085, 0.672501, 0.047413, -0.011820, 0.042940, 0.968881},
};

constexpr Matrix kTritan[10] = {
    {0.926670, 0.092514, -0.019184, 0.021191, 0.964503, 0.014306, 0.008437, 0.054813, 0.936750},
    {0.895720, 0.133330, -0.029050, 0.029997, 0.945400, 0.024603, 0.013027, 0.104707, 0.882266},
    {0.905871, 0.127791, -0.033662, 0.026856, 0.941251, 0.031893, 0.013410, 0.148296, 0.838294},
    {0.948035, 0.089490, -0.037526, 0.014364, 0.946792, 0.038844, 0.010853, 0.193991, 0.795156},
    {1.017277, 0.027029, -0.044306, -0.006113, 0.958479, 0.047634, 0.006379, 0.248708, 0.744913},
    {1.104996, -0.046633, -0.058363, -0.032137, 0.971635, 0.060503, 0.001336, 0.317922, 0.680742},
    {1.193214, -0.109812, -0.083402, -0.058496, 0.979410, 0.079086, -0.002346, 0.403492, 0.598854},
    {1.257728, -0.139648, -0.118081, -0.078003, 0.975409, 0.102594, -0.003316, 0.501214, 0.502102},
    {1.278864, -0.125333, -0.153531, -0.084748, 0.957674, 0.127074, -0.000989, 0.601151, 0.399838},
    {1.255528, -0.076749, -0.178779, -0.078411, 0.930809, 0.147602, 0.004733, 0.691367, 0.303900},
};

// Three identical rows summing to 1: every channel gets the same weighted sum of the linear input,
// so full Achroma turns colours grey and keeps white.
constexpr Matrix kLuminance = {0.2126, 0.7152, 0.0722, 0.2126, 0.7152, 0.0722, 0.2126, 0.7152, 0.0722};

// t = 0 gives from and t = 1 gives to; Protan 0.1 to 0.2 at t = 0.5 gives a first entry of
// 0.856167 + (0.734766 − 0.856167) × 0.5 = 0.7954665.
Matrix mix(const Matrix& from, const Matrix& to, double t) {
  Matrix out{};
  for (int i = 0; i < 9; ++i) out[i] = from[i] + (to[i] - from[i]) * t;
  return out;
}

}  // namespace

// Exact, case-sensitive match; no id yields Normal.
std::optional<Vision> visionFromId(std::string_view id) {
  if (id == "protan") return Vision::Protan;
  if (id == "deutan") return Vision::Deutan;
  if (id == "tritan") return Vision::Tritan;
  if (id == "achroma") return Vision::Achroma;
  return std::nullopt;
}

std::string visionName(Vision vision, double severity) {
  // Only 1 or more counts as full, so 0.99 gives the -anomaly name.
  const bool full = severity >= 1;
  switch (vision) {
    case Vision::Normal: return "Normal vision";
    case Vision::Protan: return full ? "Protanopia" : "Protanomaly";
    case Vision::Deutan: return full ? "Deuteranopia" : "Deuteranomaly";
    case Vision::Tritan: return full ? "Tritanopia" : "Tritanomaly";
    case Vision::Achroma: return full ? "Achromatopsia" : "Achromatomaly";
  }
  return {};
}

// Returns a reference into static tables. Tenths above 10 act as 10; tenth 3 picks table[2],
// severity 0.3.
const Matrix& publishedMatrix(Vision vision, int tenth) {
  if (tenth <= 0 || vision == Vision::Normal || vision == Vision::Achroma) return kIdentity;
  const Matrix* table = vision == Vision::Protan ? kProtan : vision == Vision::Deutan ? kDeutan : kTritan;
  return table[std::min(tenth, 10) - 1];
}

Matrix simulationMatrix(Vision vision, double severity) {
  // Clamped first, so 1.5 behaves as 1.
  const double s = std::clamp(severity, 0.0, 1.0);
  if (vision == Vision::Normal) return kIdentity;
  // At severity 0.5 the first entry is 1 + (0.2126 − 1) × 0.5 = 0.6063.
  if (vision == Vision::Achroma) return mix(kIdentity, kLuminance, s);
  // Severity 0.25 gives r = 2.5 and k = 2, so the blend below takes the 0.2 and 0.3 tables
  // halfway; only severity 1 reaches k = 10.
  const double r = 10 * s;
  const int k = static_cast<int>(std::floor(r));
  if (k >= 10) return publishedMatrix(vision, 10);
  // At k = 0 the lower end is the identity, so severity 0.05 lies halfway between no change and
  // the 0.1 table.
  return mix(publishedMatrix(vision, k), publishedMatrix(vision, k + 1), r - k);
}

Color simulate(const Color& color, Vision vision, double severity) {
  const Matrix m = simulationMatrix(vision, severity);
  const double in[3] = {srgbToLinear(color.rgb.r / 255.0), srgbToLinear(color.rgb.g / 255.0),
                        srgbToLinear(color.rgb.b / 255.0)};
  int out[3];
  for (int row = 0; row < 3; ++row) {
    // Clamped because negative entries and entries above 1 can push a saturated input below 0 or
    // above 1.
    const double linear = std::clamp(m[row * 3] * in[0] + m[row * 3 + 1] * in[1] + m[row * 3 + 2] * in[2], 0.0, 1.0);
    out[row] = static_cast<int>(js::mathRound(linearToSrgb(linear) * 255));
  }
  return makeColor({out[0], out[1], out[2]}, color.alpha);
}

PixelSimulator::PixelSimulator(Vision vision, double severity) {
  const Matrix m = simulationMatrix(vision, severity);
  for (int i = 0; i < 9; ++i) matrix_[i] = static_cast<std::int32_t>(std::lround(m[i] * (1 << kMatrixBits)));
  for (int i = 0; i < 256; ++i)
    toLinear_[i] = static_cast<std::int32_t>(std::lround(srgbToLinear(i / 255.0) * (1 << kLinearBits)));
  for (int i = 0; i < 4096; ++i) toByte_[i] = static_cast<std::uint8_t>(js::mathRound(linearToSrgb(i / 4095.0) * 255));
}

// Alpha (byte 3) is never written, and 1 to 3 trailing bytes short of a full pixel stay as they
// are.
void PixelSimulator::run(std::span<std::uint8_t> rgba) const {
  constexpr int kShift = kLinearBits + kMatrixBits;
  constexpr std::int64_t kOne = std::int64_t{1} << kShift;
  const std::int32_t* m = matrix_.data();
  // sum / 2^29 is the linear value; its step of 4095 is round(value × 4095).
  auto quantise = [this](std::int32_t sum) {
    // Widened to 64 bits because clamped × 4095 reaches about 2.2 × 10^12.
    const std::int64_t clamped = sum < 0 ? 0 : sum > kOne ? kOne : sum;
    // Adding half of kOne rounds to the nearest step: a sum of 2^28 (linear 0.5) gives (2^28 ×
    // 4095 + 2^28) >> 29 = 2048.
    return toByte_[static_cast<std::size_t>((clamped * 4095 + kOne / 2) >> kShift)];
  };
  for (std::size_t at = 0; at + 3 < rgba.size(); at += 4) {
    const std::int32_t r = toLinear_[rgba[at]], g = toLinear_[rgba[at + 1]], b = toLinear_[rgba[at + 2]];
    // All three rows use r, g and b as read before any write, so the new red never feeds the green
    // or blue sum.
    rgba[at] = quantise(m[0] * r + m[1] * g + m[2] * b);
    rgba[at + 1] = quantise(m[3] * r + m[4] * g + m[5] * b);
    rgba[at + 2] = quantise(m[6] * r + m[7] * g + m[8] * b);
  }
}

double deltaE(const Rgb& a, const Rgb& b) {
  const OkLab x = toOkLab(a), y = toOkLab(b);
  // Differences of 0.03 in L and 0.04 in a give a distance of 0.05, so ΔE 5.
  return std::sqrt((x.l - y.l) * (x.l - y.l) + (x.a - y.a) * (x.a - y.a) + (x.b - y.b) * (x.b - y.b)) * 100;
}

}  // namespace brambix::color_palette
