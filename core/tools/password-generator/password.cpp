/*
 * Builds a password by drawing every character from a pool made of the enabled character classes,
 * and scores the settings on length and variety. The class order in characterPool decides which
 * index maps to which character.
 */
#include "core/tools/password-generator/password.h"

#include <algorithm>

namespace brambix::password_generator {

std::string characterPool(const Settings& settings) {
  std::string pool;
  if (settings.uppercase) pool += "ABCDEFGHIJKLMNOPQRSTUVWXYZ";
  if (settings.lowercase) pool += "abcdefghijklmnopqrstuvwxyz";
  if (settings.numbers) pool += "0123456789";
  if (settings.symbols) pool += "!@#$%^&*()_+-=[]{}|;:,.<>?";
  return pool;
}

Result<std::string> generatePassword(const Settings& settings, random::RandomSource& source) {
  const std::string pool = characterPool(settings);
  if (pool.empty()) return makeError(kEmptyPoolMessage);
  // Out-of-range lengths are held to the limits rather than refused: 2 gives 4 characters and 100
  // gives 64.
  const int length = std::clamp(settings.length, kMinLength, kMaxLength);
  std::string password;
  password.reserve(static_cast<std::size_t>(length));
  for (int i = 0; i < length; ++i) {
    password.push_back(pool[random::uniformBelow(source, static_cast<std::uint32_t>(pool.size()))]);
  }
  return password;
}

Strength rateSettings(const Settings& settings) {
  // Each term counts 0 or 1, so the default settings score 5. Upper case only counts when lower
  // case is also on.
  const int score = (settings.length >= 12) + (settings.length >= 16) + (settings.uppercase && settings.lowercase) +
                    settings.numbers + settings.symbols;
  if (score <= 2) return {score, "Weak"};
  if (score == 3) return {score, "Fair"};
  if (score == 4) return {score, "Good"};
  return {score, "Strong"};
}

}  // namespace brambix::password_generator
