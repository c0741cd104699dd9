// The content type an asset is served with, chosen from its file extension.
#pragma once

#include <string_view>

namespace brambix::host {

// Case-insensitive on the extension; unknown or missing extensions give
// "application/octet-stream".
std::string_view contentTypeFor(std::string_view path);

}  // namespace brambix::host
