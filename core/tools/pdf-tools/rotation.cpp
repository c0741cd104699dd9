#include "core/tools/pdf-tools/rotation.h"

#include <cmath>

#include "core/lib/js/rounding.h"

namespace brambix::pdf_tools {

int normaliseRotation(double degrees) {
  if (!std::isfinite(degrees)) return 0;
  // Quarter turns modulo 4 keep huge values exact where degrees modulo 360 would not.
  const double quarters = std::fmod(js::mathRound(degrees / 90), 4.0);
  const int turns = static_cast<int>(quarters < 0 ? quarters + 4 : quarters);
  return turns * 90;
}

}  // namespace brambix::pdf_tools
