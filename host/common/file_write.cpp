/*
 * Writes files with POSIX calls and reports each failure as the text of its errno;
 * replaceFileAtomically builds on the other two, creating the folder chain, writing a temporary
 * file beside the target and renaming it into place.
 */
#include "host/common/file_write.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

namespace brambix::host {
namespace {

std::string systemError(int code) { return std::strerror(code); }

}  // namespace

std::optional<std::string> writeWholeFile(const std::string& path, std::string_view bytes) {
  const int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0666);
  if (fd < 0) return systemError(errno);
  std::size_t written = 0;
  // write may store fewer bytes than asked, so the loop resumes from the count written, and an
  // interrupted call is retried.
  while (written < bytes.size()) {
    const ssize_t n = ::write(fd, bytes.data() + written, bytes.size() - written);
    if (n < 0) {
      if (errno == EINTR) continue;
      // errno is saved first because close may change it.
      const int code = errno;
      ::close(fd);
      return systemError(code);
    }
    written += static_cast<std::size_t>(n);
  }
  // close() is where a full disk on some file systems is reported.
  if (::close(fd) != 0) return systemError(errno);
  return std::nullopt;
}

std::optional<std::string> makeDirectories(const std::string& dir) {
  if (dir.empty()) return systemError(ENOENT);
  // Each prefix up to a slash is created in turn, the search starting at 1 so a leading slash is
  // skipped: "/a/b" makes "/a", then "/a/b".
  for (std::size_t slash = dir.find('/', 1);; slash = dir.find('/', slash + 1)) {
    const std::string part = dir.substr(0, slash);
    if (::mkdir(part.c_str(), 0777) != 0 && errno != EEXIST) return systemError(errno);
    if (slash == std::string::npos) break;
  }
  struct stat info {};
  // mkdir accepts any existing path, so stat checks that the result is a folder.
  if (::stat(dir.c_str(), &info) != 0) return systemError(errno);
  if (!S_ISDIR(info.st_mode)) return systemError(ENOTDIR);
  return std::nullopt;
}

std::optional<std::string> replaceFileAtomically(const std::string& dir, const std::string& name,
                                                 std::string_view bytes) {
  if (auto error = makeDirectories(dir)) return error;
  const std::string target = dir + "/" + name;
  const std::string temporary = target + ".tmp";
  if (auto error = writeWholeFile(temporary, bytes)) return error;
  if (::rename(temporary.c_str(), target.c_str()) != 0) return systemError(errno);
  return std::nullopt;
}

}  // namespace brambix::host
