#include "host/assets/tray_icon.h"

// Defined by tray_icon.S, which includes tray_icon.png with .incbin.
extern "C" const unsigned char brambix_tray_icon_begin[];
extern "C" const unsigned char brambix_tray_icon_end[];

namespace brambix::host {

std::span<const unsigned char> trayIconPng() { return {brambix_tray_icon_begin, brambix_tray_icon_end}; }

}  // namespace brambix::host
