/*
 * A restart exit always proceeds; any other exit code asks the quit gate.
 */
#include "host/app/exit_rule.h"

namespace brambix::host {

GateAnswer decideExit(int exitCode, const std::function<GateAnswer()>& quitGate) {
  if (exitCode == kRestartExitCode) return GateAnswer::Proceed;
  return quitGate();
}

}  // namespace brambix::host
