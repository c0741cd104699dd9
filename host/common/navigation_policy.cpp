#include "host/common/navigation_policy.h"

#include <algorithm>
#include <cctype>

namespace brambix::host {
namespace {

std::string lower(std::string_view text) {
  std::string out(text);
  std::transform(out.begin(), out.end(), out.begin(), [](unsigned char c) { return std::tolower(c); });
  return out;
}

std::string schemeOf(std::string_view url) {
  const std::size_t colon = url.find(':');
  if (colon == std::string_view::npos || colon == 0) return {};
  for (std::size_t i = 0; i < colon; ++i) {
    const char c = url[i];
    if (!(std::isalnum(static_cast<unsigned char>(c)) || c == '+' || c == '-' || c == '.')) return {};
  }
  return lower(url.substr(0, colon));
}

}  // namespace

std::string originOf(std::string_view url);

namespace {

bool opensInBrowser(std::string_view url) {
  const std::string scheme = schemeOf(url);
  return scheme == "http" || scheme == "https" || scheme == "mailto";
}

bool isOwn(std::string_view url, const OwnOrigins& own) {
  const std::string origin = originOf(url);
  return !origin.empty() && (origin == originOf(own.app) || (!own.dev.empty() && origin == originOf(own.dev)));
}

}  // namespace

std::string originOf(std::string_view url) {
  const std::string scheme = schemeOf(url);
  if (scheme.empty() || url.substr(scheme.size(), 3) != "://") return {};
  const std::size_t start = scheme.size() + 3;
  std::size_t end = url.find_first_of("/?#", start);
  if (end == std::string_view::npos) end = url.size();
  std::string authority(url.substr(start, end - start));
  // User information is no part of the origin, and could disguise the host.
  if (const std::size_t at = authority.rfind('@'); at != std::string::npos) authority.erase(0, at + 1);
  if (authority.empty()) return {};
  return scheme + "://" + lower(authority);
}

NavigationVerdict decideNavigation(const NavigationRequest& request, const OwnOrigins& own) {
  if (isOwn(request.url, own)) return request.newWindow ? NavigationVerdict::Refuse : NavigationVerdict::Allow;
  if (opensInBrowser(request.url))
    return request.byUser ? NavigationVerdict::OpenExternally : NavigationVerdict::Refuse;
  // Any other place with a host or a path of its own (file:, another scheme's host) is no page of ours.
  const std::string scheme = schemeOf(request.url);
  if (!scheme.empty() && request.url.substr(scheme.size(), 3) == "://") return NavigationVerdict::Refuse;
  // Local content without an origin of its own: about:srcdoc, blob: and data: frames.
  return request.newWindow ? NavigationVerdict::Refuse : NavigationVerdict::Allow;
}

bool mainFrameMayShow(std::string_view url, const OwnOrigins& own) { return isOwn(url, own); }

}  // namespace brambix::host
