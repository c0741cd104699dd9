// brambix password generate|rate [--length N] [--no-uppercase] [--no-lowercase]
// [--no-numbers] [--no-symbols]: a password, or the rating word of the settings.
#include <string>

#include "cli/random_option.h"
#include "cli/registry.h"
#include "core/tools/password-generator/password.h"

namespace brambix::cli {
namespace {

using password_generator::Settings;

// Both verbs read the same options. Each character class is on unless its --no- flag is given, and
// the length keeps the Settings default when --length is absent.
Settings settingsOf(Invocation& call) {
  Settings settings;
  if (const auto length = call.integer("--length")) settings.length = static_cast<int>(*length);
  settings.uppercase = !call.flag("--no-uppercase");
  settings.lowercase = !call.flag("--no-lowercase");
  settings.numbers = !call.flag("--no-numbers");
  settings.symbols = !call.flag("--no-symbols");
  return settings;
}

int generate(Invocation& call) {
  int status = kExitOk;
  // When the random option cannot be used, randomSourceFor returns nothing and sets status, and
  // that status becomes the exit code.
  auto source = randomSourceFor(call, status);
  if (!source) return status;
  auto password = password_generator::generatePassword(settingsOf(call), *source);
  // Settings that the generator refuses come back as a failure message instead of a password.
  if (!password) return call.failure(password.error());
  call.write(password.value() + "\n");
  return kExitOk;
}

int rate(Invocation& call) {
  // Rating draws no randomness, so rate is not given randomHexOption and writes only the word.
  call.write(std::string(password_generator::rateSettings(settingsOf(call)).word) + "\n");
  return kExitOk;
}

// The bounds come from the generator's constants, while "4 to 64" in the help text is a literal
// that must be kept in step with them by hand.
constexpr Option kLength = integer("--length", password_generator::kMinLength, password_generator::kMaxLength, "",
                                   "Characters, 4 to 64 (default 16).");
constexpr Option kNoUppercase = flag("--no-uppercase", "Leaves out A-Z.");
constexpr Option kNoLowercase = flag("--no-lowercase", "Leaves out a-z.");
constexpr Option kNoNumbers = flag("--no-numbers", "Leaves out 0-9.");
constexpr Option kNoSymbols = flag("--no-symbols", "Leaves out !@#$...");

const Tool tool{
    "password-generator",
    {"password"},
    "Password Generator",
    {
        {"generate",
         "Writes a random password.",
         {kLength, kNoUppercase, kNoLowercase, kNoNumbers, kNoSymbols, randomHexOption()},
         {},
         &generate},
        {"rate",
         "Writes the strength of the settings: Weak, Fair, Good or Strong.",
         {kLength, kNoUppercase, kNoLowercase, kNoNumbers, kNoSymbols},
         {},
         &rate},
    },
};
BRAMBIX_REGISTER_TOOL(tool);

}  // namespace
}  // namespace brambix::cli
