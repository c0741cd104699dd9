// The per-user folders the host keeps its data in, following the XDG base
// directory rules: $XDG_DATA_HOME and $XDG_CACHE_HOME when they are absolute
// paths, else ~/.local/share and ~/.cache.
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "host/platform/platform.h"

namespace brambix::host {

using EnvLookup = std::function<std::optional<std::string>(std::string_view name)>;

// "<data home>/<identifier>", the application data folder.
std::string appDataDir(const EnvLookup& env, std::string_view home, std::string_view identifier);

// The web engine's folders: "<data home>/<identifier>/webkit" and
// "<cache home>/<identifier>/webkit".
WebStorageDirs webStorageDirs(const EnvLookup& env, std::string_view home, std::string_view identifier);

// "<cache home>/<identifier>/updates": a downloaded, verified update waits there.
std::string updateCacheDir(const EnvLookup& env, std::string_view home, std::string_view identifier);

}  // namespace brambix::host
