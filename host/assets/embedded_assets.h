// The interface's asset table, placed in the executable at build time.
#pragma once

#include <span>

namespace brambix::host {

std::span<const unsigned char> embeddedAssetBlob();

}  // namespace brambix::host
