// The tray icon through libayatana-appindicator (a StatusNotifierItem with its
// menu exported on the session bus).
#pragma once

#include <functional>
#include <string>
#include <vector>

#include <gtk/gtk.h>

#include "host/platform/services.h"

typedef struct _AppIndicator AppIndicator;

namespace brambix::host {

class AppIndicatorTray final : public TrayIcon {
 public:
  // `identifier` names the icon on the bus; `iconDir` is where its image is written.
  AppIndicatorTray(std::string identifier, std::string iconDir)
      : identifier_(std::move(identifier)), iconDir_(std::move(iconDir)) {}
  ~AppIndicatorTray() override;

  std::optional<std::string> create(std::span<const unsigned char> png, std::vector<TrayItem> items,
                                    std::function<void(const std::string&)> onItem,
                                    std::function<void(const std::string&)> onUnavailable) override;

 private:
  static void onConnectionChanged(AppIndicator*, gboolean connected, gpointer self);

  std::string identifier_;
  std::string iconDir_;
  AppIndicator* indicator_ = nullptr;
  GtkWidget* menu_ = nullptr;
  std::vector<TrayItem> items_;
  std::function<void(const std::string&)> onItem_;
  std::function<void(const std::string&)> onUnavailable_;
};

}  // namespace brambix::host
