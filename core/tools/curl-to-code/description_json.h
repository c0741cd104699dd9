// The request description as JSON, for the command line and the interface.
#pragma once

#include <string>

#include "core/tools/curl-to-code/request.h"

namespace brambix::curl_to_code {

// Compact JSON: the description's fields, `headers` as {name, value} objects,
// `body` null or an object with `kind`, and `credentials` for the notice.
std::string describeRequest(const Request& request);

}  // namespace brambix::curl_to_code
