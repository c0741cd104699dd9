// Page rotations: a page's own /Rotate value and the turns made in the tool are
// both kept as 0, 90, 180 or 270.
#pragma once

namespace brambix::pdf_tools {

// Rounded to the nearest multiple of 90 the way JavaScript's Math.round does
// (halves toward +infinity, so 45 gives 90 and -45 gives 0), then into 0 ... 270.
// A value that is not a finite number gives 0.
int normaliseRotation(double degrees);

}  // namespace brambix::pdf_tools
