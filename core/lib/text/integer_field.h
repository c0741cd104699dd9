// Number fields as the generators read them: the text is read the way
// parseInt(text, 10) reads it (leading white space, a sign, the digits up to
// the first other character), so "12px" is 12 and "abc" reads as nothing.
#pragma once

#include <optional>
#include <string_view>

namespace brambix::text {

// Nothing when no digit leads the text; values beyond ±10^15 are held at that.
std::optional<long long> readLeadingInteger(std::string_view text);

// The value in force: the reading clamped to [min, max], or `fallback` when the
// text does not read.
long long clampedField(std::string_view text, long long min, long long max, long long fallback);

}  // namespace brambix::text
