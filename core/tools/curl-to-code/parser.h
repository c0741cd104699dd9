// Reads a pasted curl command into a request description.
#pragma once

#include <string_view>

#include "core/lib/result.h"
#include "core/tools/curl-to-code/request.h"

namespace brambix::curl_to_code {

// Fails with a message ending in " (line l, column c)", counted in the trimmed
// command without its prompt, columns in UTF-16 units.
Result<Request> parseCurlCommand(std::string_view input);

}  // namespace brambix::curl_to_code
