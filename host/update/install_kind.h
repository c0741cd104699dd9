// What kind of installed copy the host runs as, read from the tree marker
// (brambix-version.txt): its first line is the version; a later line
// "install=package" is written when the tree is packaged for a system package
// manager. Such a tree belongs to the package manager (root-owned, replaced by
// the package's own upgrades), so the host may tell about a newer version but
// must never download an archive for it or swap the folder.
#pragma once

#include <string>
#include <string_view>

namespace brambix::host::update {

enum class InstallKind {
  NotInstalled,  // no marker: a build folder, which never replaces itself
  SelfUpdating,  // a per-user install (cmake --install): updates swap the tree
  Package,       // installed by the system's package manager
};

inline constexpr char kPackageInstallLine[] = "install=package";
inline constexpr char kUpdateThroughPackageManager[] =
    "Brambix was installed by the system's package manager: update it through your package manager.";

// Reads the marker's text; lines after the first are "key=value" settings.
InstallKind installKindOfMarker(std::string_view markerText);

// The kind of the tree in `treeDir` (the executable's folder).
InstallKind installKindOfTree(const std::string& treeDir);

}  // namespace brambix::host::update
