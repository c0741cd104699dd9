// The Number Base tool's user-facing sentences, shared by the readers, the view and the verbs.
#pragma once

namespace brambix::number_base {

// The one size limit for literals, operator results, exponents and shift counts. The sentences
// below spell out 4096 themselves, so they must change with it.
inline constexpr int kMaxBits = 4096;

inline constexpr char kEnterNumber[] = "Enter a number.";
inline constexpr char kEnterDigits[] = "Enter digits after the prefix.";
inline constexpr char kEnterRoman[] = "Enter a Roman numeral.";
// The three too-large messages share their first sentence and differ only in the advice, which is
// chosen by where the check sits: literals and results, exponents, or left shifts.
inline constexpr char kTooLargeNumbers[] = "The result is larger than 4096 bits. Use smaller numbers.";
inline constexpr char kTooLargeExponent[] = "The result is larger than 4096 bits. Use a smaller exponent.";
inline constexpr char kTooLargeShift[] = "The result is larger than 4096 bits. Use a smaller shift.";
inline constexpr char kShiftCount[] = "The shift count must be 4096 or less.";
inline constexpr char kUnsignedShiftCount[] = "Use a shift count of 0 or more with >>>.";
inline constexpr char kNegativeExponent[] = "Use an exponent of 0 or more. Negative exponents give fractions.";
inline constexpr char kDivisionByZero[] = "Division by zero.";
inline constexpr char kDecimalPoint[] = "Use integers only. Decimal points are not supported.";
inline constexpr char kMissingClose[] = "Add the missing \")\".";
inline constexpr char kExtraClose[] = "Remove the extra \")\".";
inline constexpr char kIncomplete[] = "The expression is not complete.";
inline constexpr char kCustomBase[] = "Enter a custom base from 2 to 36.";
inline constexpr char kNoRoman[] = "No Roman numeral (1 to 3999 only).";
// Our own: parentheses and prefix operators nest at most this deep.
inline constexpr int kMaxNesting = 1000;
// The sentence states 1000 itself and must track kMaxNesting. The limit also counts prefix
// operators, not only parentheses.
inline constexpr char kTooDeep[] = "The expression nests too deeply. Use at most 1000 levels of parentheses.";

}  // namespace brambix::number_base
