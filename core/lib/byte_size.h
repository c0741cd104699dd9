// The byte-size text every tool uses to show a size: "1023 B", "1.50 KB",
// "10.0 KB", "1024.0 KB", up to GB.
#pragma once

#include <string>

namespace brambix {

std::string formatByteSize(double bytes);

}  // namespace brambix
