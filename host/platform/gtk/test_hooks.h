// A control channel for the end-to-end tests of the real window, on a UNIX
// socket: one JSON request per line, one JSON answer per line, in order.
// Requests: {"cmd":"state"}, {"cmd":"eval","script":<async function body>},
// {"cmd":"close"} (a window-manager close request), {"cmd":"resize","width","height"},
// {"cmd":"screenshot","path"} (the whole screen as PNG), {"cmd":"exit","code"}.
// Answers: {"ok":true,"value":...} or {"ok":false,"error":"..."}.
// The host creates it only when BRAMBIX_TEST_HOOKS=1 is set.
#pragma once

#include <memory>
#include <string>

#include <gio/gio.h>

namespace brambix::host {

class GtkPlatform;

class GtkTestHooks {
 public:
  GtkTestHooks(GtkPlatform& platform, std::string socketPath);
  ~GtkTestHooks();
  GtkTestHooks(const GtkTestHooks&) = delete;
  GtkTestHooks& operator=(const GtkTestHooks&) = delete;

  struct Client;

 private:
  static gboolean onIncoming(GSocketService* service, GSocketConnection* connection, GObject* source, gpointer self);
  static void onLoadChanged(GObject* view, int event, gpointer self);
  void readNext(std::shared_ptr<Client> client);
  void handle(const std::shared_ptr<Client>& client, const std::string& line);

  GtkPlatform& platform_;
  std::string socketPath_;
  GSocketService* service_ = nullptr;
  gint64 firstPaintEpochMs_ = 0;
  gint64 loadFinishedEpochMs_ = 0;
};

}  // namespace brambix::host
