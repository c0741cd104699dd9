// Reading RFC 3339 date-times ("2024-05-01T12:30:00Z", "2024-05-01T14:30:00.5+02:00").
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace brambix::host::update {

// Nothing when `text` is a valid RFC 3339 date-time, else the reason it is not.
std::optional<std::string> rfc3339Problem(std::string_view text);

}  // namespace brambix::host::update
