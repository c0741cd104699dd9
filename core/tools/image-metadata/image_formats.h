// The three walkers: each reads its format's blocks into findings and builds the
// clean copy from the blocks it keeps.
#pragma once

#include <string>

#include "core/tools/image-metadata/image_metadata.h"

namespace brambix::image_metadata {

struct Walked {
  metadata::FindingCollector collector;
  CleanPieces clean;
};

Result<Walked> walkJpeg(Bytes bytes, const Options& options);
Result<Walked> walkPng(Bytes bytes, const Options& options);
Result<Walked> walkWebp(Bytes bytes, const Options& options);

}  // namespace brambix::image_metadata
