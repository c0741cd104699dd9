// The platform interface on Linux: GtkApplication (single instance and links
// over D-Bus), one GtkWindow holding a WebKitGTK web view, the private scheme
// on the web context, GLib's main loop as the run loop, and the desktop
// services (save dialog, keybinder hotkeys, app indicator tray, GIO opener).
#pragma once

#include <memory>
#include <string>
#include <vector>

#include <gtk/gtk.h>
#include <webkit2/webkit2.h>

#include "host/platform/platform.h"

namespace brambix::host {

class GtkTestHooks;

class GtkPlatform final : public Platform {
 public:
  GtkPlatform(int argc, char** argv);
  ~GtkPlatform() override;
  GtkPlatform(const GtkPlatform&) = delete;
  GtkPlatform& operator=(const GtkPlatform&) = delete;

  void setSetupStep(std::function<void()> step) override;
  void setWindowEventHandler(std::function<EventResponse(std::string_view, WindowEvent)> handler) override;
  std::optional<std::string> build(BuildOptions options) override;
  int run(std::function<EventResponse(const RunEvent&)> onRunEvent) override;
  void requestExit(int exitCode) override;

  void activateApplication() override;
  bool hasWindow(std::string_view label) override;
  void restoreWindow(std::string_view label) override;
  void showWindow(std::string_view label) override;
  void focusWindow(std::string_view label) override;
  void hideWindow(std::string_view label) override;
  bool isWindowVisible(std::string_view label) override;
  bool isWindowFocused(std::string_view label) override;
  std::optional<std::string> setWindowTheme(std::string_view label, WindowTheme theme) override;
  void evaluateInPage(std::string_view label, std::string script) override;
  void watchPageResponse(std::string_view label, bool watching) override;
  bool takePageRestarted() override;
  void runInBackground(std::function<void()> work, std::function<void()> done) override;
  void runOnMainThread(std::function<void()> task) override;

  SaveDialog& saveDialog() override { return *saveDialog_; }
  GlobalHotkeys& globalHotkeys() override { return *hotkeys_; }
  TrayIcon& trayIcon() override { return *tray_; }
  UrlOpener& urlOpener() override { return *opener_; }

  // The web engine's GPU compositing; off unless asked for (see createMainWindow).
  void setAcceleratedCompositing(bool enabled) { acceleratedCompositing_ = enabled; }

  // A control channel for the end-to-end tests, listening on a UNIX socket.
  // Only main() enables it, and only when the test flag is set.
  void enableTestHooks(std::string socketPath);

  GtkWindow* mainWindow() const { return GTK_WINDOW(mainWindow_); }
  WebKitWebView* webView() const { return webView_; }

 private:
  static void onStartup(GApplication* app, gpointer self);
  static void onActivate(GApplication* app, gpointer self);
  static void onOpen(GApplication* app, GFile** files, gint count, const gchar* hint, gpointer self);
  static gboolean onDeleteEvent(GtkWidget* window, GdkEvent* event, gpointer self);
  static void onSchemeRequest(WebKitURISchemeRequest* request, gpointer self);
  static gboolean onWatchTick(gpointer self);
  static void onPingAnswered(GObject* view, GAsyncResult* result, gpointer self);
  static void onWebProcessTerminated(WebKitWebView* view, WebKitWebProcessTerminationReason reason, gpointer self);
  static gboolean onExitSignal(gpointer self);
  static gboolean onDecidePolicy(WebKitWebView* view, WebKitPolicyDecision* decision, WebKitPolicyDecisionType type,
                                 gpointer self);

  void createMainWindow();
  GtkWindow* windowFor(std::string_view label) const;

  void deliverRunEvent(RunEvent event);

  int argc_;
  char** argv_;
  std::vector<std::string> launchLinks_;  // this launch's link arguments
  bool launched_ = false;                 // the launch's own activation has been delivered
  std::optional<gboolean> systemPrefersDark_;
  BuildOptions options_;
  std::function<void()> setupStep_;
  std::function<EventResponse(std::string_view, WindowEvent)> windowEventHandler_;
  std::function<EventResponse(const RunEvent&)> runEventHandler_;

  GtkApplication* app_ = nullptr;
  WebKitWebContext* context_ = nullptr;
  GtkWidget* mainWindow_ = nullptr;
  WebKitWebView* webView_ = nullptr;
  std::string appOrigin_;  // the pages' own origins, for the navigation policy
  std::string devOrigin_;
  gint64 lastReloadAfterCrash_ = 0;
  // The page's answer watch: its timer, when the unanswered ping went out (0: none),
  // and whether the page was restarted for not answering.
  guint watchTimer_ = 0;
  gint64 pingSentAt_ = 0;
  bool pageRestarted_ = false;
  bool reloadAfterTermination_ = false;
  int exitCode_ = 0;
  bool exitAccepted_ = false;
  bool acceleratedCompositing_ = false;
  std::string testSocketPath_;
  std::unique_ptr<GtkTestHooks> testHooks_;
  std::unique_ptr<SaveDialog> saveDialog_;
  std::unique_ptr<GlobalHotkeys> hotkeys_;
  std::unique_ptr<TrayIcon> tray_;
  std::unique_ptr<UrlOpener> opener_;
};

}  // namespace brambix::host
