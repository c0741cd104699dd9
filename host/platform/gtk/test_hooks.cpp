/*
 * Serves end-to-end tests over a UNIX socket with one JSON object per line, each answered by one
 * line of the form {"ok":true,"value":...} or {"ok":false,"error":...}. Each accepted connection
 * becomes a `Client` held by `shared_ptr`s that ride along in pending line reads and page
 * evaluations, so it lives until both are done. `readNext` reads a line, `handle` dispatches its
 * command against the platform's main window and web view, and the next read is queued straight
 * away. An `eval` is answered only when the page's promise settles, so its answer can come after
 * answers to later lines. The hooks also stamp the first finished load and first paint times from
 * the web view's load-changed signal.
 */
#include "host/platform/gtk/test_hooks.h"

#include <gdk/gdkx.h>
#include <gio/gunixsocketaddress.h>
#include <unistd.h>
#include <X11/Xlib.h>

#include <cstdio>
#include <nlohmann/json.hpp>

#include "host/platform/gtk/gtk_platform.h"

namespace brambix::host {

using nlohmann::json;

// One test connection, destroyed when the last `shared_ptr` to it goes.
struct GtkTestHooks::Client {
  GtkTestHooks* hooks = nullptr;
  GSocketConnection* connection = nullptr;
  GDataInputStream* input = nullptr;
  GCancellable* cancellable = nullptr;

  ~Client() {
    g_cancellable_cancel(cancellable);
    g_object_unref(cancellable);
    g_object_unref(input);
    g_object_unref(connection);
  }

