/*
 * Puts a named file or the caller's standard input behind one stream pointer, so the base64 verbs
 * read either source the same way. open chooses the source and opens files in binary mode. read
 * fills the caller's buffer and records hard read errors. failure names the source in its message.
 */
#include "core/tools/base64/cli_input.h"

#include <cerrno>
#include <cstring>

namespace brambix::cli {

InputPieces::InputPieces(std::string path, std::istream& standardInput)
    : path_(std::move(path)), stream_(&standardInput) {}

Result<InputPieces> InputPieces::open(const std::string& path, std::istream& standardInput) {
  // An empty path or "-" leaves path_ empty, which failure() reports as "standard input".
  if (path.empty() || path == "-") return InputPieces("", standardInput);
  InputPieces input(path, standardInput);
  input.file_ = std::make_unique<std::ifstream>(path, std::ios::binary);
  if (!*input.file_) return makeError("Cannot read " + path + ": " + std::strerror(errno));
  input.stream_ = input.file_.get();
  return input;
}

std::size_t InputPieces::read(char* buffer, std::size_t size) {
  std::size_t filled = 0;
  while (filled < size && *stream_) {
    stream_->read(buffer + filled, static_cast<std::streamsize>(size - filled));
    filled += static_cast<std::size_t>(stream_->gcount());
  }
  // Reaching the end sets eofbit and failbit, which is normal here; only badbit marks a real read
  // error.
  if (stream_->bad()) failed_ = true;
  return filled;
}

std::string InputPieces::failure() const {
  return "Cannot read " + (path_.empty() ? std::string("standard input") : path_) + ".";
}

}  // namespace brambix::cli
