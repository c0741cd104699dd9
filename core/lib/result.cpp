/*
 * Formats errors for display, putting the line and column first when a line is known.
 */
#include "core/lib/result.h"

namespace brambix {

std::string describeError(const Error& error) {
  if (!error.position || error.position->line <= 0) return error.message;
  // A missing or non-positive column is shown as column 1.
  const int column = error.position->column > 0 ? error.position->column : 1;
  return "Line " + std::to_string(error.position->line) + ", column " + std::to_string(column) + ": " + error.message;
}

}  // namespace brambix
