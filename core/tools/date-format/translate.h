// A format in every dialect at once: the source read (or detected), then one
// row per dialect with its written format and warnings. The source's own row
// holds the input as typed.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "core/tools/date-format/model.h"
#include "core/tools/date-format/writers.h"

namespace brambix::date_format {

struct Translation {
  Dialect source = Dialect::Go;
  bool detected = false;
  ParsedFormat parsed;
  std::vector<std::pair<Dialect, WrittenFormat>> rows;  // display order
};

// No source means detect it.
Translation translate(std::string_view format, std::optional<Dialect> source);

}  // namespace brambix::date_format
