#include "host/app/exit_rule.h"

namespace brambix::host {

GateAnswer decideExit(GateAnswer quitGate, int exitCode) {
  if (exitCode == kRestartExitCode) return GateAnswer::Proceed;
  return quitGate;
}

}  // namespace brambix::host
