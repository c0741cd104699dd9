/*
 * Builds the host's per-user data and cache paths by joining the identifier and sub-folder names
 * onto an XDG base folder or a home-relative fallback.
 */
#include "host/app/user_dirs.h"

namespace brambix::host {
namespace {

std::string baseDir(const EnvLookup& env, std::string_view variable, std::string_view home, std::string_view fallback) {
  // The XDG rules say a relative value is invalid and must be ignored.
  if (const auto value = env(variable); value && !value->empty() && value->front() == '/') {
    return *value;
  }
  std::string dir(home);
  // A trailing slash on home is dropped so the fallback has a single slash: "/home/u/" gives
  // "/home/u/.cache".
  if (!dir.empty() && dir.back() == '/') dir.pop_back();
  return dir + "/" + std::string(fallback);
}

std::string join(std::string dir, std::string_view name) {
  // Adds a separating slash only when `dir` lacks one, so "a/" and "a" both join to "a/name".
  if (dir.empty() || dir.back() != '/') dir.push_back('/');
  return dir + std::string(name);
}

}  // namespace

std::string appDataDir(const EnvLookup& env, std::string_view home, std::string_view identifier) {
  return join(baseDir(env, "XDG_DATA_HOME", home, ".local/share"), identifier);
}

WebStorageDirs webStorageDirs(const EnvLookup& env, std::string_view home, std::string_view identifier) {
  return {
      join(appDataDir(env, home, identifier), "webkit"),
      join(join(baseDir(env, "XDG_CACHE_HOME", home, ".cache"), identifier), "webkit"),
  };
}

std::string updateCacheDir(const EnvLookup& env, std::string_view home, std::string_view identifier) {
  return join(join(baseDir(env, "XDG_CACHE_HOME", home, ".cache"), identifier), "updates");
}

}  // namespace brambix::host
