/*
 * Builds the mode texts that both the command line and the interface show, from octalText and
 * symbolicText.
 */
#include "core/tools/chmod-calculator/report.h"

namespace brambix::chmod {

std::string modeWithSymbolic(Mode mode) { return octalText(mode) + " (" + symbolicText(mode) + ")"; }

std::string expressionPreview(Mode from, Mode to) {
  return modeWithSymbolic(from) + " becomes " + modeWithSymbolic(to) + ".";
}

std::string readAsNote(Mode mode) { return "Read as " + octalText(mode) + "."; }

}  // namespace brambix::chmod
