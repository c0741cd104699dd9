// Every reader of the three core ecosystems over arbitrary text: a version, a
// range and a list must answer a value or a message, never crash or hang.
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "core/tools/semver/calculator.h"
#include "core/tools/semver/sorting.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (size < 1) return 0;
  using brambix::semver::Ecosystem;
  const Ecosystem ecosystems[] = {Ecosystem::Cargo, Ecosystem::Composer, Ecosystem::Python};
  const Ecosystem ecosystem = ecosystems[data[0] % 3];
  const std::string_view text(reinterpret_cast<const char*>(data + 1), size - 1);
  const std::size_t cut = text.find('\n');
  const std::string_view range = text.substr(0, cut);
  const std::string_view versions = cut == std::string_view::npos ? std::string_view() : text.substr(cut + 1);
  auto report = brambix::semver::checkRange(ecosystem, range, versions);
  (void)report;
  auto compared = brambix::semver::compareVersions(ecosystem, range, versions);
  (void)compared;
  auto next = brambix::semver::nextVersions(ecosystem, range);
  (void)next;
  auto sorted = brambix::semver::sortVersions(ecosystem, versions);
  (void)sorted;
  return 0;
}
