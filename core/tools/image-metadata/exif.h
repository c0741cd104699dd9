// EXIF blocks (a TIFF structure): the camera, date, owner and GPS tags that say
// who took a picture and where, and the orientation a clean copy may keep.
#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "core/lib/metadata/byte_text.h"
#include "core/lib/metadata/finding.h"

namespace brambix::image_metadata {

// Adds the block's findings (an unreadable block becomes one finding) and sets the
// collector's orientation when the first IFD has one.
void parseExif(metadata::Bytes block, metadata::FindingCollector& collector, const std::string& source,
               bool keepOrientation);

// The smallest EXIF block that holds only an orientation: 26 bytes, big-endian.
std::array<std::uint8_t, 26> orientationBlock(int orientation);

}  // namespace brambix::image_metadata
