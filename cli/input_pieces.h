// A verb's input read in pieces, so that a large file is never held whole: FILE,
// or standard input when there is none (or it is "-").
#pragma once

#include <cstddef>
#include <functional>
#include <istream>
#include <optional>
#include <string>

#include "core/lib/result.h"

namespace brambix::cli {

class InputPieces {
 public:
  // Opens FILE (an empty path or "-" reads `standardInput`); fails with
  // "Cannot read {path}: {reason}".
  static Result<InputPieces> open(const std::string& path, std::istream& standardInput);

  // Fills `buffer` with up to `size` bytes, short only at the end or on a failure.
  std::size_t read(char* buffer, std::size_t size);
  // True when reading stopped for another reason than the end of the input.
  bool failed() const { return failed_; }
  // "Cannot read {name}: {reason}", or "Cannot read {name}." when there is no reason.
  std::string failure() const;

  InputPieces(InputPieces&& other) noexcept;
  InputPieces& operator=(InputPieces&&) = delete;
  ~InputPieces();

 private:
  InputPieces(std::string name, int fd, std::istream* stream);

  std::string name_;
  int fd_;                // a file or the process's standard input; -1 for an in-memory stream
  bool ownsFd_ = false;
  std::istream* stream_;  // standard input given as a stream (the tests'), else null
  bool failed_ = false;
  int error_ = 0;
};

// Feeds the whole input to `consume` in pieces of `pieceSize` bytes; answers the
// failure's message, or nothing when all of it was read.
std::optional<std::string> forEachPiece(InputPieces& input, std::size_t pieceSize,
                                        const std::function<void(const char*, std::size_t)>& consume);

}  // namespace brambix::cli
