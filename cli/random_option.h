// --random-hex HEX, which every generator's verbs take: the random source's
// bytes in draw order, repeated from the start when used up, so that a run can
// be repeated exactly. Without it the verbs draw from the system's generator.
#pragma once

#include <memory>

#include "cli/invocation.h"
#include "core/lib/random/random_source.h"

namespace brambix::cli {

constexpr Option randomHexOption() {
  return valued("--random-hex", "HEX", "Draws these bytes instead of system randomness, repeated when used up.");
}

// The source the call asked for; nothing after printing the usage problem.
std::unique_ptr<random::RandomSource> randomSourceFor(Invocation& call, int& status);

}  // namespace brambix::cli
