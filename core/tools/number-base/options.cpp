/*
 * Turns a command-line or interface word into an input base. Named modes map to a kind with a set
 * radix, and any other word is tried as a plain decimal base number.
 */
#include "core/tools/number-base/options.h"

namespace brambix::number_base {

std::optional<int> parseBase(std::string_view word) {
  // At most two digits keeps the loop's value under 100, so a word like "100" is refused here.
  if (word.empty() || word.size() > 2) return std::nullopt;
  int base = 0;
  for (char c : word) {
    if (c < '0' || c > '9') return std::nullopt;
    base = base * 10 + (c - '0');
  }
  if (base < 2 || base > 36) return std::nullopt;
  return base;
}

std::optional<InputBase> parseInputBase(std::string_view word) {
  using Kind = InputBase::Kind;
  if (word == "auto") return InputBase{Kind::Auto, 10};
  if (word == "roman") return InputBase{Kind::Roman, 10};
  if (word == "bin") return InputBase{Kind::Fixed, 2};
  if (word == "oct") return InputBase{Kind::Fixed, 8};
  if (word == "dec") return InputBase{Kind::Fixed, 10};
  if (word == "hex") return InputBase{Kind::Fixed, 16};
  // A word like "16" gives a Fixed base, so "16" and "hex" read the same.
  if (auto base = parseBase(word)) return InputBase{Kind::Fixed, *base};
  return std::nullopt;
}

}  // namespace brambix::number_base
