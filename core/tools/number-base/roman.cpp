/*
 * Converts between the integers 1-3999 and standard Roman numerals with one table, ordered from
 * the largest value down and holding the six subtractive pairs. readRoman parses greedily with the
 * same table. It accepts the text only if writeRoman of the result reproduces it exactly.
 */
#include "core/tools/number-base/roman.h"

#include <array>
#include <utility>

#include "core/lib/js/whitespace.h"
#include "core/lib/text/utf16.h"
#include "core/tools/number-base/messages.h"

namespace brambix::number_base {

namespace {

// Each pair must come before the single letter it starts with; otherwise greedy matching would
// take "C" out of "CM".
constexpr std::array<std::pair<std::string_view, int>, 13> kTable{{
    {"M", 1000},
    {"CM", 900},
    {"D", 500},
    {"CD", 400},
    {"C", 100},
    {"XC", 90},
    {"L", 50},
    {"XL", 40},
    {"X", 10},
    {"IX", 9},
    {"V", 5},
    {"IV", 4},
    {"I", 1},
}};

}  // namespace

std::optional<std::string> writeRoman(long long value) {
  if (value < 1 || value > 3999) return std::nullopt;
  std::string numeral;
  for (const auto& [letters, worth] : kTable) {
    while (value >= worth) {
      numeral += letters;
      value -= worth;
    }
  }
  return numeral;
}

Result<int> readRoman(std::u16string_view text) {
  const std::u16string_view trimmed = js::trimJs(text);
  if (trimmed.empty()) return makeError(kEnterRoman);
  std::string upper;
  bool letters = true;
  for (char16_t c : trimmed) {
    // Only ASCII letters are uppercased. Any other character clears letters, and then upper is
    // never used.
    const char16_t up = c >= u'a' && c <= u'z' ? static_cast<char16_t>(c - u'a' + u'A') : c;
    letters = letters && std::u16string_view(u"MDCLXVI").find(up) != std::u16string_view::npos;
    upper.push_back(static_cast<char>(up));
  }
  // The standard form is unique, so a numeral is standard exactly when writing
  // its greedy value gives it back.
  int value = 0;
  if (letters) {
    std::string_view rest = upper;
    for (const auto& [numeral, worth] : kTable) {
      while (rest.starts_with(numeral)) {
        value += worth;
        rest.remove_prefix(numeral.size());
      }
    }
  }
  // For example, "IIII" sums to 4 but writes back as "IV", so it is refused. "MMMM" sums to 4000,
  // which writeRoman refuses.
  if (!letters || writeRoman(value) != upper) {
    return makeError("\"" + text::utf16ToUtf8(trimmed) +
                     "\" is not a valid Roman numeral. Use the standard form from I to MMMCMXCIX, such as IV for 4.");
  }
  return value;
}

}  // namespace brambix::number_base
