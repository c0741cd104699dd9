/*
 * Reads a verb's input either from a descriptor (an opened file or the process's standard input)
 * or from a given istream. readSome makes a single read and records a failure in failed_ and
 * error_. read loops over readSome to fill a buffer, and whole and eachPiece are built on read.
 * eachLine uses readSome directly, so lines from a terminal are handed on as they arrive instead
 * of waiting for a full 64 KiB piece. Only descriptors opened here are closed, and a move hands
 * that duty to the new object.
 */
#include "cli/input.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <iostream>
#include <memory>

namespace brambix::cli {

Input::Input(std::string name, int fd, std::istream* stream) : name_(std::move(name)), fd_(fd), stream_(stream) {}

Input::Input(Input&& other) noexcept
    : name_(std::move(other.name_)),
      fd_(other.fd_),
      ownsFd_(other.ownsFd_),
      stream_(other.stream_),
      failed_(other.failed_),
      error_(other.error_) {
  // Without this, the moved-from object's destructor would close the descriptor the new object
  // still reads.
  other.ownsFd_ = false;
}

Input::~Input() {
  if (ownsFd_) close(fd_);
}

Result<Input> Input::open(const std::string& path, std::istream& standardInput) {
  if (path.empty() || path == "-") {
    // The process's own standard input is read straight from its descriptor.
    if (&standardInput == &std::cin) return Input("standard input", STDIN_FILENO, nullptr);
    return Input("standard input", -1, &standardInput);
  }
  const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
  if (fd < 0) return makeError("Cannot read " + path + ": " + std::strerror(errno));
  // This is only an advisory hint to the kernel, and its result is not checked.
  posix_fadvise(fd, 0, 0, POSIX_FADV_SEQUENTIAL);
  Input input(path, fd, nullptr);
  input.ownsFd_ = true;
  return input;
}

std::size_t Input::readSome(char* buffer, std::size_t size) {
  if (failed_ || size == 0) return 0;
  if (stream_) {
    // A stream already at its end or in a failed state reads nothing. Only bad() counts as a
    // failure, because a short read sets eof and fail at a normal end.
    if (!*stream_) return 0;
    stream_->read(buffer, static_cast<std::streamsize>(size));
    if (stream_->bad()) failed_ = true;
    return static_cast<std::size_t>(stream_->gcount());
  }
  for (;;) {
    const ssize_t got = ::read(fd_, buffer, size);
    // A return of 0 is the end of the file. EINTR retries the read, and any other error is
    // recorded for failure().
    if (got >= 0) return static_cast<std::size_t>(got);
    if (errno != EINTR) {
      failed_ = true;
      error_ = errno;
      return 0;
    }
  }
}

std::size_t Input::read(char* buffer, std::size_t size) {
  std::size_t filled = 0;
  while (filled < size) {
    const std::size_t got = readSome(buffer + filled, size - filled);
    if (got == 0) break;
    filled += got;
  }
  return filled;
}

Error Input::failure() const {
  // error_ stays 0 for stream failures, which gives "Cannot read standard input."
  return makeError("Cannot read " + name_ + (error_ ? ": " + std::string(std::strerror(error_)) : "."));
}

Result<std::string> Input::whole() {
  // A regular file (or standard input redirected from one) is read in one piece
  // one byte longer than what is left of it, so the end shows on the first read.
  std::size_t piece = std::size_t{1} << 20;
  struct stat info {};
  if (fd_ >= 0 && fstat(fd_, &info) == 0 && S_ISREG(info.st_mode)) {
    const off_t at = lseek(fd_, 0, SEEK_CUR);
    // For a 1,000-byte file read from offset 0, piece is 1,001. The first read returns 1,000,
    // which is less than piece, so the loop ends without a second read call.
    if (at >= 0 && info.st_size > at) piece = static_cast<std::size_t>(info.st_size - at) + 1;
  }
  std::string text;
  for (;;) {
    const std::size_t had = text.size();
    text.resize(had + piece);
    const std::size_t got = read(text.data() + had, piece);
    // This shrinks the string back to the bytes that actually arrived, so no unread tail of the
    // piece remains.
    text.resize(had + got);
    if (failed_) return failure();
    if (got < piece) return text;
  }
}

std::optional<Error> Input::eachPiece(std::size_t pieceSize,
                                      const std::function<void(const char*, std::size_t)>& consume) {
  const auto piece = std::make_unique_for_overwrite<char[]>(pieceSize);
  for (;;) {
    const std::size_t got = read(piece.get(), pieceSize);
    if (got > 0) consume(piece.get(), got);
    if (failed_) return failure();
    // A short piece means the input has ended, because read only stops short at the end or on a
    // failure.
    if (got < pieceSize) return std::nullopt;
  }
}

std::optional<Error> Input::eachLine(const std::function<bool(std::string_view)>& consume,
                                     const std::function<void()>& afterBatch) {
  std::string pending;
  char piece[1 << 16];
  for (;;) {
    const std::size_t got = readSome(piece, sizeof piece);
    if (got == 0) {
      if (failed_) return failure();
      // A last line without a line break is still delivered, and its answer is ignored since
      // reading ends anyway.
      if (!pending.empty()) consume(pending);
      return std::nullopt;
    }
    pending.append(piece, got);
    std::size_t start = 0;
    for (std::size_t end; (end = pending.find('\n', start)) != std::string::npos; start = end + 1)
      if (!consume(std::string_view(pending).substr(start, end - start))) return std::nullopt;
    // The unfinished line after the last break is kept in pending and completed by the next read.
    pending.erase(0, start);
    if (afterBatch) afterBatch();
  }
}

}  // namespace brambix::cli
