/*
 * Reads the format once in the given or detected source dialect, then produces one row per dialect
 * in kDialects order, each either the input itself or a rewrite of the parsed parts.
 */
#include "core/tools/date-format/translate.h"

#include "core/tools/date-format/readers.h"

namespace brambix::date_format {

Translation translate(std::string_view format, std::optional<Dialect> source) {
  Translation translation;
  translation.detected = !source.has_value();
  translation.source = source ? *source : detectDialect(format);
  translation.parsed = readFormat(translation.source, format, true);
  for (Dialect dialect : kDialects) {
    if (dialect == translation.source) {
      // The source row keeps the input exactly as typed, with no warnings, rather than a rewrite
      // of the parsed parts.
      translation.rows.push_back({dialect, WrittenFormat{std::string(format), {}}});
    } else {
      translation.rows.push_back({dialect, writeFormat(translation.parsed.parts, dialect)});
    }
  }
  return translation;
}

}  // namespace brambix::date_format
