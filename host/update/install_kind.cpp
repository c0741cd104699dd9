/*
 * Decides how the running tree was installed from its marker file. A missing or unopenable marker
 * means NotInstalled; otherwise a later line equal to the package line means Package, and anything
 * else means SelfUpdating.
 */
#include "host/update/install_kind.h"

#include <fstream>
#include <sstream>

#include "host/update/tree_install.h"

namespace brambix::host::update {

// Skips the version line by starting after the first newline, so text without any newline, empty
// text included, is SelfUpdating. Example: "1.2.0\ninstall=package" matches on its second line.
InstallKind installKindOfMarker(std::string_view markerText) {
  std::size_t start = markerText.find('\n');
  while (start != std::string_view::npos) {
    ++start;
    const std::size_t end = markerText.find('\n', start);
    std::string_view line = markerText.substr(start, end == std::string_view::npos ? end : end - start);
    // A marker written on another system may end its lines with "\r\n".
    if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
    if (line == kPackageInstallLine) return InstallKind::Package;
    start = end;
  }
  return InstallKind::SelfUpdating;
}

InstallKind installKindOfTree(const std::string& treeDir) {
  std::ifstream marker(treeDir + "/" + kTreeMarkerName, std::ios::binary);
  if (!marker) return InstallKind::NotInstalled;
  std::stringstream text;
  text << marker.rdbuf();
  return installKindOfMarker(text.str());
}

}  // namespace brambix::host::update
