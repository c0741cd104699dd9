/*
 * Builds what is shown for one input. buildReport reads the text and writes the value in binary,
 * octal, decimal, hex, an optional custom base and Roman. It adds fixed-width rows only when the
 * value fits the chosen width. flipInputBit rereads the same text, flips one bit of the width-bit
 * pattern and writes the result in the form the input used. groupDigits splits digit runs for the
 * rows.
 */
#include "core/tools/number-base/report.h"

#include "core/tools/number-base/messages.h"
#include "core/tools/number-base/roman.h"

namespace brambix::number_base {

using bigint::BigInt;

namespace {

Row digitsRow(std::string label, std::string digits, int groupSize, bool group) {
  // A group size of 0 marks rows that are never grouped, such as the custom-base and byte-swapped
  // rows. digits always stays ungrouped for copying.
  std::string shown = group && groupSize > 0 ? groupDigits(digits, groupSize) : digits;
  return {std::move(label), std::move(digits), std::move(shown)};
}

std::optional<std::string> romanOf(const BigInt& value) {
  const auto small = value.toInt64();
  // A value with no 64-bit form gets no numeral without reaching writeRoman, which itself refuses
  // anything outside 1-3999.
  return small ? writeRoman(*small) : std::nullopt;
}

}  // namespace

// size must be positive, since it divides the length; digitsRow only calls this with a size above
// 0.
std::string groupDigits(std::string_view digits, int size) {
  const bool negative = !digits.empty() && digits.front() == '-';
  if (negative) digits.remove_prefix(1);
  std::string out = negative ? "-" : "";
  const auto step = static_cast<std::size_t>(size);
  // The leftmost group takes the remainder. For size 3, "1234567" starts with "1" and becomes "1
  // 234 567". When the length divides evenly, the first group is a full group.
  std::size_t first = digits.size() % step;
  if (first == 0) first = step;
  out += digits.substr(0, first);
  for (std::size_t at = first; at < digits.size(); at += step) {
    out.push_back(' ');
    out += digits.substr(at, step);
  }
  return out;
}

Result<Report> buildReport(std::u16string_view text, const ReportOptions& options) {
  auto reading = readNumber(text, options.input, options.width);
  if (!reading) return reading.error();
  Report report;
  report.reading = std::move(reading.value());
  report.sentence = readSentence(report.reading);
  const BigInt& value = report.reading.value;
  const bool group = options.group;
  report.rows.push_back(digitsRow("Binary", value.toString(2), 4, group));
  report.rows.push_back(digitsRow("Octal", value.toString(8), 3, group));
  report.rows.push_back(digitsRow("Decimal", value.toString(10), 3, group));
  report.rows.push_back(digitsRow("Hexadecimal", value.toString(16), 4, group));
  if (options.customBase) {
    const int base = *options.customBase;
    report.rows.push_back(digitsRow("Base " + std::to_string(base), value.toString(base), 0, false));
  }
  const auto roman = romanOf(value);
  report.rows.push_back(roman ? Row{"Roman", *roman, *roman} : Row{"Roman", "", kNoRoman});

  report.fixed = toFixedWidth(value, options.width);
  if (report.fixed) {
    const FixedWidth& fixed = *report.fixed;
    const std::string width = std::to_string(fixed.width);
    report.fixedRows.push_back(digitsRow("Signed", std::to_string(fixed.signedValue), 3, group));
    report.fixedRows.push_back(digitsRow("Unsigned", fixed.unsignedText(), 3, group));
    report.fixedRows.push_back(digitsRow("Hex (" + width + "-bit)", fixed.hex(), 4, group));
    report.fixedRows.push_back(digitsRow("Binary (" + width + "-bit)", fixed.binary(), 4, group));
    report.byteSwapped = digitsRow("Byte-swapped hex", fixed.byteSwappedHex(), 0, false);
  }
  return report;
}

Result<FlippedInput> flipInputBit(std::u16string_view text, InputBase input, int width, int bit) {
  auto reading = readNumber(text, input, width);
  if (!reading) return reading.error();
  const BigInt& old = reading.value().value;
  // The fit check comes before the bit check, so "300" at 8 bits reports the width, not the bit.
  if (!fitsWidth(old, width)) return makeError(doesNotFit(width));
  if (bit < 0 || bit >= width) {
    return makeError("Bit " + std::to_string(bit) + " is outside the " + std::to_string(width) + "-bit width.");
  }
  const BigInt value = flipBit(old, width, bit);
  switch (input.kind) {
    case InputBase::Kind::Roman: {
      if (auto numeral = romanOf(value)) return FlippedInput{*numeral, false};
      return FlippedInput{value.toString(10), true};
    }
    case InputBase::Kind::Fixed: return FlippedInput{value.toString(input.base), false};
    case InputBase::Kind::Auto: break;
  }
  // In Auto mode a literal keeps its base and prefix, while an expression is written back as plain
  // decimal. For example, flipping bit 0 of "(1 << 4) + 1" gives "16".
  const int base = reading.value().source == Reading::Source::Literal ? reading.value().base : 10;
  const char* prefix = base == 2 ? "0b" : base == 8 ? "0o" : base == 16 ? "0x" : "";
  // The sign goes before the prefix, where the reader looks for it.
  const std::string digits = value.abs().toString(base);
  return FlippedInput{(value.isNegative() ? "-" : "") + std::string(prefix) + digits, false};
}

}  // namespace brambix::number_base
