/*
 * Gives the app a tray icon by writing the embedded PNG into `iconDir_`, building a GTK menu whose
 * items each carry their position in `items_`, and handing both to a libayatana indicator that
 * looks its image up by name in that folder. A click maps the item's stored position back to a
 * `TrayItem` id for `onItem_`, and the indicator's connection-changed signal reports a missing
 * tray host through `onUnavailable_`. Both callbacks receive `this`, so the tray must outlive the
 * menu and the indicator.
 */
#include "host/platform/gtk/gtk_tray.h"

#include <libayatana-appindicator/app-indicator.h>

#include "host/common/file_write.h"

namespace brambix::host {
namespace {

constexpr char kIconName[] = "brambix-tray";

}  // namespace

AppIndicatorTray::~AppIndicatorTray() {
  // The reference exists only if `create` got as far as making the indicator.
  if (indicator_) g_object_unref(indicator_);
}

std::optional<std::string> AppIndicatorTray::create(std::span<const unsigned char> png, std::vector<TrayItem> items,
                                                    std::function<void(const std::string&)> onItem,
                                                    std::function<void(const std::string&)> onUnavailable) {
  items_ = std::move(items);
  onItem_ = std::move(onItem);
  onUnavailable_ = std::move(onUnavailable);

  // The indicator names its image by icon name and folder, so the embedded
  // PNG is written out first.
  if (auto error = makeDirectories(iconDir_)) return "cannot create " + iconDir_ + ": " + *error;
  // With `iconDir_` "/run/x" this gives "/run/x/brambix-tray.png"; the indicator is later given
  // "brambix-tray" and the folder, so the file name must match `kIconName`.
  const std::string iconPath = iconDir_ + "/" + kIconName + ".png";
  if (auto error = writeWholeFile(iconPath, std::string_view(reinterpret_cast<const char*>(png.data()), png.size()))) {
    return "cannot write " + iconPath + ": " + *error;
  }

  menu_ = gtk_menu_new();
  for (std::size_t i = 0; i < items_.size(); ++i) {
    GtkWidget* item = gtk_menu_item_new_with_label(items_[i].label.c_str());
    // The position is stored on the widget so one shared handler can serve every item; `items_`
    // must not be reordered or shrunk while the menu exists.
    g_object_set_data(G_OBJECT(item), "brambix-index", GSIZE_TO_POINTER(i));
    g_signal_connect(item, "activate", G_CALLBACK(+[](GtkMenuItem* clicked, gpointer data) {
                       auto* self = static_cast<AppIndicatorTray*>(data);
                       const auto index = GPOINTER_TO_SIZE(g_object_get_data(G_OBJECT(clicked), "brambix-index"));
                       // A missing `onItem_` makes clicks do nothing rather than fail.
                       if (self->onItem_) self->onItem_(self->items_[index].id);
                     }),
                     this);
    gtk_menu_shell_append(GTK_MENU_SHELL(menu_), item);
  }
  gtk_widget_show_all(menu_);

  indicator_ = app_indicator_new_with_path(identifier_.c_str(), kIconName, APP_INDICATOR_CATEGORY_APPLICATION_STATUS,
                                           iconDir_.c_str());
  if (!indicator_) return std::string("the indicator could not be created");
  // Without a tray host on the session bus nothing fails: the indicator only
  // says so through this signal, soon after start.
  g_signal_connect(indicator_, "connection-changed", G_CALLBACK(onConnectionChanged), this);
  app_indicator_set_menu(indicator_, GTK_MENU(menu_));
  app_indicator_set_status(indicator_, APP_INDICATOR_STATUS_ACTIVE);
  return std::nullopt;
}

void AppIndicatorTray::onConnectionChanged(AppIndicator*, gboolean connected, gpointer data) {
  auto* self = static_cast<AppIndicatorTray*>(data);
  // Only losing the tray host is reported; a successful connection is ignored.
  if (!connected && self->onUnavailable_) {
    self->onUnavailable_("no system tray is running (no StatusNotifierWatcher on the session bus)");
  }
}

}  // namespace brambix::host
