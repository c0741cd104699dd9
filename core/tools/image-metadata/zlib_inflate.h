// The native inflater handed to the engine: zlib, stopped at the caller's limit.
#pragma once

#include "core/tools/image-metadata/image_metadata.h"

namespace brambix::image_metadata {

std::optional<std::string> zlibInflate(Bytes data, std::size_t limit);

}  // namespace brambix::image_metadata
