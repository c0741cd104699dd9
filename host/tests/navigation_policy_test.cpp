#include "host/common/navigation_policy.h"

#include <gtest/gtest.h>

namespace brambix::host {
namespace {

constexpr OwnOrigins kOwn{"brambix://app", "http://127.0.0.1:5173"};
using enum NavigationVerdict;

TEST(NavigationPolicy, KeepsThePageOnItsOwnOriginsAndSendsUsersElsewhereToTheBrowser) {
  struct Case {
    const char* url;
    bool byUser;
    bool newWindow;
    NavigationVerdict verdict;
  };
  const Case cases[] = {
      {"brambix://app/tool/json-viewer", false, false, Allow},
      {"BRAMBIX://APP/index.html", false, false, Allow},
      {"http://127.0.0.1:5173/?x=1", false, false, Allow},
      {"http://127.0.0.1:5174/", false, false, Refuse},       // another port is another origin
      {"https://example.com/", false, false, Refuse},         // a script's redirect
      {"https://example.com/", true, false, OpenExternally},  // a followed link
      {"https://example.com/", true, true, OpenExternally},   // target=_blank by the user
      {"https://example.com/", false, true, Refuse},          // window.open by a script
      {"mailto:someone@example.com", true, false, OpenExternally},
      {"http://brambix:app@evil.example/", true, false, OpenExternally},  // user information fools nobody
      {"http://brambix:app@evil.example/", false, false, Refuse},
      {"brambix://app/", false, true, Refuse},  // the app opens no windows of its own
      {"file:///etc/passwd", true, false, Refuse},
      {"brambix://other/", false, false, Refuse},
      {"about:srcdoc", false, false, Allow},  // a preview frame's own content
      {"blob:brambix://app/0c0ffee0", false, false, Allow},
      {"data:text/html,<p>x</p>", false, true, Refuse},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(decideNavigation({c.url, c.byUser, c.newWindow}, kOwn), c.verdict) << c.url;
  }
}

TEST(NavigationPolicy, ShowsOnlyTheOwnOriginsInTheMainFrame) {
  EXPECT_TRUE(mainFrameMayShow("brambix://app/index.html", kOwn));
  EXPECT_TRUE(mainFrameMayShow("http://127.0.0.1:5173/", kOwn));
  EXPECT_FALSE(mainFrameMayShow("http://127.0.0.1:5173/", {"brambix://app", ""}));
  for (const char* url : {"data:text/html,<p>x</p>", "about:blank", "https://example.com/", "blob:brambix://app/x"}) {
    EXPECT_FALSE(mainFrameMayShow(url, kOwn)) << url;
  }
}

}  // namespace
}  // namespace brambix::host
