// Rounding of halves as JavaScript does it: Math.round rounds halves up (toward
// +Infinity), Number.prototype.toFixed rounds halves of the exact binary value
// away from zero, so (2.5).toFixed(0) is "3" and (1.005).toFixed(2) is "1.00".
#pragma once

#include <string>

namespace brambix::js {

double mathRound(double value);

// fractionDigits is clamped to 0..100, the range toFixed accepts.
std::string toFixed(double value, int fractionDigits);

}  // namespace brambix::js
