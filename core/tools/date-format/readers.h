// The nine readers: a format string in one dialect to format parts and warnings.
// Adjacent literals are merged, and a fraction right after a literal "." or ","
// takes that character as its separator.
#pragma once

#include <string_view>

#include "core/tools/date-format/model.h"

namespace brambix::date_format {

// `asSource`: .NET reads a lone letter as a standard format only when it is
// what the user typed, not when a written format is checked.
ParsedFormat readFormat(Dialect dialect, std::string_view format, bool asSource = true);

// The source dialect of a format by rules 1-8 (strftime marks, Go reference
// values, PHP escapes, Moment words, .NET letters, date-fns words, else Java).
Dialect detectDialect(std::string_view format);

}  // namespace brambix::date_format
