// The narrow seam between the host's own logic and a desktop toolkit: one
// application object, one window with a web view, one private URL scheme and
// the run loop. Everything above this line is plain C++ (host/app); a backend
// (host/platform/gtk) implements it. Callbacks run on the main thread.
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>

namespace brambix::host {

struct WindowSpec {
  std::string label;        // the one window is "main"
  std::string title;
  int width = 0;            // initial inner size, logical pixels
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
  std::string uri;     // the full URI, e.g. "brambix://app/assets/index.js?x=1"
  std::string method;  // "GET", "POST", ...
};

struct SchemeResponse {
  int status = 200;
  std::string contentType;
  std::string body;
};

using SchemeHandler = std::function<SchemeResponse(const SchemeRequest&)>;

enum class WindowEvent { CloseRequested };
// Returned by a window-event handler: let the toolkit go on, or stop it.
enum class EventResponse { Proceed, Cancel };

struct RunEvent {
  enum class Kind {
    ExitRequested,  // by the system, a menu or any exit call; exitCode says which
    Reopened,       // the application was activated again while running
  };
  Kind kind;
  int exitCode = 0;
};

struct BuildOptions {
  std::string identifier;  // reverse-domain application id
  std::string productName;
  WindowSpec mainWindow;
  WebStorageDirs storage;
  std::string scheme;       // e.g. "brambix"
  SchemeHandler schemeHandler;
};

class Platform {
 public:
  virtual ~Platform() = default;

  // Runs once after the application is built, before the run loop delivers events.
  virtual void setSetupStep(std::function<void()> step) = 0;
  virtual void setWindowEventHandler(
      std::function<EventResponse(std::string_view label, WindowEvent)> handler) = 0;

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
};

}  // namespace brambix::host
