// The tray icon's image: a 44×44 grey-and-alpha PNG placed in the executable.
#pragma once

#include <span>

namespace brambix::host {

std::span<const unsigned char> trayIconPng();

}  // namespace brambix::host
