// Integer literals in a base from 2 to 36, with the Auto mode's prefix and hex rules.
#pragma once

#include <optional>
#include <string_view>

#include "core/lib/bigint/bigint.h"
#include "core/lib/result.h"

namespace brambix::number_base {

struct Literal {
  bigint::BigInt value;
  int base = 10;  // the base the digits were read in
};

// `base` is 2-36, or nothing for Auto. Underscores and whitespace are ignored; one
// leading sign is taken; a 0x/0o/0b prefix is taken in Auto or when it names `base`.
Result<Literal> readLiteral(std::u16string_view text, std::optional<int> base);

}  // namespace brambix::number_base
