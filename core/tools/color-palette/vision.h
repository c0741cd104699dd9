// Colour-vision simulation (Machado, Oliveira and Fernandes 2009 for the
// three dichromacies, a luminance mix for achromatopsia) and the ΔE in OKLab.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "core/tools/color-palette/color.h"

namespace brambix::color_palette {

enum class Vision { Normal, Protan, Deutan, Tritan, Achroma };

using Matrix = std::array<double, 9>;  // row-major

std::optional<Vision> visionFromId(std::string_view id);
// "Protanopia" at full severity, "Protanomaly" below it, "Normal vision" for Normal.
std::string visionName(Vision vision, double severity);
// The published matrix for a dichromacy at 0.1 … 1.0 (index 1 … 10); index 0 is the identity.
const Matrix& publishedMatrix(Vision vision, int tenth);
Matrix simulationMatrix(Vision vision, double severity);
Color simulate(const Color& color, Vision vision, double severity);

// Simulates RGBA pixels in place; alpha is left alone. Two tables stand in for
// the transfer functions (byte to linear, and linear in 4095 steps to byte), and
// the matrix works in fixed point: linear values in 1/2^15, matrix entries in
// 1/2^14, so a row's sum fits 32 bits and no float is converted per pixel.
class PixelSimulator {
 public:
  static constexpr int kLinearBits = 15;
  static constexpr int kMatrixBits = 14;

  PixelSimulator(Vision vision, double severity);
  void run(std::span<std::uint8_t> rgba) const;

 private:
  std::array<std::int32_t, 9> matrix_;
  std::array<std::int32_t, 256> toLinear_;
  std::array<std::uint8_t, 4096> toByte_;
};

double deltaE(const Rgb& a, const Rgb& b);
inline constexpr double kLookAlike = 6;

}  // namespace brambix::color_palette
