// What makes two scalars equal in JSON Diff: numbers by exact value (1.0 is 1;
// integers beyond 2^53 by their exact digits), strings by text (or with runs of
// JavaScript whitespace as one space, trimmed), booleans and null by value. The
// key starts with a type letter, so values of different types never match.
#pragma once

#include <string>
#include <string_view>

#include "core/lib/json/value.h"

namespace brambix::json_diff {

std::string comparisonKey(const json::Document& document, json::ValueId value, bool ignoreWhitespace);

// Runs of the JavaScript whitespace set (UTF-8) as one space, the ends trimmed.
std::string collapseWhitespace(std::string_view utf8);

}  // namespace brambix::json_diff
