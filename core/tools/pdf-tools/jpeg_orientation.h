// The EXIF orientation of a JPEG (1 upright ... 8), read from the APP1 "Exif"
// segment before the image data. Photos from phones are often stored sideways
// with this tag saying how to turn them.
#pragma once

#include <cstdint>
#include <span>

namespace brambix::pdf_tools {

// 1 for anything that is not a well-formed JPEG with an orientation of 1-8.
int jpegOrientation(std::span<const std::uint8_t> bytes);

}  // namespace brambix::pdf_tools
