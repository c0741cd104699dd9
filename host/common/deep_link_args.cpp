/*
 * Picks out the launch arguments that are links of the given scheme, comparing the scheme without
 * regard to case and keeping each match whole, in order.
 */
#include "host/common/deep_link_args.h"

#include <cctype>

namespace brambix::host {

std::vector<std::string> linkArguments(std::span<const char* const> arguments, std::string_view scheme) {
  std::vector<std::string> links;
  for (const char* argument : arguments) {
    const std::string_view text(argument ? argument : "");
    // A null argument counts as empty; with scheme "x", "x:" passes and "x" alone does not.
    if (text.size() <= scheme.size() || text[scheme.size()] != ':') continue;
    bool same = true;
    for (std::size_t i = 0; i < scheme.size() && same; ++i) {
      same = std::tolower(static_cast<unsigned char>(text[i])) == std::tolower(static_cast<unsigned char>(scheme[i]));
    }
    if (same) links.emplace_back(text);
  }
  return links;
}

}  // namespace brambix::host
