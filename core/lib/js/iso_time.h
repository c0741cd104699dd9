// Date.prototype.toISOString's text for a time in Unix milliseconds.
#pragma once

#include <optional>
#include <string>

namespace brambix::js {

// "2024-01-15T12:00:00.000Z"; years outside 0-9999 as a sign and six digits
// ("+010889-08-02T05:31:50.655Z"); nothing outside the Date range of ±8.64e15 ms.
std::optional<std::string> isoTimeText(long long milliseconds);

}  // namespace brambix::js
