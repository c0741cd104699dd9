// What the Number tool reads from its input: a literal, an expression or a Roman
// numeral, depending on the input base.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "core/lib/bigint/bigint.h"
#include "core/lib/result.h"

namespace brambix::number_base {

struct InputBase {
  enum class Kind { Auto, Fixed, Roman };
  Kind kind = Kind::Auto;
  int base = 10;  // for Fixed: 2-36 (the Custom mode is a fixed base too)

  std::optional<int> literalBase() const { return kind == Kind::Fixed ? std::optional<int>(base) : std::nullopt; }
};

struct Reading {
  enum class Source { Literal, Expression, Roman };
  bigint::BigInt value;
  Source source = Source::Literal;
  int base = 10;  // a literal's base
};

// `width` (8, 16, 32 or 64) is the width >>> works at.
Result<Reading> readNumber(std::u16string_view text, InputBase input, int width);

// "Read as hexadecimal.", "Read as base 36.", "Read as an expression." ...
std::string readSentence(const Reading& reading);

}  // namespace brambix::number_base
