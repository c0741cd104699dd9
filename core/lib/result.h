// Errors as values: every core routine that can fail returns Result<T>.
// No exception crosses the core's API; the message is the user-facing sentence.
#pragma once

#include <optional>
#include <string>
#include <utility>
#include <variant>

namespace brambix {

// Where in the input an error was found. Columns and offsets count UTF-16 code
// units, the way the interface measures text; line and column are 1-based.
struct Position {
  int line = 0;
  int column = 0;
  long long offset = -1;  // code-unit offset from the start, or -1 when unknown
};

struct Error {
  std::string message;  // UTF-8
  std::optional<Position> position;
};

// "Line {line}, column {column}: {message}" when a line is known, else the message.
std::string describeError(const Error& error);

template <class T>
class [[nodiscard]] Result {
 public:
  Result(T value) : state_(std::move(value)) {}      // NOLINT: implicit by design
  Result(Error error) : state_(std::move(error)) {}  // NOLINT

  bool ok() const { return state_.index() == 0; }
  explicit operator bool() const { return ok(); }

  T& value() & { return std::get<0>(state_); }
  const T& value() const& { return std::get<0>(state_); }
  T&& value() && { return std::get<0>(std::move(state_)); }
  const Error& error() const { return std::get<1>(state_); }

 private:
  std::variant<T, Error> state_;
};

inline Error makeError(std::string message) { return Error{std::move(message), std::nullopt}; }
inline Error makeError(std::string message, Position position) { return Error{std::move(message), position}; }

}  // namespace brambix
