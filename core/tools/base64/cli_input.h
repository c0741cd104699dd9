// The input of a `brambix base64` verb, read in pieces: FILE, or standard input
// when there is none (or it is "-").
#pragma once

#include <cstddef>
#include <fstream>
#include <istream>
#include <memory>
#include <string>

#include "core/lib/result.h"

namespace brambix::cli {

class InputPieces {
 public:
  // Opens FILE (an empty path or "-" reads `standardInput`).
  static Result<InputPieces> open(const std::string& path, std::istream& standardInput);

  // Fills `buffer` with up to `size` bytes, short only at the end; 0 at the end.
  std::size_t read(char* buffer, std::size_t size);
  // True when reading stopped for another reason than the end of the input.
  bool failed() const { return failed_; }
  std::string failure() const;

  InputPieces(InputPieces&&) = default;

 private:
  InputPieces(std::string path, std::istream& standardInput);

  std::string path_;
  std::unique_ptr<std::ifstream> file_;  // held by pointer, so moving keeps stream_ valid
  std::istream* stream_;
  bool failed_ = false;
};

}  // namespace brambix::cli
