/*
 * Without --random-hex the verb draws from the system generator; otherwise it draws from the
 * parsed fixed bytes, and bad hex yields null with status set through usage.
 */
#include "cli/random_option.h"

namespace brambix::cli {

std::unique_ptr<random::RandomSource> randomSourceFor(Invocation& call, int& status) {
  const auto hex = call.option("--random-hex");
  if (!hex) return std::make_unique<random::SystemRandom>();
  auto fixed = random::fixedBytesFromHex(*hex);
  if (!fixed) {
    status = call.usage(fixed.error().message);
    return nullptr;
  }
  return std::move(fixed.value());
}

}  // namespace brambix::cli
