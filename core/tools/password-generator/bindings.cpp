// Password Generator's routines as the interface calls them (ui/tools/password-generator/passwordCore.ts).
//
//   passwordGenerate(length, uppercase, lowercase, numbers, symbols) -> the password, or the message
//   (the classes as 0 or 1)
//   passwordRate(length, uppercase, lowercase, numbers, symbols)     -> the score, 0-5
#include <emscripten/bind.h>

#include "core/tools/password-generator/password.h"
#include "core/wasm/boundary.h"

namespace brambix::wasm {
namespace {

password_generator::Settings settings(int length, int uppercase, int lowercase, int numbers, int symbols) {
  return {length, uppercase != 0, lowercase != 0, numbers != 0, symbols != 0};
}

Pointer passwordGenerate(int length, int uppercase, int lowercase, int numbers, int symbols) {
  random::SystemRandom source;
  auto result = password_generator::generatePassword(settings(length, uppercase, lowercase, numbers, symbols), source);
  if (!result) return errorResult(result.error());
  return textResult(result.value());
}

int passwordRate(int length, int uppercase, int lowercase, int numbers, int symbols) {
  return password_generator::rateSettings(settings(length, uppercase, lowercase, numbers, symbols)).score;
}

EMSCRIPTEN_BINDINGS(brambix_password_generator) {
  emscripten::function("passwordGenerate", &passwordGenerate);
  emscripten::function("passwordRate", &passwordRate);
}

}  // namespace
}  // namespace brambix::wasm
