#include "host/platform/gtk/gtk_platform.h"

#include <gdk/gdkx.h>
#include <glib-unix.h>
#include <libsoup/soup.h>
#include <X11/Xlib.h>

#include <algorithm>
#include <cctype>
#include <csignal>
#include <cstdio>
#include <string>
#include <thread>
#include <utility>
#include <vector>

#include "host/common/deep_link_args.h"
#include "host/common/navigation_policy.h"
#include "host/common/page_languages.h"
#include "host/platform/gtk/gtk_hotkeys.h"
#include "host/platform/gtk/gtk_opener.h"
#include "host/platform/gtk/gtk_save_dialog.h"
#include "host/platform/gtk/gtk_tray.h"
#include "host/platform/gtk/test_hooks.h"

namespace brambix::host {

GtkPlatform::GtkPlatform(int argc, char** argv) : argc_(argc), argv_(argv) {}

GtkPlatform::~GtkPlatform() {
  testHooks_.reset();
  tray_.reset();
  hotkeys_.reset();
  if (mainWindow_) gtk_widget_destroy(mainWindow_);
  if (context_) g_object_unref(context_);
  if (app_) g_object_unref(app_);
}

void GtkPlatform::setSetupStep(std::function<void()> step) { setupStep_ = std::move(step); }

void GtkPlatform::setWindowEventHandler(std::function<EventResponse(std::string_view, WindowEvent)> handler) {
  windowEventHandler_ = std::move(handler);
}

void GtkPlatform::enableTestHooks(std::string socketPath) { testSocketPath_ = std::move(socketPath); }

std::optional<std::string> GtkPlatform::build(BuildOptions options) {
  options_ = std::move(options);
  if (!g_application_id_is_valid(options_.identifier.c_str())) {
    return "invalid application identifier \"" + options_.identifier + "\"";
  }
  // GtkApplication would end the process from inside its start-up when there
  // is no display; checking first turns that into a build error with a message.
  if (!gtk_init_check(&argc_, &argv_)) {
    const char* display = g_getenv("DISPLAY");
    return display ? std::string("cannot open display ") + display
                   : std::string("cannot open display (DISPLAY is not set)");
  }
  g_set_application_name(options_.productName.c_str());
  // HANDLES_OPEN: a launch with links is an "open" rather than an "activate",
  // here or, for a second launch, in the running instance.
  app_ = gtk_application_new(options_.identifier.c_str(), G_APPLICATION_HANDLES_OPEN);
  g_signal_connect(app_, "startup", G_CALLBACK(onStartup), this);
  g_signal_connect(app_, "activate", G_CALLBACK(onActivate), this);
  g_signal_connect(app_, "open", G_CALLBACK(onOpen), this);

  saveDialog_ = std::make_unique<GtkSaveDialog>([this] { return mainWindow(); });
  hotkeys_ = std::make_unique<KeybinderHotkeys>();
  // The tray image goes to the per-user runtime folder (GLib falls back to
  // the cache folder where there is none).
  tray_ = std::make_unique<AppIndicatorTray>(options_.identifier,
                                             std::string(g_get_user_runtime_dir()) + "/" + options_.identifier);
  opener_ = std::make_unique<GioUrlOpener>();
  return std::nullopt;
}

int GtkPlatform::run(std::function<EventResponse(const RunEvent&)> onRunEvent) {
  runEventHandler_ = std::move(onRunEvent);
  const guint terminate = g_unix_signal_add(SIGTERM, onExitSignal, this);
  const guint interrupt = g_unix_signal_add(SIGINT, onExitSignal, this);
  // Only links are passed on (to this instance, or to the running one when
  // this is a second launch); every other argument is ignored, so an unknown
  // option never stops a launch.
  const std::vector<std::string> links =
      linkArguments(std::span<const char* const>(const_cast<const char* const*>(argv_) + 1, argc_ > 0 ? argc_ - 1 : 0),
                    options_.deepLinkScheme);
  std::vector<char*> arguments{argv_[0]};
  for (const std::string& link : links) arguments.push_back(const_cast<char*>(link.c_str()));
  arguments.push_back(nullptr);
  const int status = g_application_run(G_APPLICATION(app_), static_cast<int>(links.size()) + 1, arguments.data());
  g_source_remove(terminate);
  g_source_remove(interrupt);
  return exitAccepted_ ? exitCode_ : status;
}

void GtkPlatform::requestExit(int exitCode) {
  if (!app_ || exitAccepted_) return;
  if (runEventHandler_ &&
      runEventHandler_({RunEvent::Kind::ExitRequested, exitCode, {}, false}) == EventResponse::Cancel) {
    return;
  }
  exitAccepted_ = true;
  exitCode_ = exitCode;
  g_application_quit(G_APPLICATION(app_));
}

gboolean GtkPlatform::onExitSignal(gpointer self) {
  static_cast<GtkPlatform*>(self)->requestExit(0);
  return G_SOURCE_CONTINUE;
}

void GtkPlatform::onStartup(GApplication* app, gpointer data) {
  auto* self = static_cast<GtkPlatform*>(data);
  // A hidden window must not end the application: it runs until an exit is let through.
  g_application_hold(app);
  self->createMainWindow();
  if (self->setupStep_) self->setupStep_();
  if (!self->testSocketPath_.empty()) {
    self->testHooks_ = std::make_unique<GtkTestHooks>(*self, self->testSocketPath_);
  }
}

void GtkPlatform::deliverRunEvent(RunEvent event) {
  // The first activation or open is this launch; later ones are second
  // launches handed over by the single-instance guard.
  event.atLaunch = !launched_;
  launched_ = true;
  if (runEventHandler_) runEventHandler_(event);
}

void GtkPlatform::onActivate(GApplication*, gpointer data) {
  static_cast<GtkPlatform*>(data)->deliverRunEvent({RunEvent::Kind::Reopened, 0, {}, false});
}

void GtkPlatform::onOpen(GApplication*, GFile** files, gint count, const gchar*, gpointer data) {
  RunEvent event{RunEvent::Kind::LinksOpened, 0, {}, false};
  for (gint i = 0; i < count; ++i) {
    // A link of an unknown scheme is kept as a text, exactly as given.
    char* uri = g_file_get_uri(files[i]);
    if (uri) event.links.emplace_back(uri);
    g_free(uri);
  }
  static_cast<GtkPlatform*>(data)->deliverRunEvent(std::move(event));
}

namespace {

// Without a chosen locale the page would sort and format as the POSIX locale
// does (see page_languages.h).
void setPageLanguages(WebKitWebContext* context) {
  std::vector<std::string> names;
  for (const char* const* name = g_get_language_names(); *name; ++name) names.emplace_back(*name);
  const std::vector<std::string> languages = pageLanguages(names);
  if (languages.empty()) return;
  std::vector<const char*> list;
  for (const std::string& language : languages) list.push_back(language.c_str());
  list.push_back(nullptr);
  webkit_web_context_set_preferred_languages(context, list.data());
}

}  // namespace

void GtkPlatform::createMainWindow() {
  const WindowSpec& spec = options_.mainWindow;

  // Explicit folders, so local storage does not depend on the executable's name.
  WebKitWebsiteDataManager* storage =
      webkit_website_data_manager_new("base-data-directory", options_.storage.data.c_str(), "base-cache-directory",
                                      options_.storage.cache.c_str(), nullptr);
  context_ = webkit_web_context_new_with_website_data_manager(storage);
  g_object_unref(storage);
  // One page that never browses: no back-forward cache, small memory caches.
  webkit_web_context_set_cache_model(context_, WEBKIT_CACHE_MODEL_DOCUMENT_VIEWER);
  setPageLanguages(context_);

  webkit_web_context_register_uri_scheme(context_, options_.scheme.c_str(), onSchemeRequest, this, nullptr);
  WebKitSecurityManager* security = webkit_web_context_get_security_manager(context_);
  webkit_security_manager_register_uri_scheme_as_secure(security, options_.scheme.c_str());
  webkit_security_manager_register_uri_scheme_as_cors_enabled(security, options_.scheme.c_str());

  webView_ = WEBKIT_WEB_VIEW(webkit_web_view_new_with_context(context_));
  WebKitSettings* settings = webkit_web_view_get_settings(webView_);
  const bool fromDevServer = spec.startUrl.rfind(options_.scheme + ":", 0) != 0;
  if (!options_.pageStartScript.empty()) {
    // Top frame only: sub-frames (sandboxed, untrusted content among them)
    // never see the script or its secret. Only the interface's own pages get it.
    const std::string ownPages = options_.scheme + "://app/*";
    std::string devPages;
    if (fromDevServer) {
      // The engine's URL patterns have no port: "http://127.0.0.1/*" matches any.
      const std::size_t authority = spec.startUrl.find("://");
      if (authority != std::string::npos) {
        const std::size_t hostEnd = spec.startUrl.find_first_of(":/?#", authority + 3);
        devPages = spec.startUrl.substr(0, hostEnd) + "/*";
      }
    }
    const char* allowed[] = {ownPages.c_str(), devPages.empty() ? nullptr : devPages.c_str(), nullptr};
    WebKitUserScript* script =
        webkit_user_script_new(options_.pageStartScript.c_str(), WEBKIT_USER_CONTENT_INJECT_TOP_FRAME,
                               WEBKIT_USER_SCRIPT_INJECT_AT_DOCUMENT_START, allowed, nullptr);
    webkit_user_content_manager_add_script(webkit_web_view_get_user_content_manager(webView_), script);
    webkit_user_script_unref(script);
  }
  webkit_settings_set_enable_developer_extras(settings, fromDevServer);
  // Compositing costs the web process about 110 MB and, without a GPU, a
  // slower first paint (measured: bench/host_start.sh); the interface draws
  // with 2D canvas, SVG and CSS and needs neither WebGL nor 3D layers.
  if (!acceleratedCompositing_) {
    webkit_settings_set_hardware_acceleration_policy(settings, WEBKIT_HARDWARE_ACCELERATION_POLICY_NEVER);
  }
  g_signal_connect(webView_, "web-process-terminated", G_CALLBACK(onWebProcessTerminated), this);
  appOrigin_ = options_.scheme + "://app";
  devOrigin_ = fromDevServer ? originOf(spec.startUrl) : std::string();
  g_signal_connect(webView_, "decide-policy", G_CALLBACK(onDecidePolicy), this);

  mainWindow_ = gtk_application_window_new(app_);
  GtkWindow* window = GTK_WINDOW(mainWindow_);
  gtk_window_set_title(window, spec.title.c_str());
  gtk_window_set_role(window, spec.label.c_str());
  gtk_window_set_default_size(window, spec.width, spec.height);
  gtk_window_set_resizable(window, spec.resizable);
  GdkGeometry geometry{};
  geometry.min_width = spec.minWidth;
  geometry.min_height = spec.minHeight;
  gtk_window_set_geometry_hints(window, nullptr, &geometry, GDK_HINT_MIN_SIZE);
  gtk_container_add(GTK_CONTAINER(window), GTK_WIDGET(webView_));
  g_signal_connect(window, "delete-event", G_CALLBACK(onDeleteEvent), this);

  webkit_web_view_load_uri(webView_, spec.startUrl.c_str());
  gtk_widget_show_all(mainWindow_);
  gtk_widget_grab_focus(GTK_WIDGET(webView_));
}

gboolean GtkPlatform::onDeleteEvent(GtkWidget*, GdkEvent*, gpointer data) {
  auto* self = static_cast<GtkPlatform*>(data);
  if (!self->windowEventHandler_) return FALSE;
  const auto response = self->windowEventHandler_(self->options_.mainWindow.label, WindowEvent::CloseRequested);
  return response == EventResponse::Cancel ? TRUE : FALSE;
}

namespace {

std::map<std::string, std::string> requestHeaders(WebKitURISchemeRequest* request) {
  std::map<std::string, std::string> headers;
  SoupMessageHeaders* soupHeaders = webkit_uri_scheme_request_get_http_headers(request);
  if (!soupHeaders) return headers;
  soup_message_headers_foreach(
      soupHeaders,
      [](const char* name, const char* value, gpointer data) {
        std::string key(name);
        std::transform(key.begin(), key.end(), key.begin(),
                       [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
        (*static_cast<std::map<std::string, std::string>*>(data))[key] = value;
      },
      &headers);
  return headers;
}

// The body is already in memory on this side (the engine hands it over whole).
std::string requestBody(WebKitURISchemeRequest* request) {
  std::string body;
  GInputStream* stream = webkit_uri_scheme_request_get_http_body(request);
  if (!stream) return body;
  char chunk[64 * 1024];
  for (;;) {
    const gssize n = g_input_stream_read(stream, chunk, sizeof chunk, nullptr, nullptr);
    if (n <= 0) break;
    body.append(chunk, static_cast<std::size_t>(n));
  }
  g_object_unref(stream);
  return body;
}

void finishRequest(WebKitURISchemeRequest* request, SchemeResponse answer) {
  auto* body = new std::string(std::move(answer.body));
  GBytes* bytes = g_bytes_new_with_free_func(
      body->data(), body->size(), [](gpointer held) { delete static_cast<std::string*>(held); }, body);
  GInputStream* stream = g_memory_input_stream_new_from_bytes(bytes);
  WebKitURISchemeResponse* response =
      webkit_uri_scheme_response_new(stream, static_cast<gint64>(g_bytes_get_size(bytes)));
  webkit_uri_scheme_response_set_status(response, answer.status, nullptr);
  webkit_uri_scheme_response_set_content_type(response, answer.contentType.c_str());
  // The content type given above is not passed on to scripts (fetch,
  // response.headers) unless it is in the header object as well.
  SoupMessageHeaders* headers = soup_message_headers_new(SOUP_MESSAGE_HEADERS_RESPONSE);
  soup_message_headers_replace(headers, "Content-Type", answer.contentType.c_str());
  for (const auto& [name, value] : answer.headers) {
    soup_message_headers_append(headers, name.c_str(), value.c_str());
  }
  webkit_uri_scheme_response_set_http_headers(response, headers);  // takes ownership
  webkit_uri_scheme_request_finish_with_response(request, response);
  g_object_unref(response);
  g_object_unref(stream);
  g_bytes_unref(bytes);
}

}  // namespace

void GtkPlatform::onSchemeRequest(WebKitURISchemeRequest* request, gpointer data) {
  auto* self = static_cast<GtkPlatform*>(data);
  const char* method = webkit_uri_scheme_request_get_http_method(request);
  SchemeRequest incoming{
      webkit_uri_scheme_request_get_uri(request), method ? method : "GET", requestHeaders(request), {}, {}};
  if (incoming.method != "GET" && incoming.method != "HEAD") incoming.body = requestBody(request);
  if (self->webView_ && webkit_uri_scheme_request_get_web_view(request) == self->webView_) {
    incoming.windowLabel = self->options_.mainWindow.label;
  }
  // The answer may come later (save_file waits for its dialog), so the
  // request is held until then.
  g_object_ref(request);
  self->options_.schemeHandler(incoming, [request](SchemeResponse answer) {
    finishRequest(request, std::move(answer));
    g_object_unref(request);
  });
}

gboolean GtkPlatform::onDecidePolicy(WebKitWebView*, WebKitPolicyDecision* decision, WebKitPolicyDecisionType type,
                                     gpointer data) {
  auto* self = static_cast<GtkPlatform*>(data);
  const OwnOrigins own{self->appOrigin_, self->devOrigin_};
  if (type == WEBKIT_POLICY_DECISION_TYPE_RESPONSE) {
    auto* response = WEBKIT_RESPONSE_POLICY_DECISION(decision);
    if (!webkit_response_policy_decision_is_main_frame_main_resource(response)) return FALSE;
    const char* uri = webkit_uri_request_get_uri(webkit_response_policy_decision_get_request(response));
    if (mainFrameMayShow(uri ? uri : "", own)) return FALSE;
    std::fprintf(stderr, "Refused to show another page in the window: %s\n", uri ? uri : "");
    webkit_policy_decision_ignore(decision);
    return TRUE;
  }
  auto* navigation = WEBKIT_NAVIGATION_POLICY_DECISION(decision);
  WebKitNavigationAction* action = webkit_navigation_policy_decision_get_navigation_action(navigation);
  const char* uri = webkit_uri_request_get_uri(webkit_navigation_action_get_request(action));
  const std::string url = uri ? uri : "";
  const NavigationRequest request{url, webkit_navigation_action_is_user_gesture(action) != FALSE,
                                  type == WEBKIT_POLICY_DECISION_TYPE_NEW_WINDOW_ACTION};
  switch (decideNavigation(request, own)) {
    case NavigationVerdict::Allow: return FALSE;  // the engine's default: go ahead
    case NavigationVerdict::OpenExternally:
      if (auto error = self->opener_->open(url)) {
        std::fprintf(stderr, "Failed to open %s in the browser: %s\n", url.c_str(), error->c_str());
      }
      break;
    case NavigationVerdict::Refuse: std::fprintf(stderr, "Refused to navigate the window to %s\n", url.c_str()); break;
  }
  webkit_policy_decision_ignore(decision);
  return TRUE;
}

void GtkPlatform::onWebProcessTerminated(WebKitWebView* view, WebKitWebProcessTerminationReason reason, gpointer data) {
  auto* self = static_cast<GtkPlatform*>(data);
  if (reason == WEBKIT_WEB_PROCESS_TERMINATED_BY_API) {
    // A reload asked for in the same turn as the termination can reach the ending process
    // and be lost, leaving the window blank; it is asked for once the process has gone.
    if (std::exchange(self->reloadAfterTermination_, false)) webkit_web_view_reload(view);
    return;
  }
  // The window outlives a closed window's page, so a crashed page would stay
  // blank until the process is restarted; reload it, but not in a crash loop.
  const gint64 now = g_get_monotonic_time();
  const bool recently = self->lastReloadAfterCrash_ != 0 && now - self->lastReloadAfterCrash_ < 10 * G_USEC_PER_SEC;
  std::fprintf(stderr, "The interface's web process ended (%s)%s\n",
               reason == WEBKIT_WEB_PROCESS_EXCEEDED_MEMORY_LIMIT ? "memory limit" : "crash",
               recently ? "." : "; reloading it.");
  if (recently) return;
  self->lastReloadAfterCrash_ = now;
  webkit_web_view_reload(view);
}

GtkWindow* GtkPlatform::windowFor(std::string_view label) const {
  if (!mainWindow_ || label != options_.mainWindow.label) return nullptr;
  return GTK_WINDOW(mainWindow_);
}

void GtkPlatform::activateApplication() {
  // GTK has no application-wide activation; presenting the window (focusWindow)
  // is what raises it. Ends a pending start-up notification, if any.
  gdk_notify_startup_complete();
}

bool GtkPlatform::hasWindow(std::string_view label) { return windowFor(label) != nullptr; }

void GtkPlatform::restoreWindow(std::string_view label) {
  if (GtkWindow* window = windowFor(label)) gtk_window_deiconify(window);
}

void GtkPlatform::showWindow(std::string_view label) {
  if (GtkWindow* window = windowFor(label)) gtk_widget_show(GTK_WIDGET(window));
}

void GtkPlatform::focusWindow(std::string_view label) {
  if (GtkWindow* window = windowFor(label)) {
    gtk_window_present(window);
    if (webView_) gtk_widget_grab_focus(GTK_WIDGET(webView_));
  }
}

void GtkPlatform::hideWindow(std::string_view label) {
  if (GtkWindow* window = windowFor(label)) gtk_widget_hide(GTK_WIDGET(window));
}

bool GtkPlatform::isWindowVisible(std::string_view label) {
  GtkWindow* window = windowFor(label);
  return window && gtk_widget_get_visible(GTK_WIDGET(window));
}

bool GtkPlatform::isWindowFocused(std::string_view label) {
  // Inside a global-key handler GTK reports every window as inactive (the
  // grab takes the focus events), so the X server is asked instead.
  GtkWindow* window = windowFor(label);
  GdkWindow* gdkWindow = window ? gtk_widget_get_window(GTK_WIDGET(window)) : nullptr;
  if (!gdkWindow || !GDK_IS_X11_WINDOW(gdkWindow)) return false;
  GdkDisplay* display = gdk_window_get_display(gdkWindow);
  Display* xdisplay = GDK_DISPLAY_XDISPLAY(display);
  const ::Window ours = GDK_WINDOW_XID(gdkWindow);
  gdk_x11_display_error_trap_push(display);
  ::Window focus = None;
  int revert = 0;
  XGetInputFocus(xdisplay, &focus, &revert);
  bool focused = false;
  // The focus may sit on a child of the window; walk up to the root.
  for (int depth = 0; depth < 64 && focus != None && focus != PointerRoot; ++depth) {
    if (focus == ours) {
      focused = true;
      break;
    }
    ::Window root = None, parent = None, *children = nullptr;
    unsigned int count = 0;
    if (!XQueryTree(xdisplay, focus, &root, &parent, &children, &count)) break;
    if (children) XFree(children);
    if (parent == root) break;
    focus = parent;
  }
  if (gdk_x11_display_error_trap_pop(display) != 0) return false;
  return focused;
}

std::optional<std::string> GtkPlatform::setWindowTheme(std::string_view label, WindowTheme theme) {
  if (!windowFor(label)) return std::string("the window does not exist");
  // GTK 3 has one appearance setting for the whole application, and this
  // application has one window. The web engine's prefers-color-scheme follows it.
  GtkSettings* settings = gtk_settings_get_default();
  if (!settings) return std::string("the toolkit's settings are not available");
  if (!systemPrefersDark_) {
    gboolean current = FALSE;
    g_object_get(settings, "gtk-application-prefer-dark-theme", &current, nullptr);
    systemPrefersDark_ = current;
  }
  const gboolean dark = theme == WindowTheme::Dark ? TRUE : theme == WindowTheme::Light ? FALSE : *systemPrefersDark_;
  g_object_set(settings, "gtk-application-prefer-dark-theme", dark, nullptr);
  return std::nullopt;
}

void GtkPlatform::evaluateInPage(std::string_view label, std::string script) {
  if (!windowFor(label) || !webView_) return;
  webkit_web_view_evaluate_javascript(webView_, script.c_str(), static_cast<gssize>(script.size()), nullptr, nullptr,
                                      nullptr, nullptr, nullptr);
}

void GtkPlatform::watchPageResponse(std::string_view label, bool watching) {
  if (!windowFor(label) || !webView_) return;
  if (watching && watchTimer_ == 0) {
    pingSentAt_ = 0;
    watchTimer_ = g_timeout_add_seconds(1, onWatchTick, this);
  } else if (!watching && watchTimer_ != 0) {
    g_source_remove(watchTimer_);
    watchTimer_ = 0;
  }
}

bool GtkPlatform::takePageRestarted() { return std::exchange(pageRestarted_, false); }

gboolean GtkPlatform::onWatchTick(gpointer data) {
  auto* self = static_cast<GtkPlatform*>(data);
  const gint64 now = g_get_monotonic_time();
  if (self->pingSentAt_ == 0) {
    self->pingSentAt_ = now;
    webkit_web_view_evaluate_javascript(self->webView_, "0", 1, nullptr, nullptr, nullptr, onPingAnswered, self);
    return G_SOURCE_CONTINUE;
  }
  if (now - self->pingSentAt_ < 5 * G_USEC_PER_SEC) return G_SOURCE_CONTINUE;
  // The page's thread is held by a script, so nothing inside the page can stop it: end
  // the web process and load the page again, which tells the user what happened.
  std::fprintf(stderr, "The page did not answer for 5 seconds while a preview script ran; restarting it.\n");
  self->watchTimer_ = 0;
  self->pingSentAt_ = 0;
  self->pageRestarted_ = true;
  self->reloadAfterTermination_ = true;
  webkit_web_view_terminate_web_process(self->webView_);
  return G_SOURCE_REMOVE;
}

void GtkPlatform::onPingAnswered(GObject* view, GAsyncResult* result, gpointer data) {
  if (JSCValue* value = webkit_web_view_evaluate_javascript_finish(WEBKIT_WEB_VIEW(view), result, nullptr)) {
    g_object_unref(value);
  }
  static_cast<GtkPlatform*>(data)->pingSentAt_ = 0;
}

namespace {

// One priority for every task, so they run in the order they were posted.
void postToMainLoop(std::function<void()> task) {
  g_idle_add_full(
      G_PRIORITY_DEFAULT,
      [](gpointer data) {
        (*static_cast<std::function<void()>*>(data))();
        return G_SOURCE_REMOVE;
      },
      new std::function<void()>(std::move(task)),
      [](gpointer data) { delete static_cast<std::function<void()>*>(data); });
}

}  // namespace

void GtkPlatform::runInBackground(std::function<void()> work, std::function<void()> done) {
  std::thread([work = std::move(work), done = std::move(done)]() mutable {
    work();
    postToMainLoop(std::move(done));
  }).detach();
}

void GtkPlatform::runOnMainThread(std::function<void()> task) { postToMainLoop(std::move(task)); }

}  // namespace brambix::host
