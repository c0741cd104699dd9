// Whether an exit request ends the run loop.
#pragma once

namespace brambix::host {

// The exit code a process uses when it restarts itself (after an update):
// the largest 32-bit signed integer.
inline constexpr int kRestartExitCode = 2147483647;

enum class GateAnswer { Proceed, Cancel };

// The quit gate may hold an exit back (an update waits to be installed), but a
// restart always goes on: the restart is how the installed update starts.
GateAnswer decideExit(GateAnswer quitGate, int exitCode);

}  // namespace brambix::host
