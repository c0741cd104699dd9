// The Octal field takes anything a user is likely to paste: octal digits, an
// ls -l text, an expression, or a whole chmod command line.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/lib/result.h"
#include "core/tools/chmod-calculator/mode.h"

namespace brambix::chmod {

struct FreeInput {
  Mode mode = 0;
  // The mode an expression was applied to (so that editing the same text
  // applies it to the same start again); none for other input.
  std::optional<Mode> expressionBase;
  std::optional<char> type;         // from an ls -l text
  std::optional<std::string> path;  // from a chmod command with operands
  bool command = false;             // the input was a chmod command line
  bool recursive = false;           // from a chmod command with -R
  bool plainOctal = false;          // digits alone: no "Read as" note
};

Result<FreeInput> readFreeInput(std::u32string_view text, Mode current, bool directory);

// The words of a command line as a POSIX shell splits them: white space
// separates, single quotes keep everything, double quotes keep all but the
// backslash before $ ` " \ and a line break, a backslash outside quotes keeps
// the next character.
Result<std::vector<std::u32string>> shellWords(std::u32string_view text);

}  // namespace brambix::chmod
