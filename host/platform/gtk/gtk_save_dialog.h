// The native save dialog: GtkFileChooserNative (the desktop portal's dialog
// where GTK uses portals, else GTK's own), modal on the main window.
#pragma once

#include <functional>

#include <gtk/gtk.h>

#include "host/platform/services.h"

namespace brambix::host {

class GtkSaveDialog final : public SaveDialog {
 public:
  explicit GtkSaveDialog(std::function<GtkWindow*()> parent) : parent_(std::move(parent)) {}
  void choosePath(const std::string& suggestedName, std::function<void(std::optional<std::string>)> done) override;

 private:
  std::function<GtkWindow*()> parent_;
};

}  // namespace brambix::host
