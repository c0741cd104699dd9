// The quit gate: asked on every exit request and by the tray's quit item.
// With a downloaded update waiting, the first quit is held while the page
// installs it; a fallback timer ends the process if the page never answers.
#pragma once

#include <chrono>
#include <functional>

#include "host/app/exit_rule.h"
#include "host/app/quit_flags.h"

namespace brambix::host {

inline constexpr std::chrono::milliseconds kQuitFallbackDelay{20000};

// Proceed when no update waits, or when a quit is already under way (quit_now
// or an earlier pass). Otherwise marks the quit as under way, calls
// `holdQuit` (ask the page to install, start the fallback timer) and answers
// Cancel ("wait"). The exchange on `quitting` makes only the first of several
// simultaneous quits wait.
GateAnswer passQuitGate(QuitFlags& flags, const std::function<void()>& holdQuit);

// A thread of its own that ends the process with exit code 0 after `delay`,
// whatever the main thread is doing by then (it may be hung).
void startFallbackExit(std::chrono::milliseconds delay);

}  // namespace brambix::host
