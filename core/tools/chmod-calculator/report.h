// The texts the chmod Calculator shows for a mode, shared by the command line
// and the interface so both say the same.
#pragma once

#include <string>

#include "core/tools/chmod-calculator/mode.h"

namespace brambix::chmod {

// "755 (rwxr-xr-x)"
std::string modeWithSymbolic(Mode mode);
// "755 (rwxr-xr-x) becomes 744 (rwxr--r--)."
std::string expressionPreview(Mode from, Mode to);
// "Read as 750."
std::string readAsNote(Mode mode);

}  // namespace brambix::chmod
