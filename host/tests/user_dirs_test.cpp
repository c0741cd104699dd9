/*
 * Checks that the web storage and app data folders follow the XDG base-directory rules.
 * XDG_DATA_HOME and XDG_CACHE_HOME are used when they are absolute. Otherwise the folders fall
 * back to .local/share and .cache under home, followed by the app id and, for web storage,
 * "webkit".
 */
#include "host/app/user_dirs.h"

#include <gtest/gtest.h>

#include <map>

namespace brambix::host {
namespace {

// The map is captured by copy, so the lookup outlives its argument.
EnvLookup envOf(std::map<std::string, std::string> values) {
  return [values](std::string_view name) -> std::optional<std::string> {
    const auto it = values.find(std::string(name));
    if (it == values.end()) return std::nullopt;
    return it->second;
  };
}

TEST(UserDirs, FollowTheXdgRules) {
  struct Case {
    std::map<std::string, std::string> env;
    std::string data, cache;
  };
  const Case cases[] = {
      {{}, "/home/ada/.local/share/app.x/webkit", "/home/ada/.cache/app.x/webkit"},
      {{{"XDG_DATA_HOME", "/data"}, {"XDG_CACHE_HOME", "/tmp/c/"}}, "/data/app.x/webkit", "/tmp/c/app.x/webkit"},
      // Relative or empty values are invalid and ignored.
      {{{"XDG_DATA_HOME", "rel/data"}, {"XDG_CACHE_HOME", ""}},
       "/home/ada/.local/share/app.x/webkit",
       "/home/ada/.cache/app.x/webkit"},
  };
  for (const auto& c : cases) {
    const WebStorageDirs dirs = webStorageDirs(envOf(c.env), "/home/ada/", "app.x");
    EXPECT_EQ(dirs.data, c.data);
    EXPECT_EQ(dirs.cache, c.cache);
  }
  // appDataDir stops at the app id, without the "webkit" part.
  EXPECT_EQ(appDataDir(envOf({}), "/root", "app.x"), "/root/.local/share/app.x");
}

}  // namespace
}  // namespace brambix::host
