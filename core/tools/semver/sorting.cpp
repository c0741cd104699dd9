/*
 * Parses each listed version with the ecosystem's adapter and returns the input strings in
 * ascending order, equal versions kept in input order. When every parsed version supplies a
 * non-empty order key, it sorts key and index pairs; otherwise it sorts the items with the
 * adapter's compare.
 */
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
    // The first unparsable entry aborts the whole sort.
    if (!version) return makeError(input + ": " + version.error().message);
    items.push_back({std::move(input), std::move(version.value())});
  }
  std::vector<std::string> out;
  out.reserve(items.size());
  // One version with an empty key sends the whole list down the compare path, so a single ordering
  // rule applies to every item.
  const bool keyed =
      std::all_of(items.begin(), items.end(), [](const Item& item) { return !item.version->orderKey().empty(); });
  if (keyed) {
    // Short keys side by side sort much faster than comparisons that chase each version's parts.
    std::vector<std::pair<std::string, std::size_t>> keys;
    keys.reserve(items.size());
    for (std::size_t i = 0; i < items.size(); ++i) keys.emplace_back(items[i].version->orderKey(), i);
    // stable_sort keeps versions with equal keys, such as Python's 1.0 and 1.0.0, in input order.
    std::stable_sort(keys.begin(), keys.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
    // Inputs are moved out by index; each index appears exactly once.
    for (const auto& [key, index] : keys) out.push_back(std::move(items[index].input));
    return out;
  }
  std::stable_sort(items.begin(), items.end(),
                   [&](const Item& a, const Item& b) { return adapter.compare(*a.version, *b.version) < 0; });
  for (Item& item : items) out.push_back(std::move(item.input));
  return out;
}

}  // namespace brambix::semver
