// Integer expressions: + - * / % ** & | ^ ~ << >> >>> and parentheses, with the
// precedence of C-family languages and exact arithmetic limited to 4096 bits.
#pragma once

#include <optional>
#include <string_view>

#include "core/lib/bigint/bigint.h"
#include "core/lib/result.h"

namespace brambix::number_base {

// Number tokens are read as literals in `base` (nothing: Auto); >>> works at `width` bits.
Result<bigint::BigInt> evaluateExpression(std::u16string_view text, std::optional<int> base, int width);

// One binary operation with its checks, by operator text ("+", ">>>", ...).
Result<bigint::BigInt> applyOperator(std::u16string_view op, const bigint::BigInt& left, const bigint::BigInt& right,
                                     int width);

}  // namespace brambix::number_base
