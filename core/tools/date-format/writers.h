// Writing format parts in a dialect: the closest token for every field, escaped
// literal text, fractional seconds, and the warnings for what does not carry
// over exactly (each text once, in order of first occurrence).
#pragma once

#include <string>
#include <vector>

#include "core/tools/date-format/model.h"

namespace brambix::date_format {

struct WrittenFormat {
  std::string text;
  std::vector<std::string> warnings;
};

WrittenFormat writeFormat(const std::vector<Part>& parts, Dialect target);

}  // namespace brambix::date_format
