// What a verb declares it takes: options (flags, and options with a value) and
// positionals. The registry parses a command line against these and prints help
// from them, so a verb never walks its own words.
#pragma once

#include <charconv>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace brambix::cli {

struct Option {
  std::string name;   // "--indent"
  std::string value;  // what it takes, shown in help ("2|4|tab", "PATH"); empty: a flag
  std::string help;
  std::vector<std::string> allowed;  // the closed set of values; empty: any value
  std::string fallback;              // the value when the option is not given; empty: none
  std::string refusal;               // set: the option is refused with this problem, and help omits it
  struct Range {
    long long min;
    long long max;
  };
  std::optional<Range> whole;  // set: the value is a whole number in this range, else a usage error
};

// --url-safe: present or not.
inline Option flag(std::string name, std::string help) { return {std::move(name), {}, std::move(help), {}, {}, {}}; }

// --type MIME, or --type=MIME.
inline Option valued(std::string name, std::string value, std::string help) {
  return {std::move(name), std::move(value), std::move(help), {}, {}, {}};
}

// --indent 2|4|tab: one of a closed set, with the value used when it is not given.
inline Option choice(std::string name, std::vector<std::string> allowed, std::string fallback, std::string help) {
  std::string shown;
  for (const auto& value : allowed) shown += (shown.empty() ? "" : "|") + value;
  return {std::move(name), std::move(shown), std::move(help), std::move(allowed), std::move(fallback), {}};
}

// --count N: a whole number from `min` to `max`. Any other value, out of range
// or not a number at all, is a usage error that names the range; nothing is
// clamped or replaced quietly. `fallback` ("" for none) is used when not given.
inline Option integer(std::string name, long long min, long long max, std::string fallback, std::string help) {
  return {std::move(name), "N", std::move(help), {}, std::move(fallback), {}, Option::Range{min, max}};
}

// The whole number written in full ("12", "-3"; not "12x", " 5" or "1.0").
inline std::optional<long long> readWholeNumber(std::string_view word) {
  long long value = 0;
  const char* end = word.data() + word.size();
  const auto [stop, problem] = std::from_chars(word.data(), end, value);
  if (word.empty() || problem != std::errc() || stop != end) return std::nullopt;
  return value;
}

// An option that is known only to be refused with a reason (a secret on the
// command line, say), so that the user learns why rather than "unknown option".
inline Option refused(std::string name, std::string problem) {
  return {std::move(name), {}, {}, {}, {}, std::move(problem)};
}

struct Positional {
  enum class Count { One, Optional, Many };
  std::string name;  // "FILE", "QUERY"
  Count count = Count::Optional;
};

inline Positional required(std::string name) { return {std::move(name), Positional::Count::One}; }
inline Positional optionalArgument(std::string name) { return {std::move(name), Positional::Count::Optional}; }
inline Positional repeated(std::string name) { return {std::move(name), Positional::Count::Many}; }

// FILE, or standard input when it is missing or "-": most verbs' only positional.
inline Positional inputFile() { return optionalArgument("FILE"); }

}  // namespace brambix::cli
