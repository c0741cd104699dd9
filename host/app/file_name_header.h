// The suggested name of a saved file, from the request header "x-file-name".
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace brambix::host {

// The header is used when it holds only visible ASCII, spaces and tabs and its
// percent-escapes decode to valid UTF-8; of the decoded name only what follows
// its last "/" is kept, untrimmed. A blank name, "." or ".." (also no header)
// gives "download".
std::string suggestedFileName(const std::optional<std::string>& header);

}  // namespace brambix::host
