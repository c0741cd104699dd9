// One output mode of the viewer applied to a read value: formatted, minified or
// key-sorted JSON, YAML, XML, or the result of a query.
#pragma once

#include <cstddef>
#include <cstdint>
#include <limits>
#include <string>
#include <string_view>

#include "core/lib/json/text_sink.h"
#include "core/lib/json/value.h"
#include "core/lib/result.h"

namespace brambix::json {

// The numbers are the WebAssembly binding's mode numbers.
enum class OutputMode : std::uint8_t { Format = 0, Minify = 1, Sort = 2, Yaml = 3, Xml = 4, Query = 5 };
enum class OutputKind : std::uint8_t { Json, Yaml, Xml };

inline constexpr std::string_view kEnterQuery = "Enter a query.";
inline constexpr std::string_view kNoMatch = "No match for this query.";
inline constexpr std::string_view kOutputTooLarge = "The output is too large to show.";

// `indent` is the indentation string itself (see indentFromSetting); the query
// is used only in Query mode. Fails with "Enter a query.", "Invalid query
// syntax." or "No match for this query.", and with kOutputTooLarge when a
// collecting sink reached its limit; a stream that failed gives an error with
// an empty message.
Result<OutputKind> renderOutput(const Document& document, ValueId value, OutputMode mode, std::string_view indent,
                                std::string_view query, TextSink& sink);

struct RenderedOutput {
  std::string text;
  OutputKind kind;
};

Result<RenderedOutput> renderOutput(const Document& document, ValueId value, OutputMode mode, std::string_view indent,
                                    std::string_view query,
                                    std::size_t limit = std::numeric_limits<std::size_t>::max());

}  // namespace brambix::json
