// Everything the Number Base view and the `brambix base` verbs show for one
// input: the read sentence, the converter rows and the fixed-width rows, plus
// the input text that a click on a bit leaves.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/lib/result.h"
#include "core/tools/number-base/fixed_width.h"
#include "core/tools/number-base/reading.h"

namespace brambix::number_base {

struct Row {
  std::string label;
  std::string digits;  // what a copy button copies; empty when there is nothing to copy
  std::string shown;   // the digits grouped when asked, or the row's sentence
};

struct ReportOptions {
  InputBase input;
  std::optional<int> customBase;  // the "Base {n}" row, when valid
  int width = 32;
  bool group = false;
};

struct Report {
  Reading reading;
  std::string sentence;
  std::vector<Row> rows;  // Binary, Octal, Decimal, Hexadecimal, [Base n], Roman
  std::optional<FixedWidth> fixed;
  std::vector<Row> fixedRows;  // Signed, Unsigned, Hex (w-bit), Binary (w-bit); empty when it does not fit
  Row byteSwapped;
};

Result<Report> buildReport(std::u16string_view text, const ReportOptions& options);

// Groups of `size` digits from the right, joined by spaces, the sign kept in front.
std::string groupDigits(std::string_view digits, int size);

struct FlippedInput {
  std::string text;     // the new input text
  bool switchedToAuto;  // a Roman input whose new value has no numeral
};

// Flips `bit` of the input's w-bit pattern and writes the new value the way the
// input was written (same base and prefix; Roman when it can be).
Result<FlippedInput> flipInputBit(std::u16string_view text, InputBase input, int width, int bit);

}  // namespace brambix::number_base
