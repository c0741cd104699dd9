// What a verb declares it takes: options (flags, and options with a value) and
// positionals. The registry parses a command line against these and prints help
// from them, so a verb never walks its own words.
#pragma once

#include <charconv>
#include <optional>
#include <string_view>

namespace brambix::cli {

// Every text is a string literal's view, so that a verb's declaration is a constant
// table: a start of the command builds no strings, however many tools it holds.
struct Option {
  std::string_view name;   // "--indent"
  std::string_view value;  // what it takes, shown in help ("2|4|tab", "PATH"); empty: a flag
  std::string_view help;
  std::string_view allowed;   // the closed set of values, "|" between them; empty: any value
  std::string_view fallback;  // the value when the option is not given; empty: none
  std::string_view refusal;   // set: the option is refused with this problem, and help omits it
  struct Range {
    long long min;
    long long max;
  };
  std::optional<Range> whole;  // set: the value is a whole number in this range, else a usage error
};

// --url-safe: present or not.
constexpr Option flag(std::string_view name, std::string_view help) { return {name, {}, help, {}, {}, {}, {}}; }

// --type MIME, or --type=MIME.
constexpr Option valued(std::string_view name, std::string_view value, std::string_view help) {
  return {name, value, help, {}, {}, {}, {}};
}

// --indent 2|4|tab: one of a closed set ("2|4|tab"), with the value used when it is not given.
constexpr Option choice(std::string_view name, std::string_view allowed, std::string_view fallback,
                        std::string_view help) {
  return {name, allowed, help, allowed, fallback, {}, {}};
}

// --count N: a whole number from `min` to `max`. Any other value, out of range
// or not a number at all, is a usage error that names the range; nothing is
// clamped or replaced quietly. `fallback` ("" for none) is used when not given.
constexpr Option integer(std::string_view name, long long min, long long max, std::string_view fallback,
                         std::string_view help) {
  return {name, "N", help, {}, fallback, {}, Option::Range{min, max}};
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
constexpr Option refused(std::string_view name, std::string_view problem) {
  return {name, {}, {}, {}, {}, problem, {}};
}

struct Positional {
  enum class Count { One, Optional, Many };
  std::string_view name;  // "FILE", "QUERY"
  Count count = Count::Optional;
};

constexpr Positional required(std::string_view name) { return {name, Positional::Count::One}; }
constexpr Positional optionalArgument(std::string_view name) { return {name, Positional::Count::Optional}; }
constexpr Positional repeated(std::string_view name) { return {name, Positional::Count::Many}; }

// FILE, or standard input when it is missing or "-": most verbs' only positional.
constexpr Positional inputFile() { return optionalArgument("FILE"); }

}  // namespace brambix::cli