  void reply(const json& answer) {
    const std::string line = answer.dump() + "\n";
    GOutputStream* output = g_io_stream_get_output_stream(G_IO_STREAM(connection));
    // Writes synchronously on the main thread until the whole line is out.
    g_output_stream_write_all(output, line.data(), line.size(), nullptr, nullptr, nullptr);
  }
  // For example `ok(true)` writes {"ok":true,"value":true} and a newline.
  void ok(json value) { reply({{"ok", true}, {"value", std::move(value)}}); }
  void fail(const std::string& error) { reply({{"ok", false}, {"error", error}}); }
};

namespace {

// Milliseconds since the Unix epoch, from GLib's microsecond wall clock.
gint64 epochMs() { return g_get_real_time() / 1000; }

// Runs an async function body in the page and hands back its JSON value.
void evaluate(WebKitWebView* view, const std::string& body,
              std::function<void(bool ok, json value, std::string error)> done) {
  // Heap-allocated so it survives until the async call completes; the completion callback takes it
  // back into a `unique_ptr`.
  auto* callback = new std::function<void(bool, json, std::string)>(std::move(done));
  webkit_web_view_call_async_javascript_function(
      view, body.c_str(), -1, nullptr, nullptr, nullptr, nullptr,
      [](GObject* source, GAsyncResult* result, gpointer data) {
        std::unique_ptr<std::function<void(bool, json, std::string)>> finish(
            static_cast<std::function<void(bool, json, std::string)>*>(data));
        GError* error = nullptr;
        JSCValue* value =
            webkit_web_view_call_async_javascript_function_finish(WEBKIT_WEB_VIEW(source), result, &error);
        if (!value) {
          (*finish)(false, nullptr, error ? error->message : "evaluation failed");
          g_clear_error(&error);
          return;
        }
        json parsed = nullptr;
        // `undefined` is answered as JSON null; text that does not parse becomes a discarded value
        // instead of throwing.
        if (!jsc_value_is_undefined(value)) {
          char* text = jsc_value_to_json(value, 0);
          if (text) parsed = json::parse(text, nullptr, false);
          g_free(text);
        }
        g_object_unref(value);
        (*finish)(true, std::move(parsed), {});
      },
      callback);
}

// Asks for the window to close the way a window manager does: a
// WM_DELETE_WINDOW message through the X server.
std::string sendCloseRequest(GtkWindow* window) {
  GdkWindow* gdkWindow = gtk_widget_get_window(GTK_WIDGET(window));
  // Only X11 windows can be reached this way; otherwise the error text is returned.
  if (!gdkWindow || !GDK_IS_X11_WINDOW(gdkWindow)) return "the window is not an X11 window";
  Display* display = GDK_WINDOW_XDISPLAY(gdkWindow);
  XEvent event{};
  event.xclient.type = ClientMessage;
  event.xclient.window = GDK_WINDOW_XID(gdkWindow);
  event.xclient.message_type = XInternAtom(display, "WM_PROTOCOLS", False);
  event.xclient.format = 32;
  // WM_PROTOCOLS carries the requested protocol atom in l[0] and a timestamp in l[1].
  event.xclient.data.l[0] = static_cast<long>(XInternAtom(display, "WM_DELETE_WINDOW", False));
  event.xclient.data.l[1] = CurrentTime;
  XSendEvent(display, event.xclient.window, False, NoEventMask, &event);
  XFlush(display);
  return {};
}

std::string saveScreen(const std::string& path) {
  GdkWindow* root = gdk_get_default_root_window();
  // Captures the whole root window at its current size.
  GdkPixbuf* shot = gdk_pixbuf_get_from_window(root, 0, 0, gdk_window_get_width(root), gdk_window_get_height(root));
  if (!shot) return "the screen could not be read";
  GError* error = nullptr;
  const bool saved = gdk_pixbuf_save(shot, path.c_str(), "png", &error, nullptr);
  g_object_unref(shot);
  // An empty string means success, which every caller tests with `empty()`.
  std::string message = saved ? "" : (error ? error->message : "the screenshot was not saved");
  g_clear_error(&error);
  return message;
}

}  // namespace

GtkTestHooks::GtkTestHooks(GtkPlatform& platform, std::string socketPath)
    : platform_(platform), socketPath_(std::move(socketPath)) {
  // Connected before the socket opens so the first load's timestamps are not missed.
  g_signal_connect(platform_.webView(), "load-changed", G_CALLBACK(onLoadChanged), this);
  // A socket file left from an earlier run would make binding the path fail.
  unlink(socketPath_.c_str());
  service_ = g_socket_service_new();
  GSocketAddress* address = g_unix_socket_address_new(socketPath_.c_str());
  GError* error = nullptr;
  if (!g_socket_listener_add_address(G_SOCKET_LISTENER(service_), address, G_SOCKET_TYPE_STREAM,
                                     G_SOCKET_PROTOCOL_DEFAULT, nullptr, nullptr, &error)) {
    // The failure is only logged; the service is still started and accepts nothing.
    std::fprintf(stderr, "Test hooks: cannot listen on %s: %s\n", socketPath_.c_str(), error->message);
    g_clear_error(&error);
  }
  g_object_unref(address);
  g_signal_connect(service_, "incoming", G_CALLBACK(onIncoming), this);
  g_socket_service_start(service_);
}

GtkTestHooks::~GtkTestHooks() {
  // The web view outlives this object and its handler carries `this`.
  g_signal_handlers_disconnect_by_data(platform_.webView(), this);
  g_socket_service_stop(service_);
  g_socket_listener_close(G_SOCKET_LISTENER(service_));
  g_object_unref(service_);
  unlink(socketPath_.c_str());
}

void GtkTestHooks::onLoadChanged(GObject* view, int event, gpointer data) {
  auto* self = static_cast<GtkTestHooks*>(data);
  // Only the first finished load is stamped; later reloads keep the first time.
  if (event != WEBKIT_LOAD_FINISHED || self->loadFinishedEpochMs_ != 0) return;
  self->loadFinishedEpochMs_ = epochMs();
  // The page has been drawn once two animation frames have come round.
  evaluate(WEBKIT_WEB_VIEW(view),
           "await new Promise(r => requestAnimationFrame(() => requestAnimationFrame(r)));"
           "return true;",
           [self](bool ok, json, std::string) {
             // If the evaluation fails, `firstPaintEpochMs_` stays 0.
             if (ok) self->firstPaintEpochMs_ = epochMs();
           });
}

gboolean GtkTestHooks::onIncoming(GSocketService*, GSocketConnection* connection, GObject*, gpointer data) {
  auto* self = static_cast<GtkTestHooks*>(data);
  auto client = std::make_shared<Client>();
  client->hooks = self;
  // Takes its own reference so the connection outlives this signal handler.
  client->connection = G_SOCKET_CONNECTION(g_object_ref(connection));
  client->input = g_data_input_stream_new(g_io_stream_get_input_stream(G_IO_STREAM(connection)));
  client->cancellable = g_cancellable_new();
  self->readNext(client);
  // TRUE marks the connection as handled by this handler.
  return TRUE;
}

void GtkTestHooks::readNext(std::shared_ptr<Client> client) {
  GDataInputStream* input = client->input;
  GCancellable* cancellable = client->cancellable;
  g_data_input_stream_read_line_async(
      input, G_PRIORITY_DEFAULT, cancellable,
      [](GObject* source, GAsyncResult* result, gpointer data) {
        // Reclaims the heap `shared_ptr`; on a null line it is released here, freeing the client
        // if nothing else holds it.
        std::unique_ptr<std::shared_ptr<Client>> held(static_cast<std::shared_ptr<Client>*>(data));
        GError* error = nullptr;
        char* line = g_data_input_stream_read_line_finish_utf8(G_DATA_INPUT_STREAM(source), result, nullptr, &error);
        g_clear_error(&error);
        if (!line) return;  // closed, failed or cancelled: the client goes with `held`
        std::shared_ptr<Client> reader = *held;
        try {
          // Typed reads in `handle` can throw, e.g. {"cmd":"resize","width":"x"} makes `value`
          // throw a type error, which becomes a failure answer.
          reader->hooks->handle(reader, line);
        } catch (const std::exception& problem) {  // a field of the wrong type
          reader->fail(problem.what());
        }
        g_free(line);
        // Queued only after the line is handled, so commands on one connection start one at a
        // time.
        reader->hooks->readNext(reader);
      },
      new std::shared_ptr<Client>(std::move(client)));
}

void GtkTestHooks::handle(const std::shared_ptr<Client>& client, const std::string& line) {
  // Parsing without exceptions: bad text yields a discarded value, which fails the object check
  // below.
  const json request = json::parse(line, nullptr, false);
  if (!request.is_object() || !request.contains("cmd") || !request["cmd"].is_string()) {
    client->fail("expected {\"cmd\": ...}");
    return;
  }
  const std::string command = request["cmd"];
  GtkWindow* window = platform_.mainWindow();

  if (command == "state") {
    GdkWindow* gdkWindow = gtk_widget_get_window(GTK_WIDGET(window));
    const bool realized = gdkWindow != nullptr;
    const GdkWindowState state = realized ? gdk_window_get_state(gdkWindow) : GdkWindowState{};
    // An unrealized window reports zero width, height and xid and no iconified state.
    client->ok({
        {"pid", getpid()},
        {"visible", gtk_widget_get_visible(GTK_WIDGET(window)) != FALSE},
        {"width", realized ? gdk_window_get_width(gdkWindow) : 0},
        {"height", realized ? gdk_window_get_height(gdkWindow) : 0},
        {"iconified", (state & GDK_WINDOW_STATE_ICONIFIED) != 0},
        {"xid", realized && GDK_IS_X11_WINDOW(gdkWindow) ? GDK_WINDOW_XID(gdkWindow) : 0},
        {"title", gtk_window_get_title(window) ? gtk_window_get_title(window) : ""},
        {"uri", webkit_web_view_get_uri(platform_.webView()) ?: ""},
        {"loading", webkit_web_view_is_loading(platform_.webView()) != FALSE},
        {"loadFinishedEpochMs", loadFinishedEpochMs_},
        {"firstPaintEpochMs", firstPaintEpochMs_},
    });
  } else if (command == "eval") {
    if (!request.contains("script") || !request["script"].is_string()) {
      client->fail("eval needs a script");
      return;
    }
    // The capture keeps the client alive until the page answers.
    evaluate(platform_.webView(), request["script"], [client](bool ok, json value, std::string error) {
      ok ? client->ok(std::move(value)) : client->fail(error);
    });
  } else if (command == "close") {
    const std::string error = sendCloseRequest(window);
    error.empty() ? client->ok(true) : client->fail(error);
  } else if (command == "resize") {
    // A missing width or height defaults to 1.
    gtk_window_resize(window, request.value("width", 1), request.value("height", 1));
    client->ok(true);
  } else if (command == "screenshot") {
    const std::string error = saveScreen(request.value("path", ""));
    error.empty() ? client->ok(true) : client->fail(error);
  } else if (command == "exit") {
    // The answer is written synchronously before the idle callback can run.
    client->ok(true);
    // After the answer is out: the exit may end the run loop at once.
    struct Exit {
      GtkPlatform* platform;
      int code;
    };
    // Deferred to an idle callback so `requestExit` runs after this handler and the read callback
    // have returned; the destroy notify frees `Exit`.
    g_idle_add_full(
        G_PRIORITY_DEFAULT_IDLE,
        [](gpointer data) {
          auto* exit = static_cast<Exit*>(data);
          exit->platform->requestExit(exit->code);
          return G_SOURCE_REMOVE;
        },
        new Exit{&platform_, request.value("code", 0)}, [](gpointer data) { delete static_cast<Exit*>(data); });
  } else {
    client->fail("unknown command " + command);
  }
}

}  // namespace brambix::host
