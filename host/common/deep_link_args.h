// Which command-line arguments are links for the application: those with its
// URL scheme. A second launch's other arguments are ignored.
#pragma once

#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace brambix::host {

// The arguments (program name excluded) that begin with "<scheme>:", the
// scheme matched without regard to case, in order.
std::vector<std::string> linkArguments(std::span<const char* const> arguments, std::string_view scheme);

}  // namespace brambix::host
