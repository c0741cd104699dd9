// The suggested name of a saved file, from the request header "x-file-name".
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace brambix::host {

// The header is used when it holds only visible ASCII, spaces and tabs, its
// percent-escapes decode to valid UTF-8 and the result is not blank; it is
// then used as decoded, untrimmed. Otherwise (also without a header) "download".
std::string suggestedFileName(const std::optional<std::string>& header);

}  // namespace brambix::host
