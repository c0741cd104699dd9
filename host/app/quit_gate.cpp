#include "host/app/quit_gate.h"

#include <unistd.h>

#include <thread>

namespace brambix::host {

GateAnswer passQuitGate(QuitFlags& flags, const std::function<void()>& holdQuit) {
  if (!flags.updateReady.load()) return GateAnswer::Proceed;
  if (flags.quitting.exchange(true)) return GateAnswer::Proceed;
  holdQuit();
  return GateAnswer::Cancel;
}

void startFallbackExit(std::chrono::milliseconds delay) {
  std::thread([delay] {
    std::this_thread::sleep_for(delay);
    // _exit, not exit: the main thread may be inside the toolkit, and running
    // destructors under it could hang or crash instead of ending.
    _exit(0);
  }).detach();
}

}  // namespace brambix::host
