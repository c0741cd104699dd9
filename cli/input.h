// A verb's input: FILE, or standard input when there is none (or it is "-"). It
// is read whole, in pieces of a chosen size, or line by line; pieces and lines
// keep memory constant, so a large file is never held whole.
#pragma once

#include <cstddef>
#include <functional>
#include <istream>
#include <optional>
#include <string>
#include <string_view>

#include "core/lib/result.h"

namespace brambix::cli {

class Input {
 public:
  // Opens FILE (an empty path or "-" reads `standardInput`); fails with
  // "Cannot read {path}: {reason}".
  static Result<Input> open(const std::string& path, std::istream& standardInput);

  // Fills `buffer` with up to `size` bytes, short only at the end or on a failure.
  std::size_t read(char* buffer, std::size_t size);
  // True when reading stopped for another reason than the end of the input.
  bool failed() const { return failed_; }
  // "Cannot read {name}: {reason}", or "Cannot read {name}." when there is no reason.
  Error failure() const;

  // The rest of the input in one string, sized up front when it is a regular file.
  Result<std::string> whole();
  // Feeds the rest of the input to `consume` in pieces of `pieceSize` bytes (the
  // last one shorter); answers the read failure, if any.
  std::optional<Error> eachPiece(std::size_t pieceSize, const std::function<void(const char*, std::size_t)>& consume);
  // Feeds each line, without its line break, to `consume` as soon as it has
  // arrived (a terminal's lines one by one); `consume` answers false to stop.
  // `afterBatch` runs whenever the lines that arrived so far were all consumed.
  std::optional<Error> eachLine(const std::function<bool(std::string_view)>& consume,
                                const std::function<void()>& afterBatch = {});

  Input(Input&& other) noexcept;
  Input& operator=(Input&&) = delete;
  ~Input();

 private:
  Input(std::string name, int fd, std::istream* stream);
  // One read of at most `size` bytes: whatever has arrived, 0 only at the end or on a failure.
  std::size_t readSome(char* buffer, std::size_t size);

  std::string name_;
  int fd_;  // a file or the process's standard input; -1 for an in-memory stream
  bool ownsFd_ = false;
  std::istream* stream_;  // standard input given as a stream (the tests'), else null
  bool failed_ = false;
  int error_ = 0;
};

}  // namespace brambix::cli
