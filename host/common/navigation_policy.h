// Where the window's page may go. It shows the application's own pages only: a
// script that sends it elsewhere (location.href = …) is refused, and an address
// the user follows to another site opens in the system browser instead of
// replacing the application. No frame loads a remote page either; frames of
// local content (srcdoc, blob: and data: previews) are left to the page's own
// sandboxing.
#pragma once

#include <string>
#include <string_view>

namespace brambix::host {

enum class NavigationVerdict { Allow, OpenExternally, Refuse };

struct NavigationRequest {
  std::string_view url;
  bool byUser = false;     // a user gesture (a click, a submitted form), not a script
  bool newWindow = false;  // target="_blank" or window.open
};

// The pages' own origins: `appOrigin` such as "brambix://app" and, in
// development, the development server's (e.g. "http://127.0.0.1:5173").
struct OwnOrigins {
  std::string_view app;
  std::string_view dev;
};

// Before a navigation starts, in any frame.
NavigationVerdict decideNavigation(const NavigationRequest& request, const OwnOrigins& own);

// When the main frame's document arrives: only the pages' own origins.
bool mainFrameMayShow(std::string_view url, const OwnOrigins& own);

// "scheme://host[:port]" of an absolute address, scheme and host lower-cased,
// without user information; empty when it has none (about:blank, data:, mailto:).
std::string originOf(std::string_view url);

}  // namespace brambix::host
