// One password from up to four character classes, and the rating of the settings.
#pragma once

#include <string>
#include <string_view>

#include "core/lib/random/random_source.h"
#include "core/lib/result.h"

namespace brambix::password_generator {

inline constexpr char kEmptyPoolMessage[] = "Please select at least one character type";
inline constexpr int kMinLength = 4;
inline constexpr int kMaxLength = 64;

struct Settings {
  int length = 16;
  bool uppercase = true;
  bool lowercase = true;
  bool numbers = true;
  bool symbols = true;
};

// The classes that are on, in the order upper case, lower case, numbers, symbols.
std::string characterPool(const Settings& settings);

// Each character is pool[uniformBelow(pool size)]; the length is held to 4-64.
Result<std::string> generatePassword(const Settings& settings, random::RandomSource& source);

struct Strength {
  int score;              // 0-5
  std::string_view word;  // "Weak", "Fair", "Good" or "Strong"
};

// From the settings alone, not from the characters drawn.
Strength rateSettings(const Settings& settings);

}  // namespace brambix::password_generator
