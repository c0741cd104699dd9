#include "core/tools/semver/sorting.h"

#include <algorithm>
#include <memory>

#include "core/tools/semver/calculator.h"

namespace brambix::semver {

Result<std::vector<std::string>> sortVersions(Ecosystem ecosystem, std::string_view versionsText) {
  const Adapter& adapter = *adapterFor(ecosystem);
  struct Item {
    std::string input;
    std::unique_ptr<Version> version;
  };
  std::vector<Item> items;
  for (std::string& input : splitVersionList(versionsText)) {
    auto version = adapter.parseVersion(input);
    if (!version) return makeError(input + ": " + version.error().message);
    items.push_back({std::move(input), std::move(version.value())});
  }
  std::stable_sort(items.begin(), items.end(),
                   [&](const Item& a, const Item& b) { return adapter.compare(*a.version, *b.version) < 0; });
  std::vector<std::string> out;
  out.reserve(items.size());
  for (Item& item : items) out.push_back(std::move(item.input));
  return out;
}

}  // namespace brambix::semver
