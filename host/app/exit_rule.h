// Whether an exit request ends the run loop.
#pragma once

#include <functional>

namespace brambix::host {

// The exit code a process uses when it restarts itself (after an update):
// the largest 32-bit signed integer.
inline constexpr int kRestartExitCode = 2147483647;

enum class GateAnswer { Proceed, Cancel };

// The quit gate may hold an exit back (an update waits to be installed), but a
// restart always goes on without asking it: the restart is how the installed
// update starts, and asking would announce a quit that is not one.
GateAnswer decideExit(int exitCode, const std::function<GateAnswer()>& quitGate);

}  // namespace brambix::host
