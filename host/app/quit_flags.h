// The two process flags of the quit path, atomic because command handlers, the
// tray and the run loop all touch them. Both start false.
#pragma once

#include <atomic>

namespace brambix::host {

struct QuitFlags {
  // A downloaded update waits to be installed (set_update_ready).
  std::atomic<bool> updateReady{false};
  // A quit has been decided (quit_now, or the quit gate's first pass); never reset.
  std::atomic<bool> quitting{false};
};

}  // namespace brambix::host
