// JSON text of a value, exactly as JSON.stringify writes it, with an
// ExactNumber written as its decimal text. The writer keeps its own stack, so
// nesting depth is limited only by memory.
#pragma once

#include <span>
#include <string>
#include <string_view>

#include "core/lib/json/text_sink.h"
#include "core/lib/json/value.h"

namespace brambix::json {

struct JsonLayout {
  std::string_view indent;  // "" for compact output, else one level's indentation
  bool sortKeys = false;    // members in UTF-16 code-unit order of their keys
};

// False when the sink asked to stop; the sink is not finished.
bool writeJson(const Document& document, ValueId value, const JsonLayout& layout, TextSink& sink);
// Several values written as one array (a query's wildcard results).
bool writeJsonList(const Document& document, std::span<const ValueId> values, const JsonLayout& layout, TextSink& sink);

std::string formatJson(const Document& document, ValueId value, std::string_view indent);
// `spaces` as JSON.stringify takes a number: 0 is compact, at most 10 count.
std::string formatJson(const Document& document, ValueId value, int spaces);

// The indentation a setting names, as JSON.stringify reads its third argument:
// digits are a count of spaces (at most 10), "tab" is one tab, anything else is
// the indentation itself (its first 10 characters).
std::string indentFromSetting(std::string_view setting);

}  // namespace brambix::json
