#include "host/update/tree_install.h"

#include <fcntl.h>
#include <stdio.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <filesystem>
#include <system_error>

#include "host/update/archive_unpack.h"

namespace fs = std::filesystem;

namespace brambix::host::update {
namespace {

// Removes a folder on every path out of installTree unless released.
class FolderGuard {
 public:
  explicit FolderGuard(std::string path) : path_(std::move(path)) {}
  ~FolderGuard() {
    if (path_.empty()) return;
    std::error_code ignored;
    fs::remove_all(path_, ignored);
  }
  void release() { path_.clear(); }

 private:
  std::string path_;
};

bool isExecutableFile(const fs::path& path) {
  struct stat info {};
  return lstat(path.c_str(), &info) == 0 && S_ISREG(info.st_mode) && (info.st_mode & S_IXUSR);
}

bool isRegularFile(const fs::path& path) {
  struct stat info {};
  return lstat(path.c_str(), &info) == 0 && S_ISREG(info.st_mode);
}

// ".<tree's name>.": the start of the hidden names beside the tree.
std::string siblingPrefix(const fs::path& tree) {
  std::string prefix(1, '.');
  prefix += tree.filename().string();
  prefix += '.';
  return prefix;
}

// A hidden, unique name beside `tree`: "<parent>/.<name>.<what>-XXXXXX".
std::optional<std::string> makeSibling(const fs::path& tree, const char* what) {
  std::string pattern = (tree.parent_path() / (siblingPrefix(tree) + what + "-XXXXXX")).string();
  if (!mkdtemp(pattern.data())) return std::nullopt;
  return pattern;
}

// Leftovers of an install that was cut off (the process ended half-way).
void removeStaleSiblings(const fs::path& tree) {
  const std::string prefix = siblingPrefix(tree);
  std::error_code error;
  for (const auto& entry : fs::directory_iterator(tree.parent_path(), error)) {
    const std::string name = entry.path().filename().string();
    if (name.rfind(prefix + "update-", 0) == 0 || name.rfind(prefix + "old-", 0) == 0) {
      std::error_code ignored;
      fs::remove_all(entry.path(), ignored);
    }
  }
}

// Swaps `staged` into `tree`'s place; afterwards `staged` holds the old tree.
bool swapTrees(const std::string& tree, const std::string& staged, SwapMethod method) {
  if (method == SwapMethod::Exchange) {
    if (renameat2(AT_FDCWD, staged.c_str(), AT_FDCWD, tree.c_str(), RENAME_EXCHANGE) == 0) {
      return true;
    }
    // Only a file system without the exchange falls back to two renames.
    if (errno != EINVAL && errno != ENOSYS && errno != EOPNOTSUPP) return false;
  }
  const auto aside = makeSibling(tree, "old");
  if (!aside) return false;
  // The old tree goes over the empty folder just made, then the new one in.
  if (rename(tree.c_str(), aside->c_str()) != 0) {
    rmdir(aside->c_str());
    return false;
  }
  if (rename(staged.c_str(), tree.c_str()) != 0) {
    rename(aside->c_str(), tree.c_str());  // roll back: the old tree stays in use
    return false;
  }
  // Leave the old tree where the caller removes what it staged.
  if (rename(aside->c_str(), staged.c_str()) != 0) {
    std::error_code ignored;
    fs::remove_all(*aside, ignored);
  }
  return true;
}

}  // namespace

std::optional<std::string> installTree(const std::string& installedTree, const std::string& archivePath,
                                       SwapMethod method) {
  const fs::path tree = fs::path(installedTree).lexically_normal();
  const fs::path treePath = tree.has_filename() ? tree : tree.parent_path();
  if (!isRegularFile(treePath / kTreeMarkerName)) {
    return "This copy of the application is not an installed tree (" + treePath.string() + " has no " +
           kTreeMarkerName + "), so it cannot replace itself.";
  }
  removeStaleSiblings(treePath);

  const auto staged = makeSibling(treePath, "update");
  if (!staged) return std::string(kMoveFailed);
  FolderGuard cleanup(*staged);
  // The new tree gets the installed folder's permissions (mkdtemp makes it private).
  struct stat info {};
  if (stat(treePath.c_str(), &info) == 0) chmod(staged->c_str(), info.st_mode & 07777);

  if (auto error = unpackArchive(archivePath, *staged)) return error;
  if (!isExecutableFile(fs::path(*staged) / kExecutableName) || !isRegularFile(fs::path(*staged) / kTreeMarkerName)) {
    return std::string("The update archive does not hold the application (") + kExecutableName + " and " +
           kTreeMarkerName + ").";
  }
  if (!swapTrees(treePath.string(), *staged, method)) return std::string(kMoveFailed);
  // `staged` now holds the old tree, which the guard removes. The running
  // process keeps its open files; the next start uses the new tree.
  return std::nullopt;
}

}  // namespace brambix::host::update
