/*
 * Hands an address to the desktop's default handler through GIO and returns GIO's error message,
 * or a fixed text when none is given.
 */
#include "host/platform/gtk/gtk_opener.h"

#include <gio/gio.h>

namespace brambix::host {

std::optional<std::string> GioUrlOpener::open(const std::string& url) {
  GError* error = nullptr;
  if (g_app_info_launch_default_for_uri(url.c_str(), nullptr, &error)) return std::nullopt;
  std::string message = error ? error->message : "the address could not be opened";
  g_clear_error(&error);
  return message;
}

}  // namespace brambix::host
