// Replacing the installed application tree with the one in an update archive.
//
// Layout: the installed tree is one folder, <prefix>/lib/brambix/, holding
// the executable "brambix-desktop" and "brambix-version.txt" (which marks the
// folder as an installed tree; a build folder never has it, so a development
// build never replaces its own build output). The archive holds the same
// tree, paths relative to its root.
#pragma once

#include <optional>
#include <string>

namespace brambix::host::update {

inline constexpr char kExecutableName[] = "brambix-desktop";
inline constexpr char kTreeMarkerName[] = "brambix-version.txt";
inline constexpr char kMoveFailed[] = "Failed to move the new app into place";

enum class SwapMethod {
  Exchange,    // renameat2(RENAME_EXCHANGE), falling back to two renames
  TwoRenames,  // old tree aside, new tree in, old tree back when that fails
};

// Unpacks the archive into a new folder beside `installedTree` (so on the same
// file system), checks that it holds the executable and the marker, swaps it
// with the installed tree and removes the old one. On any failure the
// installed tree is left as it was and the new folder is removed.
std::optional<std::string> installTree(const std::string& installedTree, const std::string& archivePath,
                                       SwapMethod method = SwapMethod::Exchange);

}  // namespace brambix::host::update
