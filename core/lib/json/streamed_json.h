// Strict JSON formatted or minified straight from its text, with no value model:
// for the command line's large files, whose tree cost 1.6 times the input. Only
// documents whose output the tree could not change qualify: every object's keys
// are unescaped, distinct and none is an array index (those would be reordered
// or merged), and the text is already well-formed UTF-8. Anything else goes
// through the reader as before.
#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

#include "core/lib/json/text_sink.h"

namespace brambix::json {

// The number of large numbers (integers beyond 2^53 - 1, numbers beyond a
// double, which stay exact) when the text can be streamed; nothing when it
// needs the reader. Passes over the text that build nothing.
std::optional<std::uint32_t> streamableJson(std::string_view text);

// Writes a text that streamableJson accepted as writeJson writes its document,
// indented by `indent` ("" for compact output). False when the sink asked to stop.
bool writeStreamedJson(std::string_view text, std::string_view indent, TextSink& sink);

}  // namespace brambix::json
