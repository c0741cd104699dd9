/*
 * Reads a verb's input in fixed-size pieces from an opened file, the process's standard input or a
 * given istream. open picks the source, and read fills a buffer completely unless the input ends
 * or fails. forEachPiece drives read and turns failed() into the message from failure(). Only
 * descriptors opened here are closed, and a move passes that duty on.
 */
#include "cli/input_pieces.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <iostream>
#include <memory>

namespace brambix::cli {

InputPieces::InputPieces(std::string name, int fd, std::istream* stream)
    : name_(std::move(name)), fd_(fd), stream_(stream) {}

InputPieces::InputPieces(InputPieces&& other) noexcept
    : name_(std::move(other.name_)),
      fd_(other.fd_),
      ownsFd_(other.ownsFd_),
      stream_(other.stream_),
      failed_(other.failed_),
      error_(other.error_) {
  // Clearing this keeps the moved-from object from closing the descriptor the new one still uses.
  other.ownsFd_ = false;
}

InputPieces::~InputPieces() {
  if (ownsFd_) close(fd_);
}

Result<InputPieces> InputPieces::open(const std::string& path, std::istream& standardInput) {
  if (path.empty() || path == "-") {
    // The process's own standard input is read straight from its descriptor.
    if (&standardInput == &std::cin) return InputPieces("standard input", STDIN_FILENO, nullptr);
    return InputPieces("standard input", -1, &standardInput);
  }
  const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
  if (fd < 0) return makeError("Cannot read " + path + ": " + std::strerror(errno));
  posix_fadvise(fd, 0, 0, POSIX_FADV_SEQUENTIAL);
  InputPieces input(path, fd, nullptr);
  input.ownsFd_ = true;
  return input;
}

std::size_t InputPieces::read(char* buffer, std::size_t size) {
  std::size_t filled = 0;
  if (stream_) {
    // Keeps reading while the stream is good, adding each gcount(). The end of input sets eof and
    // fail, which stops the loop without counting as a failure.
    while (filled < size && *stream_) {
      stream_->read(buffer + filled, static_cast<std::streamsize>(size - filled));
      filled += static_cast<std::size_t>(stream_->gcount());
    }
    if (stream_->bad()) failed_ = true;
    return filled;
  }
  // A negative return with EINTR falls through and retries. A return of 0 ends the loop at the end
  // of the input.
  while (filled < size && !failed_) {
    const ssize_t got = ::read(fd_, buffer + filled, size - filled);
    if (got > 0) {
      filled += static_cast<std::size_t>(got);
    } else if (got == 0) {
      break;
    } else if (errno != EINTR) {
      failed_ = true;
      error_ = errno;
    }
  }
  return filled;
}

std::string InputPieces::failure() const {
  // error_ is 0 for stream failures, which gives the form ending in a period.
  return "Cannot read " + name_ + (error_ ? ": " + std::string(std::strerror(error_)) : ".");
}

std::optional<std::string> forEachPiece(InputPieces& input, std::size_t pieceSize,
                                        const std::function<void(const char*, std::size_t)>& consume) {
  const auto piece = std::make_unique_for_overwrite<char[]>(pieceSize);
  for (;;) {
    const std::size_t got = input.read(piece.get(), pieceSize);
    if (got > 0) consume(piece.get(), got);
    if (input.failed()) return input.failure();
    // A piece shorter than pieceSize marks the end. Its bytes were already consumed above, before
    // the failure check.
    if (got < pieceSize) return std::nullopt;
  }
}

}  // namespace brambix::cli
