// Unpacking an update archive (a .tar.gz of the application tree, paths
// relative to the tree's root) into an empty folder, refusing any entry that
// could write outside it.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace brambix::host::update {

// The entry's path inside the tree, without a leading "./" or a trailing "/";
// "" for the root itself. Nothing for an absolute path, an empty component or
// a ".." component.
std::optional<std::string> safeEntryPath(std::string_view name);

// A symbolic link at `linkPath` may point at `target` when the target is
// relative and climbs no folder (no ".." component): then every link leads
// further down the tree, and no chain of links can leave it.
bool isSafeLinkTarget(std::string_view target);

// Unpacks `archivePath` into the existing folder `destination`. Regular files,
// folders, symbolic links and hard links inside the tree only; their modes,
// without set-id bits. Nothing on success, else the reason.
std::optional<std::string> unpackArchive(const std::string& archivePath, const std::string& destination);

}  // namespace brambix::host::update
