/*
 * Reads input text as a number in one of three ways. Roman mode goes only to the Roman reader. In
 * every other mode the literal reader runs first, and the expression evaluator runs only if the
 * literal is refused and the text holds an operator character. readSentence then names the path
 * that produced the Reading, and the base for a literal.
 */
#include "core/tools/number-base/reading.h"

#include "core/lib/js/whitespace.h"
#include "core/tools/number-base/expression.h"
#include "core/tools/number-base/literal.h"
#include "core/tools/number-base/roman.h"

namespace brambix::number_base {

namespace {

// Whether a text the literal reader refused looks like an expression.
bool looksLikeExpression(std::u16string_view text) {
  std::u16string_view rest = js::trimJs(text);
  // A leading sign alone does not make an expression, so "-12g" keeps the literal reader's
  // bad-digit message instead of an expression error.
  if (!rest.empty() && (rest.front() == u'-' || rest.front() == u'+')) rest.remove_prefix(1);
  return rest.find_first_of(u"+-*/%&|^~()<>.") != std::u16string_view::npos;
}

}  // namespace

Result<Reading> readNumber(std::u16string_view text, InputBase input, int width) {
  if (input.kind == InputBase::Kind::Roman) {
    auto roman = readRoman(text);
    if (!roman) return roman.error();
    return Reading{roman.value(), Reading::Source::Roman, 10};
  }
  auto literal = readLiteral(text, input.literalBase());
  if (literal) return Reading{std::move(literal.value().value), Reading::Source::Literal, literal.value().base};
  if (!looksLikeExpression(text)) return literal.error();
  auto value = evaluateExpression(text, input.literalBase(), width);
  if (!value) return value.error();
  // The base stored for an expression is never reported, because readSentence returns on the
  // source before it looks at the base.
  return Reading{std::move(value.value()), Reading::Source::Expression, 10};
}

std::string readSentence(const Reading& reading) {
  switch (reading.source) {
    case Reading::Source::Expression: return "Read as an expression.";
    case Reading::Source::Roman: return "Read as a Roman numeral.";
    case Reading::Source::Literal: break;
  }
  switch (reading.base) {
    case 2: return "Read as binary.";
    case 8: return "Read as octal.";
    case 10: return "Read as decimal.";
    case 16: return "Read as hexadecimal.";
    default: return "Read as base " + std::to_string(reading.base) + ".";
  }
}

}  // namespace brambix::number_base
