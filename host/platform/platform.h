// The narrow seam between the host's own logic and a desktop toolkit: one
// application object, one window with a web view, one private URL scheme and
// the run loop, and the desktop services of services.h. Everything above this line is plain C++ (host/app); a backend
// (host/platform/gtk) implements it. Callbacks run on the main thread.
#pragma once

#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "host/platform/services.h"

namespace brambix::host {

struct WindowSpec {
  std::string label;  // the one window is "main"
  std::string title;
  int width = 0;  // initial inner size, logical pixels
  int height = 0;
  int minWidth = 0;
  int minHeight = 0;
  bool resizable = true;
  // Where the web view starts: a URL in the private scheme, or a development server.
  std::string startUrl;
};

// Where the web engine keeps local storage, caches and cookies, so that they
// persist across runs and builds whatever the executable is called.
struct WebStorageDirs {
  std::string data;
  std::string cache;
};

struct SchemeRequest {
  std::string uri;                             // the full URI, e.g. "brambix://app/assets/index.js?x=1"
  std::string method;                          // "GET", "POST", ...
  std::map<std::string, std::string> headers;  // names in lower case
  std::string body;                            // the raw request body
  // The label of the window whose web view sent the request; empty when the
  // request did not come from an application window.
  std::string windowLabel;
};

struct SchemeResponse {
  int status = 200;
  std::string contentType;
  std::string body;
  std::vector<std::pair<std::string, std::string>> headers;  // besides Content-Type
};

// Answers a request, now or later, exactly once, on the main thread.
using SchemeReply = std::function<void(SchemeResponse)>;
// Called on the main thread for every request of the private scheme.
using SchemeHandler = std::function<void(const SchemeRequest&, SchemeReply)>;

enum class WindowEvent { CloseRequested };
// Returned by a window-event handler: let the toolkit go on, or stop it.
enum class EventResponse { Proceed, Cancel };

struct RunEvent {
  enum class Kind {
    ExitRequested,  // by the system, a menu or any exit call; exitCode says which
    Reopened,       // activated: this launch, or a second launch without links
    LinksOpened,    // started with links, or a second launch handed links over
  };
  Kind kind;
  int exitCode = 0;
  std::vector<std::string> links;  // LinksOpened: the link texts, in order
  bool atLaunch = false;           // the event is this process's own launch
};

struct BuildOptions {
  std::string identifier;  // reverse-domain application id
  std::string productName;
  WindowSpec mainWindow;
  WebStorageDirs storage;
  std::string scheme;  // e.g. "brambix"
  SchemeHandler schemeHandler;
  // Run in the main window's top frame at document start, before page scripts
  // (never in sub-frames).
  std::string pageStartScript;
  // Command-line arguments with this URL scheme are links; every other
  // argument is ignored.
  std::string deepLinkScheme;
};

enum class WindowTheme { System, Light, Dark };

class Platform {
 public:
  virtual ~Platform() = default;

  // Runs once after the application is built, before the run loop delivers events.
  virtual void setSetupStep(std::function<void()> step) = 0;
  virtual void setWindowEventHandler(std::function<EventResponse(std::string_view label, WindowEvent)> handler) = 0;

  // Builds the application from its configuration; an error text on failure.
  virtual std::optional<std::string> build(BuildOptions options) = 0;

  // Runs until an exit request is let through; returns that request's exit code.
  virtual int run(std::function<EventResponse(const RunEvent&)> onRunEvent) = 0;

  // Asks the run loop to end; the run-event handler decides whether it does.
  virtual void requestExit(int exitCode) = 0;

  // Window operations; each failure is ignored. An unknown label does nothing.
  virtual void activateApplication() = 0;
  virtual bool hasWindow(std::string_view label) = 0;
  virtual void restoreWindow(std::string_view label) = 0;
  virtual void showWindow(std::string_view label) = 0;
  virtual void focusWindow(std::string_view label) = 0;
  virtual void hideWindow(std::string_view label) = 0;
  // Queries; a failed query answers false. Focus is asked of the window
  // system itself, since a toolkit may not know it inside a global-key handler.
  virtual bool isWindowVisible(std::string_view label) = 0;
  virtual bool isWindowFocused(std::string_view label) = 0;
  // The window's native appearance; an error text on failure.
  virtual std::optional<std::string> setWindowTheme(std::string_view label, WindowTheme theme) = 0;
  // Runs a script in the window's top frame; failures are ignored.
  virtual void evaluateInPage(std::string_view label, std::string script) = 0;
  // While on, the window's page is pinged every second; a page that has not answered
  // for 5 s (an endless loop in a previewed script: the engine runs every frame on the
  // page's thread) has its web process ended and is loaded again.
  virtual void watchPageResponse(std::string_view label, bool watching) = 0;
  // Whether the page was loaded again for that reason since the last call.
  virtual bool takePageRestarted() = 0;

  // Runs `work` on a worker thread, then `done` on the main thread.
  virtual void runInBackground(std::function<void()> work, std::function<void()> done) = 0;
  // Callable from any thread: runs `task` on the main thread, after the tasks
  // posted before it (and before a `done` that a worker queues after it).
  virtual void runOnMainThread(std::function<void()> task) = 0;

  virtual SaveDialog& saveDialog() = 0;
  virtual GlobalHotkeys& globalHotkeys() = 0;
  virtual TrayIcon& trayIcon() = 0;
  virtual UrlOpener& urlOpener() = 0;
};

}  // namespace brambix::host
