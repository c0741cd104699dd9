#include "host/platform/gtk/gtk_platform.h"

#include <glib-unix.h>
#include <libsoup/soup.h>

#include <csignal>
#include <cstdio>
#include <string>
#include <vector>

#include "host/app/page_languages.h"
#include "host/platform/gtk/test_hooks.h"

namespace brambix::host {

GtkPlatform::GtkPlatform(int argc, char** argv) : argc_(argc), argv_(argv) {}

GtkPlatform::~GtkPlatform() {
  testHooks_.reset();
  if (mainWindow_) gtk_widget_destroy(mainWindow_);
  if (context_) g_object_unref(context_);
  if (app_) g_object_unref(app_);
}

void GtkPlatform::setSetupStep(std::function<void()> step) { setupStep_ = std::move(step); }

void GtkPlatform::setWindowEventHandler(
    std::function<EventResponse(std::string_view, WindowEvent)> handler) {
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
  app_ = gtk_application_new(options_.identifier.c_str(), G_APPLICATION_DEFAULT_FLAGS);
  g_signal_connect(app_, "startup", G_CALLBACK(onStartup), this);
  g_signal_connect(app_, "activate", G_CALLBACK(onActivate), this);
  return std::nullopt;
}

int GtkPlatform::run(std::function<EventResponse(const RunEvent&)> onRunEvent) {
  runEventHandler_ = std::move(onRunEvent);
  const guint terminate = g_unix_signal_add(SIGTERM, onExitSignal, this);
  const guint interrupt = g_unix_signal_add(SIGINT, onExitSignal, this);
  // Arguments are not the application's business yet: a second launch only
  // brings the running window forward, whatever it was given.
  char* programOnly[] = {argv_[0], nullptr};
  const int status = g_application_run(G_APPLICATION(app_), 1, programOnly);
  g_source_remove(terminate);
  g_source_remove(interrupt);
  return exitAccepted_ ? exitCode_ : status;
}

void GtkPlatform::requestExit(int exitCode) {
  if (!app_ || exitAccepted_) return;
  if (runEventHandler_ &&
      runEventHandler_({RunEvent::Kind::ExitRequested, exitCode}) == EventResponse::Cancel) {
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

void GtkPlatform::onActivate(GApplication*, gpointer data) {
  // The first activation is this launch; later ones are second launches
  // handed over by the single-instance guard. Both bring the window forward.
  auto* self = static_cast<GtkPlatform*>(data);
  if (self->runEventHandler_) self->runEventHandler_({RunEvent::Kind::Reopened, 0});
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
  WebKitWebsiteDataManager* storage = webkit_website_data_manager_new(
      "base-data-directory", options_.storage.data.c_str(), "base-cache-directory",
      options_.storage.cache.c_str(), nullptr);
  context_ = webkit_web_context_new_with_website_data_manager(storage);
  g_object_unref(storage);
  // One page that never browses: no back-forward cache, small memory caches.
  webkit_web_context_set_cache_model(context_, WEBKIT_CACHE_MODEL_DOCUMENT_VIEWER);
  setPageLanguages(context_);

  webkit_web_context_register_uri_scheme(context_, options_.scheme.c_str(), onSchemeRequest, this,
                                         nullptr);
  WebKitSecurityManager* security = webkit_web_context_get_security_manager(context_);
  webkit_security_manager_register_uri_scheme_as_secure(security, options_.scheme.c_str());
  webkit_security_manager_register_uri_scheme_as_cors_enabled(security, options_.scheme.c_str());

  webView_ = WEBKIT_WEB_VIEW(webkit_web_view_new_with_context(context_));
  WebKitSettings* settings = webkit_web_view_get_settings(webView_);
  const bool fromDevServer = spec.startUrl.rfind(options_.scheme + ":", 0) != 0;
  webkit_settings_set_enable_developer_extras(settings, fromDevServer);
  // Compositing costs the web process about 110 MB and, without a GPU, a
  // slower first paint (measured: bench/host_start.sh); the interface draws
  // with 2D canvas, SVG and CSS and needs neither WebGL nor 3D layers.
  if (!acceleratedCompositing_) {
    webkit_settings_set_hardware_acceleration_policy(settings,
                                                     WEBKIT_HARDWARE_ACCELERATION_POLICY_NEVER);
  }
  g_signal_connect(webView_, "web-process-terminated", G_CALLBACK(onWebProcessTerminated), this);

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
  const auto response =
      self->windowEventHandler_(self->options_.mainWindow.label, WindowEvent::CloseRequested);
  return response == EventResponse::Cancel ? TRUE : FALSE;
}

void GtkPlatform::onSchemeRequest(WebKitURISchemeRequest* request, gpointer data) {
  auto* self = static_cast<GtkPlatform*>(data);
  const char* method = webkit_uri_scheme_request_get_http_method(request);
  SchemeResponse answer = self->options_.schemeHandler(
      SchemeRequest{webkit_uri_scheme_request_get_uri(request), method ? method : "GET"});

  auto* body = new std::string(std::move(answer.body));
  GBytes* bytes = g_bytes_new_with_free_func(
      body->data(), body->size(), [](gpointer held) { delete static_cast<std::string*>(held); },
      body);
  GInputStream* stream = g_memory_input_stream_new_from_bytes(bytes);
  WebKitURISchemeResponse* response =
      webkit_uri_scheme_response_new(stream, static_cast<gint64>(g_bytes_get_size(bytes)));
  webkit_uri_scheme_response_set_status(response, answer.status, nullptr);
  webkit_uri_scheme_response_set_content_type(response, answer.contentType.c_str());
  // The content type given above is not passed on to scripts (fetch,
  // response.headers) unless it is in the header object as well.
  SoupMessageHeaders* headers = soup_message_headers_new(SOUP_MESSAGE_HEADERS_RESPONSE);
  soup_message_headers_replace(headers, "Content-Type", answer.contentType.c_str());
  webkit_uri_scheme_response_set_http_headers(response, headers);  // takes ownership
  webkit_uri_scheme_request_finish_with_response(request, response);
  g_object_unref(response);
  g_object_unref(stream);
  g_bytes_unref(bytes);
}

void GtkPlatform::onWebProcessTerminated(WebKitWebView* view,
                                         WebKitWebProcessTerminationReason reason, gpointer data) {
  auto* self = static_cast<GtkPlatform*>(data);
  if (reason == WEBKIT_WEB_PROCESS_TERMINATED_BY_API) return;
  // The window outlives a closed window's page, so a crashed page would stay
  // blank until the process is restarted; reload it, but not in a crash loop.
  const gint64 now = g_get_monotonic_time();
  const bool recently = self->lastReloadAfterCrash_ != 0 &&
                        now - self->lastReloadAfterCrash_ < 10 * G_USEC_PER_SEC;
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

}  // namespace brambix::host
