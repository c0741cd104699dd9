/*
 * Formats a byte count as text: below 1024 as the exact number with " B", otherwise divided by
 * 1024 until it is under 1024, stopping at GB.
 */
#include "core/lib/byte_size.h"

#include "core/lib/js/number_to_text.h"
#include "core/lib/js/rounding.h"

namespace brambix {

std::string formatByteSize(double bytes) {
  if (bytes < 1024) return js::numberToJsString(bytes) + " B";
  static constexpr const char* kUnits[] = {"KB", "MB", "GB"};
  double value = bytes / 1024;
  int unit = 0;
  while (value >= 1024 && unit < 2) {
    value /= 1024;
    ++unit;
  }
  // Values of 10 or more get one decimal and smaller ones get two: 1536 gives "1.50 KB", 10240
  // gives "10.0 KB".
  return js::toFixed(value, value >= 10 ? 1 : 2) + " " + kUnits[unit];
}

}  // namespace brambix
